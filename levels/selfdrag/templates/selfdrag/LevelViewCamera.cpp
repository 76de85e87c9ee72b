/*
 * Copies the main camera's world pose and projection settings onto the camera of the same object,
 * once at Awake and again in every LateUpdate.
 */
#include "levels/selfdrag/templates/selfdrag/LevelViewCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"

namespace Velmora::Trickset {

void LevelViewCamera::Follow() {
    engine::Camera* own = GetComponent<engine::Camera>();
    engine::Camera* main = engine::Camera::main();
    // When this camera is itself the main one there is nothing to copy.
    if (!own || !main || own == main) return;
    transform()->SetPositionAndRotation(main->transform()->position(), main->transform()->rotation());
    own->orthographic = main->orthographic;
    own->orthographicSize = main->orthographicSize;
    own->fieldOfView = main->fieldOfView;
}

void LevelViewCamera::Describe(engine::Schema<LevelViewCamera>&) {}

}  // namespace Velmora::Trickset
