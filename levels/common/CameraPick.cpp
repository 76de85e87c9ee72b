/*
 * Converts between screen points and the world through a camera, either to find a 2D collider or
 * to get a drag position. Each function handles a null camera itself, so callers can pass one on
 * unchecked.
 */
#include "levels/common/CameraPick.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Ray.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace Velmora::Trickset::Common {

int MaskOrEveryLayer(const engine::LayerMask& mask) {
    const int value = mask.value;
    // A mask of 0 would match no layer and every pick would miss.
    return value == 0 ? kEveryLayerButIgnoreRaycast : value;
}

engine::Collider2D* CameraPick(const engine::Camera* camera, engine::Vector2 screen, int layerMask) {
    if (!camera) return nullptr;
    const engine::Ray ray = camera->ScreenPointToRay(screen);
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(
        engine::Vector2(ray.origin), engine::Vector2(ray.direction), engine::Physics2D::kInfinity, layerMask);
    // On a miss the hit holds no collider, so the result is null.
    return hit.collider.get();
}

engine::Vector3 PointerWorld(const engine::Camera* camera, engine::Vector2 screen, float depth) {
    if (!camera) return engine::Vector3(0.0f);
    return camera->ScreenToWorldPoint(engine::Vector3(screen, depth));
}

engine::Vector3 PointerWorldAtDepthOf(const engine::Camera* camera, engine::Vector3 object) {
    if (!camera) return object;
    // The z of WorldToScreenPoint is the object's distance in front of the camera. Passing it back
    // as the depth keeps the dragged point level with the object instead of at the default 10.
    return PointerWorld(camera, engine::Input::PrimaryPointer().position, camera->WorldToScreenPoint(object).z);
}

}  // namespace Velmora::Trickset::Common
