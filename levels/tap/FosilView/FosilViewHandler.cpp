/*
 * Swings a hammer at a rock for each press that hits a collider, and tilts the rock until it
 * breaks away. Update turns the press into a two-step tween, whose first step ends in Strike and
 * whose second brings the hammer back. Strike reads the rock's tilt, which is the only record of
 * progress, and either just turns the rock further or also starts the routine that drops it and
 * completes the level. isCompletedLevel keeps the knock's callback from giving input back after
 * the breaking strike.
 */
#include "levels/tap/FosilView/FosilViewHandler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/render/fx/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/InterfaceCanvas.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::FosilView {

namespace {

using Velmora::Core::AudioSources;

constexpr float kSwingSeconds = 0.1f;   // one way of the swing
constexpr float kKnockDown = 0.075f;    // world units
constexpr float kKnockSeconds = 0.15f;
constexpr float kTiltDegrees = 2.5f;
constexpr float kBreakDegrees = 20.0f;
constexpr float kFallDistance = 900.0f; // local units (the canvas's)
constexpr float kFallSeconds = 1.5f;
constexpr float kCompleteAfter = 0.5f;  // seconds

/// The world angle about z in 0..360 degrees.
float WorldAngle(const engine::Transform& t) {
    // fmod keeps the sign of its input, so a negative angle is moved up by one turn: -90 becomes
    // 270.
    const float z = std::fmod(t.eulerAngles().z, 360.0f);
    return z < 0.0f ? z + 360.0f : z;
}

}  // namespace

void FosilInfo::Describe(engine::Schema<FosilInfo>& s) { s.Base<engine::Behaviour>(); }

// stepCamera, selectedObject and hammerTween are not registered: Start and Update set them at run
// time.
void FosilViewHandler::Describe(engine::Schema<FosilViewHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Field("stepCanvas", &FosilViewHandler::stepCanvas);
    s.Field("isSipMoving", &FosilViewHandler::isSipMoving);
    s.Field("loopCount", &FosilViewHandler::loopCount);
    s.Field("hitparticle", &FosilViewHandler::hitparticle);
    s.Field("rockObject", &FosilViewHandler::rockObject);
    s.Field("fossilInfo", &FosilViewHandler::fossilInfo);
    s.Field("easeType", &FosilViewHandler::easeType);
    s.Field("isCompletedLevel", &FosilViewHandler::isCompletedLevel);
}

engine::GameObject* FosilViewHandler::Hammer() const { return fossilInfo ? fossilInfo->gameObject() : nullptr; }

void FosilViewHandler::Start() {
    stepCamera = Common::StepCamera();
    if (stepCanvas) stepCanvas->worldCamera = stepCamera;
    selectedObject = Hammer();
    if (!fossilInfo) engine::LogError("{}: FosilViewHandler.fossilInfo: no hammer", gameObject()->name);
}

void FosilViewHandler::Update() {
    // The level reads no interface gate; the no-network notice still holds it.
    if (Common::InputHeld()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    // The pick covers all layers, so any collider under the pointer counts, not just the rock; a
    // press on empty space starts nothing.
    if (pointer.down &&
        Common::CameraPick(stepCamera.get(), pointer.position, engine::LayerMask::Everything) != nullptr) {
        // Back to 0 so that the first step of the new swing strikes, even if the last swing was
        // cut short.
        loopCount = 0;
        selectedObject = Hammer();
        // A new tap starts the swing over from the hammer's raised rest.
        hammerTween.Rewind();
        hammerTween.Kill();
        isSipMoving = true;
    }
    if (pointer.up && selectedObject) {
        selectedObject = nullptr;
        // The strike and break sounds play on gameplaySounds, another source, so letting go does
        // not cut them off.
        Common::StopGameplaySfx(AudioSources::gameplaySounds2);
    }
    if (isSipMoving) {
        // Cleared before the swing starts, so one press gives one swing. StartSwing asks Hammer()
        // rather than selectedObject, so a press and release within one frame still swings.
        isSipMoving = false;
        StartSwing();
    }
}

void FosilViewHandler::StartSwing() {
    engine::GameObject* hammer = Hammer();
    if (!hammer) return;
    const engine::Ref<FosilViewHandler> self = this;
    // Two yoyo loops turn the hammer to zero rotation and back to where it started, 0.1 s each
    // way, so the blow lands 0.1 s after the press.
    hammerTween = engine::tweens::Rotate(hammer->transform(), engine::Vector3(0.0f), kSwingSeconds)
                      .SetEase(easeType)
                      .SetLoops(2, engine::LoopType::Yoyo)
                      .OnStepComplete([self] {
                          if (FosilViewHandler* h = self.get()) h->OnSwingStep();
                      });
}

void FosilViewHandler::OnSwingStep() {
    // The step callback runs at the end of both ways; the count lets the downward one strike and
    // the return pass.
    if (loopCount == 0) Strike();
    ++loopCount;
}

void FosilViewHandler::Strike() {
    if (hitparticle) hitparticle->Play();
    engine::GameObject* rock = rockObject.get();
    if (!rock) return;
    engine::Transform* t = rock->transform();
    GameBase::isInputDisabled = true;
    const engine::Ref<FosilViewHandler> self = this;
    // The knock starts from the rock's present height and is never undone, so the drops add up
    // from strike to strike.
    engine::tweens::MoveY(t, t->position().y - kKnockDown, kKnockSeconds)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete([self] {
            // The breaking strike sets isCompletedLevel before its knock ends, so input stays
            // disabled through the completion.
            if (FosilViewHandler* h = self.get(); h && !h->isCompletedLevel) GameBase::isInputDisabled = false;
        });
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "hammerImpact");
    // Read before this strike's own turn: the breaking strike still turns the rock once more.
    const float angle = WorldAngle(*t);
    engine::Haptics::Play(engine::HapticType::Soft);
    // A rock found at 18 degrees is just turned on to 20.5; the next strike reads 20.5 and breaks
    // it.
    if (angle >= kBreakDegrees) {
        isCompletedLevel = true;
        // selectedObject may already be null if the pointer was released during the swing; the
        // routine does not read its argument.
        StartCoroutine(HammerCallTween(selectedObject));
    }
    engine::tweens::Rotate(t, engine::Vector3(0.0f, 0.0f, angle + kTiltDegrees), kKnockSeconds)
        .SetEase(engine::Ease::InOutQuad);
}

engine::Routine FosilViewHandler::HammerCallTween(engine::Ref<engine::GameObject>) {
    isCompletedLevel = true;
    GameBase::isInputDisabled = true;
    co_await engine::NextFrame();
    if (engine::GameObject* rock = rockObject.get()) {
        engine::Transform* t = rock->transform();
        // Not awaited: the fall takes 1.5 s but the level completes after 0.5 s, so the rock is
        // still on its way down by then.
        engine::tweens::LocalMoveY(t, t->localPosition().y - kFallDistance, kFallSeconds);
    }
    hammerTween.Kill();
    hammerTween.Rewind();
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "stoneBreak");
    EventsManager::onDisableUI();
    co_await engine::WaitForSeconds(kCompleteAfter);
    GameBase::isInputDisabled = true;
    // The canvas is switched before the completion is announced, so listeners of onLevelComplete
    // run after the change.
    Common::SwitchCanvasToWorld(stepCanvas.get(), true);
    EventsManager::onLevelComplete();
}

}  // namespace Velmora::Trickset::FosilView
