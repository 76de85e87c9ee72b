/*
 * Start lends the interface canvas the level's camera through canvasLease_, and Update then
 * re-aims that camera from the worm. WormMovement ends the lease through ReturnCanvasCamera just
 * before it reports completion, and OnDestroy ends it when the level goes; after a win both run,
 * so Release has to accept a second call.
 */
#include "levels/tap/WormApple/WormManager.h"

#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "levels/common/StepCamera.h"
#include "levels/tap/WormApple/WormMovement.h"

namespace Velmora::Trickset::WormApple {

void WormManager::Describe(engine::Schema<WormManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("UiCanvas", &WormManager::UiCanvas);
    s.Field("worm", &WormManager::worm);
    s.Field("wormCamera", &WormManager::wormCamera);
    s.Field("offsetY", &WormManager::offsetY);
}

void WormManager::Start() { UiCanvas = canvasLease_.Lend(wormCamera.get()); }

void WormManager::OnDestroy() { canvasLease_.Release(); }

void WormManager::ReturnCanvasCamera() { canvasLease_.Release(); }

void WormManager::Update() {
    if (!worm || !wormCamera) return;
    // The level's view shows what the gameplay view would: its size follows the fitted one.
    if (const engine::Camera* gameplay = Common::StepCamera(Common::CameraFallback::MainCamera)) wormCamera->orthographicSize = gameplay->orthographicSize;
    engine::Transform* cam = wormCamera->transform();
    const engine::Vector3 at = worm->transform()->position();
    // The camera keeps its own z. With the default offsetY of 6, a worm at (2, 3) puts it at (2,
    // 9).
    cam->SetPosition(engine::Vector3(at.x, at.y + offsetY, cam->position().z));
}

}  // namespace Velmora::Trickset::WormApple
