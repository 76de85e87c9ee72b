/*
 * Works out how low a dragged piece may go and how large it is. The floor combines the ad banner's
 * inset with the bottom of the view, while the size helpers measure an object through its sprite,
 * collider or child renderers. The functions keep no state and read current bounds on each call,
 * so results follow objects that move or change size.
 */
#include "levels/common/BannerSafe.h"

#include <algorithm>

#include <glm/common.hpp>

#include "ads/AdsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/camera/CameraViewportHandler.h"

namespace Velmora::Trickset::Common {

float BottomBannerInset(const engine::Camera* camera, float extraScreenPixels) {
    const AdsManager* ads = AdsManager::instance.get();
    return ads ? ads->GetBottomGameplayInsetWorld(camera, extraScreenPixels) : 0.0f;
}

float BannerFloor(const engine::Camera& camera, float bottomOffset) {
    const CameraViewportHandler* view = CameraViewportHandler::Instance.get();
    const float viewBottom = view ? view->_bc.y : camera.transform()->position().y - camera.orthographicSize;
    // With a camera at y = 0, orthographic size 5, an inset of 1 and an offset of 0.5, the floor
    // is -3.5. The piece's own size counts only through bottomOffset.
    return BottomBannerInset(&camera) + viewBottom + bottomOffset;
}

float HalfHeight(const engine::GameObject* object) {
    if (!object) return 0.0f;
    // Extents are already half sizes, so they are not divided again.
    if (const auto* r = object->GetComponent<engine::SpriteRenderer>()) return r->bounds().extents.y;
    if (const auto* c = object->GetComponent<engine::Collider2D>()) return c->bounds().extents.y;
    return 0.0f;
}

float TallestRendererHalfHeight(const engine::GameObject* object) {
    float half = 0.0f;
    if (!object) return half;
    // Each renderer is measured alone, wherever it sits: half heights of 1 and 2 give 2, even when
    // the two are stacked.
    for (const engine::Renderer* r : object->GetComponentsInChildren<engine::Renderer>())
        if (r->isActiveAndEnabled()) half = std::max(half, r->bounds().extents.y);
    return half;
}

std::optional<engine::Bounds> JoinedRendererBounds(const engine::GameObject& object) {
    // Both corners start unset rather than at zero, which would stretch the box to take in the
    // world origin.
    std::optional<engine::Vector3> lo, hi;
    for (const engine::Renderer* r : object.GetComponentsInChildren<engine::Renderer>()) {
        if (!r->isActiveAndEnabled()) continue;
        const engine::Bounds b = r->bounds();
        lo = lo ? glm::min(*lo, b.min()) : b.min();
        hi = hi ? glm::max(*hi, b.max()) : b.max();
    }
    if (!lo) return std::nullopt;
    // Corners (0, 0) and (4, 2) give the centre (2, 1) and the full size (4, 2).
    return engine::Bounds((*lo + *hi) * 0.5f, *hi - *lo);
}

}  // namespace Velmora::Trickset::Common
