/*
 * Runs the tap test for a list of items that the derived class owns. Update turns a fresh press
 * into a world point, finds the collider there and offers the tap to its item; the derived class
 * calls TryCompleteLevel whenever an item finishes, and the last one leads to CompleteLevel.
 */
#include "levels/tap/templates/clickitem/ClickItemController.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/CameraPick.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset {

engine::Camera* ClickItemController::stepCamera() const { return Common::StepCamera(); }

void ClickItemController::Update() {
    if (isLevelCompleted || Common::InputHeld()) return;
    engine::Camera* cam = stepCamera();
    if (!cam) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (!pointer.down || EventsManager::IsPointerOverUI()) return;
    // The camera's distance to the plane z = 0: a camera at z = -10 gives 10, so the world point
    // falls on the plane of the items.
    const float depth = std::abs(cam->transform()->position().z);
    const engine::Vector3 world = Common::PointerWorld(cam, pointer.position, depth);
    // Zero direction and zero length make this a test of the single point under the pointer.
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(engine::Vector2(world), engine::Vector2(0.0f), 0.0f,
                                                                Common::MaskOrEveryLayer(tappableLayer));
    engine::Collider2D* collider = hit.collider.get();
    if (!collider) return;
    for (int i = 0; i < ItemCount(); ++i) {
        if (ItemCollider(i) != collider) continue;
        if (TryClickItem(i)) OnItemTaken(i);
        return;  // the first item in list order owns the collider
    }
}

void ClickItemController::TryCompleteLevel() {
    if (isLevelCompleted) return;
    for (int i = 0; i < ItemCount(); ++i)
        if (!ItemDone(i)) return;
    CompleteLevel();
}

void ClickItemController::CompleteLevel() {
    // Set first, so a listener raised by OnCompleting that leads back to TryCompleteLevel cannot
    // complete the level twice.
    isLevelCompleted = true;
    OnCompleting();
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, completionFadeDelay);
}

}  // namespace Velmora::Trickset
