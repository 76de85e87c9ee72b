/*
 * Turns each accepted press on a button into one step of a lead, until a press finds the lead far
 * enough out to drop it. Update hands the frame to MoveObject unless input is held or the pointer
 * is over UI. MoveObject picks the button, presses it in and calls MakePenVisible, which feeds the
 * lead and decides from its position whether this click is the last. After the drop, dropped_
 * makes later clicks do nothing, and the completion is scheduled 0.05 s later.
 */
#include "levels/tap/PenNib/PenNibController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::PenNib {

namespace {

using Velmora::Core::AudioSources;

constexpr float kButtonDownY = 2.75f;  // local units
constexpr float kButtonUpY = 3.6f;
constexpr float kButtonSeconds = 0.05f;
constexpr float kFeed = 0.35f;  // local units per click
constexpr float kFeedSeconds = 0.1f;
constexpr float kClickSoundDelay = 0.05f;  // real seconds
// Compared with the position before the click's own feed. A lead at -6.5 is still above the limit,
// so that click feeds it to -6.85; the next click finds -6.85 and drops it.
constexpr float kOutY = -6.8f;             // a click that finds the lead here or lower drops it
constexpr float kDropDistance = 30.0f;
constexpr float kDropSeconds = 1.5f;
constexpr float kCompleteDelay = 0.05f;

}  // namespace

void PenNibController::Describe(engine::Schema<PenNibController>& s) {
    s.Base<engine::Behaviour>();
    s.Field("selectedObject", &PenNibController::selectedObject);
    s.Field("componentsLayer", &PenNibController::componentsLayer);
    s.Field("stepCamera", &PenNibController::stepCamera);
    s.Field("penNib", &PenNibController::penNib);
}

void PenNibController::Start() {
    if (!stepCamera) stepCamera = Common::StepCamera();
}

void PenNibController::Update() {
    if (Common::InputHeldOrOverUI()) return;
    MoveObject();
}

void PenNibController::MoveObject() {
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) {
        // A press that hits nothing on componentsLayer changes nothing, so the lead moves once per
        // press on the button, however long it is held.
        if (engine::Collider2D* hit = Common::CameraPick(stepCamera.get(), pointer.position, componentsLayer.value)) {
            selectedObject = hit->gameObject();
            engine::tweens::LocalMoveY(selectedObject->transform(), kButtonDownY, kButtonSeconds)
                .SetEase(engine::Ease::Linear);
            MakePenVisible(selectedObject.get());
        }
    }
    // Handled after the press, so a press and release reported in the same frame still send the
    // button back up. The pointer's position doesn't matter here: letting go anywhere releases the
    // button.
    if (pointer.up && selectedObject) {
        engine::tweens::LocalMoveY(selectedObject->transform(), kButtonUpY, kButtonSeconds).SetEase(engine::Ease::Linear);
        selectedObject = nullptr;
    }
}

// Feeds the lead by a relative move, so the scene can place it at any starting height; that height
// decides how many clicks are needed.
void PenNibController::MakePenVisible(engine::GameObject* selectedObj) {
    if (!penNib || dropped_) return;
    engine::Transform* lead = penNib->transform();
    // Read before this click's feed moves it.
    const float leadY = lead->localPosition().y;
    engine::tweens::LocalMove(lead, engine::Vector3(0.0f, -kFeed, 0.0f), kFeedSeconds)
        .SetRelative(true)
        .SetEase(engine::Ease::Linear);
    engine::tweens::DelayedCall(kClickSoundDelay, [] {
        Common::PlayGameplaySfx(AudioSources::gameplaySounds, "penClick");
    }).SetLink(gameObject());
    if (leadY > kOutY) {
        engine::Haptics::Play(engine::HapticType::Medium);
        return;
    }
    // Set before anything else in the drop, so the completion is scheduled once.
    dropped_ = true;
    // Raises the button here so that its return doesn't depend on the release being handled after
    // input is disabled below.
    if (selectedObj)
        engine::tweens::LocalMoveY(selectedObj->transform(), kButtonUpY, kButtonSeconds).SetEase(engine::Ease::Linear);
    engine::tweens::LocalMove(lead, engine::Vector3(0.0f, -kDropDistance, 0.0f), kDropSeconds).SetRelative(true);
    GameBase::isInputDisabled = true;
    engine::Haptics::Play(engine::HapticType::Heavy);
    // The delayed click above replaces this on the same channel 0.05 s later, as designed.
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "pencilDrop");
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

}  // namespace Velmora::Trickset::PenNib
