/*
 * Runs a tap race in which each racer moves itself toward its finish, while a separate manager
 * shrinks the start label and fills a progress bar from the distance left. The two classes do not
 * call each other: each looks for presses with its own layer mask, and the bar simply measures
 * positions. A racer's first press starts it, later ones can raise the player's speed, and its
 * arrival either completes the level or reloads the scene. The global input flag, set when the
 * player arrives, also halts any racer still moving.
 */
#include "levels/tap/SnailMove/SnailMove.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/common/CameraPick.h"
#include "levels/common/FailedAttempt.h"
#include "levels/common/InputGate.h"
#include "levels/common/InterfaceCanvas.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::SnailMove {

namespace {

using Velmora::Core::AudioSources;

// Compared with a squared distance, which saves a root: 1e-10 stands for 0.00001 units.
constexpr float kArrivedSquared = 1e-10f;  // world units squared: the two positions are equal
constexpr float kReloadDelay = 0.5f;       // real seconds
constexpr float kCompleteDelay = 1.5f;
constexpr float kTapSpeedLimit = 1.0f;     // units per second: taps help only up to here
constexpr float kLabelSeconds = 0.5f;

/// The collider a press this frame hits on `mask` through the gameplay camera, or null.
bool PressedOn(const engine::LayerMask& mask) {
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    // The press is tested first, so the pick through the camera runs only in a frame where the
    // pointer goes down.
    return pointer.down && Common::CameraPick(Common::StepCamera(), pointer.position, mask.value) != nullptr;
}

engine::Vector3 MoveTowards(engine::Vector3 from, engine::Vector3 to, float maxStep) {
    const engine::Vector3 d = to - from;
    const float length = glm::length(d);
    // A step that would reach or pass the goal lands exactly on it, so a racer cannot overshoot
    // and the arrival test can succeed: going to 10 with a step of 3, 5 becomes 8 and 9 becomes
    // 10. A zero length also returns here, ahead of the division.
    if (length <= maxStep || length == 0.0f) return to;
    return from + d / length * maxStep;
}

}  // namespace

// ---- a racer ----

void MoveWithTapSpeed::Describe(engine::Schema<MoveWithTapSpeed>& s) {
    s.Base<engine::Behaviour>();
    s.Field("targetPoint", &MoveWithTapSpeed::targetPoint);
    s.Field("moveSpeed", &MoveWithTapSpeed::moveSpeed);
    s.Field("speedIncrement", &MoveWithTapSpeed::speedIncrement);
    s.Field("isWin", &MoveWithTapSpeed::isWin);
    s.Field("loopMovement", &MoveWithTapSpeed::loopMovement);
    s.Field("targetTransform", &MoveWithTapSpeed::targetTransform);
    s.Field("rotationOffset", &MoveWithTapSpeed::rotationOffset);
    s.Field("duration", &MoveWithTapSpeed::duration);
    s.Field("componentsLayer", &MoveWithTapSpeed::componentsLayer);
    s.Field("incrementInterval", &MoveWithTapSpeed::incrementInterval);
    s.Field("timer", &MoveWithTapSpeed::timer);
}

void MoveWithTapSpeed::StartRotationSequence() {
    // Ends a running wobble first; otherwise two endless sequences would turn the same part.
    StopRotationSequence();
    if (!targetTransform) return;
    engine::Transform* t = targetTransform.get();
    const engine::Vector3 swing(0.0f, 0.0f, rotationOffset);
    engine::SequenceHandle wobble = engine::tweens::Sequence();
    // The two relative swings cancel out: with the defaults the part turns by -10 degrees and then
    // by +10, one second each, so a pass ends at the angle where it began.
    wobble.Append(engine::tweens::LocalRotate(t, swing, duration, engine::RotateMode::Relative))
        .Append(engine::tweens::LocalRotate(t, -swing, duration, engine::RotateMode::Relative));
    wobble.SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo).SetTarget(this).SetLink(gameObject());
    rotationSequence = wobble;
}

void MoveWithTapSpeed::StopRotationSequence() {
    if (rotationSequence.IsActive()) rotationSequence.Kill();
    rotationSequence = {};
}

void MoveWithTapSpeed::IncreaseSpeed() {
    // The limit is tested before the step is added, so the speed can end above it: 0.9 plus 0.5
    // gives 1.4, after which taps add nothing.
    if (isWin && moveSpeed <= kTapSpeedLimit) moveSpeed += speedIncrement;
}

void MoveWithTapSpeed::Update() {
    // Returning here skips the movement as well as the taps, so a disabled input freezes the racer
    // where it is.
    if (GameBase::isInputDisabled) {
        StopRotationSequence();
        return;
    }
    if (loopMovement && targetPoint) {
        if (!isWin) {
            timer += engine::Time::deltaTime();
            if (timer >= incrementInterval) {
                // Subtracting keeps the overshoot, where a reset to zero would lose it: with an
                // interval of 2 s, a timer at 2.03 carries 0.03 into the next step. One frame adds
                // at most one step.
                timer -= incrementInterval;
                moveSpeed += speedIncrement;
            }
        }
        engine::Transform* t = transform();
        // Both positions are local, so the racer and its target point need parents with the same
        // coordinate space for the comparison to hold.
        const engine::Vector3 goal = targetPoint->localPosition();
        t->SetLocalPosition(MoveTowards(t->localPosition(), goal, moveSpeed * engine::Time::deltaTime()));
        const engine::Vector3 left = goal - t->localPosition();
        if (glm::dot(left, left) < kArrivedSquared) {
            // The racer still counts as moving after this, so later frames can come here again
            // while input is enabled; Arrived has to tolerate repeated calls.
            Arrived();
            return;
        }
    }
    // The no-network notice holds the taps too.
    if (GameBase::isInternetPanel || !PressedOn(componentsLayer)) return;
    // The starting press returns inside this branch and therefore gives neither a haptic nor a
    // speed gain; the racer first moves in the next frame.
    if (!loopMovement) {
        StartRotationSequence();
        if (auto* service = Velmora::Core::ServiceManager::instance(); service && service->soundManager)
            service->soundManager->PlaySound(AudioSources::gameplaySounds, "Sounds/Gameplay/", "raceStart", false);
        loopMovement = true;
        return;
    }
    engine::Haptics::Play(engine::HapticType::Medium);
    IncreaseSpeed();
}

void MoveWithTapSpeed::Arrived() {
    StopAllCoroutines();
    if (isWin) {
        // Set ahead of the won_ test, so a repeated arrival disables input again if it was
        // re-enabled, while the completion is scheduled only once.
        GameBase::isInputDisabled = true;
        if (won_) return;
        won_ = true;
        EventsManager::onDisableUI();
        EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
        return;
    }
    // Lost: the scene starts over once, unless the level is left first.
    Common::ReloadAfterFailure(this, kReloadDelay, reload_);
}

// ---- the label and the bar ----

void SnailMoveManager::Describe(engine::Schema<SnailMoveManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("movingObject", &SnailMoveManager::movingObject);
    s.Field("targetObject", &SnailMoveManager::targetObject);
    s.Field("tapToStart", &SnailMoveManager::tapToStart);
    s.Field("barObject", &SnailMoveManager::barObject);
    s.Field("fillImage", &SnailMoveManager::fillImage);
    s.Field("minDistance", &SnailMoveManager::minDistance);
    s.Field("maxDistance", &SnailMoveManager::maxDistance);
    s.Field("workingCanvas", &SnailMoveManager::workingCanvas);
    s.Field("componentsLayer", &SnailMoveManager::componentsLayer);
}

void SnailMoveManager::Start() {
    // This only reports. Later uses test the references again, and without the label neither the
    // start press nor the bar's updates are handled.
    if (!movingObject || !targetObject || !tapToStart || !barObject || !fillImage)
        engine::LogError("{}: SnailMoveManager: movingObject, targetObject, tapToStart, barObject and fillImage are all "
                         "needed", gameObject()->name);
    if (tapToStart)
        scaleTween = engine::tweens::Scale(tapToStart->transform(), 1.0f, kLabelSeconds)
                         .SetLoops(-1, engine::LoopType::Yoyo)
                         .SetEase(engine::Ease::OutQuad)
                         .SetLink(gameObject());
    Common::LendGameplayCamera(workingCanvas.get());
    if (movingObject && targetObject)
        maxDistance = glm::distance(movingObject->position(), targetObject->position());
}

void SnailMoveManager::Update() {
    if (Common::InputHeldOrOverUI()) return;
    if (tapToStart && PressedOn(componentsLayer)) {
        // The endless pulse has to stop first, or it would keep writing the same scale that the
        // shrink below brings to 0.
        if (scaleTween.IsActive()) scaleTween.Kill();
        const engine::Ref<engine::GameObject> label = tapToStart;
        const engine::Ref<engine::GameObject> bar = barObject;
        engine::GameObject* level = gameObject();
        engine::tweens::Scale(tapToStart->transform(), 0.0f, kLabelSeconds)
            .SetEase(engine::Ease::InQuad)
            .SetLink(level)
            .OnComplete([label, bar, level] {
                if (label) label->SetActive(false);
                if (bar)
                    engine::tweens::Scale(bar->transform(), 1.0f, kLabelSeconds).SetEase(engine::Ease::OutQuad).SetLink(level);
            });
    }
    // The hidden label is the signal that the race display is on, so the fill starts changing
    // about half a second after the press, once the shrink has ended.
    if (tapToStart && !tapToStart->activeInHierarchy()) UpdateFillAmount();
}

void SnailMoveManager::UpdateFillAmount() {
    if (!movingObject || !targetObject || !fillImage) return;
    // The upper bound is raised to at least minDistance because std::clamp requires its low bound
    // not to exceed its high one, which a very short track would break.
    const float d = std::clamp(glm::distance(movingObject->position(), targetObject->position()), minDistance,
                               std::max(minDistance, maxDistance));
    const float span = maxDistance - minDistance;
    // With a minimum of 0.1 and a maximum of 10.1, a distance of 5.1 gives 1 - 5 / 10 = 0.5. A
    // span of zero or less reads as full, which avoids the division.
    fillImage->fillAmount = span > 0.0f ? 1.0f - (d - minDistance) / span : 1.0f;
}

}  // namespace Velmora::Trickset::SnailMove
