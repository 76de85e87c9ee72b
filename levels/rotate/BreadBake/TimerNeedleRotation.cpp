/*
 * Winds a needle by dragging and plays the closing sequence after a full turn. Update starts a
 * drag when a press picks the needle's object, then passes held positions to Held, which either
 * counts still time or applies one step to currentAngle and keeps the tick sounding. When a step's
 * target reaches 360 degrees, RotateBack closes input, ends the drag and starts the Finale
 * coroutine. swipeStart moves along with each step, so travel is measured from the previous step
 * rather than from the press.
 */
#include "levels/rotate/BreadBake/TimerNeedleRotation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/CameraPick.h"
#include "levels/common/ChannelState.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::BreadBake {

namespace {

using Velmora::Core::AudioSources;

constexpr const char* kTickClip = "toasterTick";  // the SFX member's name
constexpr float kFullTurn = 360.0f;           // degrees
constexpr float kRunDownSeconds = 3.0f;
constexpr float kPopDelay = 2.0f;     // seconds from the run-down's start to the pop
constexpr float kPopSeconds = 0.75f;
constexpr float kToastUpY = 2.75f;    // local y of the popped toast
constexpr float kTubeDownY = -0.5f;   // local y of the pressed-down tube
constexpr float kCompleteDelay = 1.0f;  // seconds from the pop to the completion

// The references are taken by value, so the coroutine has its own copies across the waits. The two
// waits add up to the run-down: the toast pops at 2 s and completion comes at 3 s, as the needle
// stops.
engine::Routine Finale(engine::Ref<engine::SpriteRenderer> needle, engine::Ref<engine::GameObject> toast,
                       engine::Ref<engine::GameObject> tube) {
    EventsManager::onDisableUI();
    if (needle) {
        // Positive z turns the needle against the winding, which writes the negative of
        // currentAngle. The turn is relative, so it starts from wherever the needle was left.
        engine::tweens::LocalRotate(needle->transform(), engine::Vector3(0.0f, 0.0f, kFullTurn), kRunDownSeconds,
                                    engine::RotateMode::FullDifference)
            .SetRelative(true)
            .SetEase(engine::Ease::Linear)
            .SetLink(needle->gameObject());
    }
    co_await engine::WaitForSeconds(kPopDelay);
    if (toast)
        engine::tweens::LocalMoveY(toast->transform(), kToastUpY, kPopSeconds).SetLink(toast.get());
    if (tube) engine::tweens::LocalMoveY(tube->transform(), kTubeDownY, kPopSeconds).SetLink(tube.get());
    // RotateBack does not stop the tick clip, so it can go on sounding under the run-down until
    // this point.
    Common::StopGameplaySfx(AudioSources::gameplaySounds);
    co_await engine::WaitForSeconds(kCompleteDelay);
    EventsManager::onLevelComplete();
}

}  // namespace

void TimerNeedleRotation::Start() {
    if (!needle) engine::LogError("{}: TimerNeedleRotation has no needle; the timer cannot be wound", gameObject()->name);
    if (!breadsHolder) engine::LogError("{}: TimerNeedleRotation has no breadsHolder; no toast pops", gameObject()->name);
    if (!tubeHolder) engine::LogError("{}: TimerNeedleRotation has no tubeHolder; the lever stays", gameObject()->name);
}

void TimerNeedleRotation::Update() {
    if (!needle || Common::InputHeld()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) {
        const engine::Collider2D* hit = Common::CameraPick(Common::StepCamera(), pointer.position,
                                                           Common::MaskOrEveryLayer(componentsLayer));
        // A press that picks anything else leaves isDragging false, so holding and moving from
        // there winds nothing.
        if (hit && hit->gameObject() == needle->gameObject()) {
            swipeStart = pointer.position;
            stationaryTime = 0.0f;
            isDragging = true;
        }
    } else if (pointer.held && isDragging) {
        Held(pointer.position);
    }
    // Kept outside the chain above so that a release is handled whether or not a drag was under
    // way.
    if (pointer.up) {
        isDragging = false;
        Common::StopGameplaySfx(AudioSources::gameplaySounds);
    }
}

// Either way sideways winds it clockwise; only the sideways part of a step counts.
void TimerNeedleRotation::Held(engine::Vector2 p) {
    // The distance counts both axes while the step below uses only x. A move of 30 pixels straight
    // up therefore passes the threshold and resets swipeStart and the still time, but asks for no
    // extra angle.
    if (glm::distance(p, swipeStart) <= swipeThreshold) {
        stationaryTime += engine::Time::deltaTime();
        if (stationaryTime >= stationaryThreshold) {
            engine::LogInfo("Finger is stationary!");
            RunStationaryLogic();
            stationaryTime = 0.0f;
        }
        return;
    }
    // Moving 40 pixels at 0.5 degrees each from 100 gives a target of 120.
    const float target = std::clamp(currentAngle + rotationSpeed * std::fabs(p.x - swipeStart.x), 0.0f, kFullTurn);
    // Only a share of the way is covered: at 60 frames a second and a lerpSpeed of 5 it is 1/12,
    // so 100 becomes about 101.7. The remainder is dropped, since the next target starts from
    // currentAngle. The clamp keeps a long frame from overshooting.
    currentAngle += (target - currentAngle) * std::clamp(engine::Time::deltaTime() * lerpSpeed, 0.0f, 1.0f);
    needle->transform()->SetEulerAngles(engine::Vector3(0.0f, 0.0f, -currentAngle));
    swipeStart = p;
    stationaryTime = 0.0f;
    // Starts the clip only when the channel is quiet, so steps in quick succession do not restart
    // it.
    if (!Common::GameplayChannelPlaying(AudioSources::gameplaySounds))
        Common::PlayGameplaySfx(AudioSources::gameplaySounds, kTickClip);
    // Tests the target because the eased angle lags behind it. With 40-pixel steps the turn counts
    // as complete once currentAngle is 340 or more before the step.
    if (target >= kFullTurn) {
        engine::LogInfo("Needle has reached 360 degrees!");
        RotateBack();
    }
}

// The finale runs once, however many steps reach the full turn.
void TimerNeedleRotation::RotateBack() {
    // Set before the latch is checked, so a repeated call still closes input even though it starts
    // no second finale.
    GameBase::isInputDisabled = true;
    if (finaleStarted_) return;
    finaleStarted_ = true;
    isDragging = false;
    StartCoroutine(Finale(needle, breadsHolder, tubeHolder));
}

void TimerNeedleRotation::RunStationaryLogic() { Common::StopGameplaySfx(AudioSources::gameplaySounds); }

void TimerNeedleRotation::OnDestroy() {
    if (needle) engine::tweens::Kill(needle->transform());
}

void TimerNeedleRotation::Describe(engine::Schema<TimerNeedleRotation>& s) {
    s.Base<engine::Behaviour>();
    s.Field("needle", &TimerNeedleRotation::needle);
    s.Field("swipeStart", &TimerNeedleRotation::swipeStart);
    s.Field("swipeThreshold", &TimerNeedleRotation::swipeThreshold);
    s.Field("currentAngle", &TimerNeedleRotation::currentAngle);
    s.Field("rotationSpeed", &TimerNeedleRotation::rotationSpeed);
    s.Field("stationaryTime", &TimerNeedleRotation::stationaryTime);
    s.Field("stationaryThreshold", &TimerNeedleRotation::stationaryThreshold);
    s.Field("lerpSpeed", &TimerNeedleRotation::lerpSpeed);
    s.Field("componentsLayer", &TimerNeedleRotation::componentsLayer);
    s.Field("tubeHolder", &TimerNeedleRotation::tubeHolder);
    s.Field("breadsHolder", &TimerNeedleRotation::breadsHolder);
    s.Field("isDragging", &TimerNeedleRotation::isDragging);
}

}  // namespace Velmora::Trickset::BreadBake
