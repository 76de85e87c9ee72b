/*
 * Simulates a wobbling stack that calms while the pointer is held and completes the level once
 * enough hold time is gathered. Start records the rest poses. Update then runs in a fixed order:
 * the pointer sets the hold flag, the flag moves the hold timer and the instability, and the
 * instability scales the sway written to the stack, its pieces and the chick. Poses are computed
 * from the recorded rest pose, so nothing adds up over the frames. Reaching the hold mark ends
 * these updates and leaves the transforms to tweens that bring them back to rest.
 */
#include "levels/tap/BalancingChick/BalancingChickLevelController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/Gusts.h"
#include "levels/common/InputGate.h"

namespace Velmora::Trickset::BalancingChick {

namespace {

using engine::Ease;
using engine::Vector3;
using engine::math::Clamp;
using engine::math::Clamp01;

constexpr float kHoldRateShare = 0.45f;     // holding calms this much faster than releasing shakes
constexpr float kDrainShare = 0.25f;        // of the frame time, released
// Keeps the division in UpdateInstability away from zero when dismantleDuration is zero or
// negative.
constexpr float kShortestDismantle = 0.01f;  // seconds
constexpr float kPunch = 0.05f;
constexpr float kPunchSeconds = 0.4f;
constexpr int kPunchVibrato = 6;
constexpr float kPunchElasticity = 0.6f;
constexpr float kSettleStagger = 0.025f;  // seconds per piece
constexpr float kChickLean = 7.0f;        // degrees per unit of counter-lean
constexpr float kChickTiltLean = 2.0f;    // degrees per unit of tilt

}  // namespace

// ---- a piece ----

void BalancingChickStackPiece::Describe(engine::Schema<BalancingChickStackPiece>& s) {
    using P = BalancingChickStackPiece;
    // The start pose is left out because CaptureStart measures it from the transform.
    s.Field("root", &P::root);
    s.Field("renderer", &P::renderer);
    s.Field("wobbleWeight", &P::wobbleWeight);
    s.Field("horizontalSway", &P::horizontalSway);
    s.Field("rotationSway", &P::rotationSway);
}

// Must run before the first ApplyWobble or Settle: both build on these values and would otherwise
// pull the piece to the local origin.
void BalancingChickStackPiece::CaptureStart() {
    if (!root) return;
    startLocalPosition = root->localPosition();
    startLocalEuler = root->localEulerAngles();
    startLocalScale = root->localScale();
}

void BalancingChickStackPiece::ApplyWobble(float wobbleTime, float instability, float normalizedTilt,
                                           float counterTilt) {
    if (!root) return;
    const float w = wobbleTime;
    // Undoes the 0.35 + 1.1 * t of BuildPiecesFromChildren, so h is 0 for the first piece and 1
    // for the last. Weights outside 0.35..1.45 are clamped; the default weight 1.0 gives 0.65 /
    // 1.1, about 0.59.
    const float h = Clamp01((wobbleWeight - 0.35f) / 1.1f);
    // The tilt share runs from 8 % at h = 0 to 100 % at h = 1, the counter-lean share from 3 % to
    // 108 %, so even the lowest piece moves a little.
    const float tilt = (0.92f * h + 0.08f) * normalizedTilt;
    const float counter = (1.05f * h + 0.03f) * counterTilt;
    // The sine part fades with the instability. The weight shifts its phase, so pieces of
    // different weight do not swing in step.
    const float x = startLocalPosition.x + horizontalSway * (tilt + 0.55f * counter) +
                    horizontalSway * instability * std::sin(1.71f * wobbleWeight + w) * (0.185f * h + 0.035f);
    root->SetLocalPosition(Vector3(x, startLocalPosition.y, startLocalPosition.z));
    const float z = startLocalEuler.z + rotationSway * (tilt + 0.8f * counter) +
                    rotationSway * instability * std::sin(1.13f * w + 2.19f * wobbleWeight) * (0.23f * h + 0.05f);
    root->SetLocalEulerAngles(Vector3(startLocalEuler.x, startLocalEuler.y, z));
}

void BalancingChickStackPiece::Settle(float duration, float delay) {
    if (!root) return;
    // An older tween on this transform would write the same properties as the three below.
    KillTweens();
    engine::Transform* t = root.get();
    engine::tweens::LocalMove(t, startLocalPosition, duration).SetDelay(delay).SetEase(Ease::OutBack);
    engine::tweens::LocalRotate(t, startLocalEuler, duration).SetDelay(delay).SetEase(Ease::OutBack);
    engine::tweens::Scale(t, startLocalScale, duration).SetDelay(delay).SetEase(Ease::OutBack);
}

void BalancingChickStackPiece::KillTweens() {
    if (root) engine::tweens::Kill(root.get());
}

// ---- the level ----

void BalancingChickLevelController::Describe(engine::Schema<BalancingChickLevelController>& s) {
    using C = BalancingChickLevelController;
    s.Base<engine::Behaviour>();
    s.Field("stackRoot", &C::stackRoot);
    s.Field("chickRoot", &C::chickRoot);
    s.Field("stackPieces", &C::stackPieces);
    s.Field("holdRequired", &C::holdRequired);
    s.Field("dismantleDuration", &C::dismantleDuration);
    s.Field("maxTilt", &C::maxTilt);
    s.Field("tiltLerpHold", &C::tiltLerpHold);
    s.Field("tiltLerpRelease", &C::tiltLerpRelease);
    s.Field("wobbleFrequency", &C::wobbleFrequency);
    s.Field("stackBaseTiltAmount", &C::stackBaseTiltAmount);
    s.Field("counterBalanceLerp", &C::counterBalanceLerp);
    s.Field("counterBalanceAmount", &C::counterBalanceAmount);
    s.Field("correctionPulseAmount", &C::correctionPulseAmount);
    s.Field("chickSwayAmount", &C::chickSwayAmount);
    s.Field("completeDelay", &C::completeDelay);
    s.Field("settleDuration", &C::settleDuration);
    s.Field("holdChaosMultiplier", &C::holdChaosMultiplier);
    s.Field("releaseChaosMultiplier", &C::releaseChaosMultiplier);
    s.Field("driftRandomness", &C::driftRandomness);
    s.Field("gustStrength", &C::gustStrength);
    s.Field("gustDamping", &C::gustDamping);
    s.Field("gustIntervalRange", &C::gustIntervalRange);
    s.Field("completeSfxName", &C::completeSfxName);
    s.Field("onLevelCompleteStarted", &C::onLevelCompleteStarted);
}

void BalancingChickLevelController::Start() {
    if (stackRoot) {
        // Record the angle before zeroing it: ApplyVisuals adds the tilt to the recorded angle and
        // so replaces the zero.
        stackStartLocalEuler = stackRoot->localEulerAngles();
        stackRoot->SetLocalEulerAngles(Vector3(0.0f));
    }
    if (chickRoot) {
        chickStartLocalPosition = chickRoot->localPosition();
        chickStartLocalEuler = chickRoot->localEulerAngles();
    }
    // The pieces must exist before the capture loop. Pieces from the scene data skip the build and
    // keep their own sway values.
    if (stackPieces.empty()) BuildPiecesFromChildren();
    for (BalancingChickStackPiece& piece : stackPieces) piece.CaptureStart();
    gustTimer = Common::DrawGustInterval(gustIntervalRange);
}

void BalancingChickLevelController::BuildPiecesFromChildren() {
    stackPieces.clear();
    if (!stackRoot) return;
    const auto renderers = stackRoot->GetComponentsInChildren<engine::SpriteRenderer>(true);
    const size_t n = renderers.size();
    // List order stands for height. Three renderers get t = 0, 0.5 and 1, hence weights 0.35, 0.9
    // and 1.45 and horizontal sways 0.02, 0.07 and 0.12. A single one takes t = 1, which also
    // avoids 0 / 0.
    for (size_t i = 0; i < n; ++i) {
        // Higher pieces sway more.
        const float t = n < 2 ? 1.0f : static_cast<float>(i) / static_cast<float>(n - 1);
        BalancingChickStackPiece piece;
        piece.root = renderers[i]->transform();
        piece.renderer = renderers[i];
        piece.wobbleWeight = 0.35f + 1.1f * t;
        piece.horizontalSway = 0.02f + 0.1f * t;
        piece.rotationSway = 0.8f + 6.0f * t;
        stackPieces.push_back(piece);
    }
}

void BalancingChickLevelController::Update() {
    // While input is blocked, the timer and the wobble both stand still. After completion this
    // return keeps ApplyVisuals from overwriting the settle tweens.
    if (isComplete || Common::InputHeldOrOverUI()) return;
    const float dt = engine::Time::deltaTime();
    HandleInput();
    UpdateInstability(dt);
    ApplyVisuals(dt);
    // Tested last, so the settle tweens start from this frame's pose. A holdRequired of zero or
    // less completes on the first Update that gets this far.
    if (holdTime >= holdRequired) TriggerComplete();
}

void BalancingChickLevelController::HandleInput() { isHolding = engine::Input::PrimaryPointer().held; }

// Instability moves at constant speed, to 0 when held and to 1 when released. With the defaults a
// full rise takes 3.5 s and a full fall 3.5 * 0.45 = 1.575 s, so an unbroken 2 s hold is calm
// before it completes.
void BalancingChickLevelController::UpdateInstability(float dt) {
    float rate = std::max(dismantleDuration, kShortestDismantle);
    float target = 1.0f;
    if (isHolding) {
        holdTime = std::min(holdTime + dt, holdRequired);
        target = 0.0f;
        rate *= kHoldRateShare;
    } else {
        // One second of holding takes four seconds of release to drain.
        holdTime = std::max(holdTime - kDrainShare * dt, 0.0f);
    }
    const float step = dt / rate;
    // The min and max stop at the target, so a long frame cannot push the value past 0 or 1.
    instability = target > instability ? std::min(instability + step, target) : std::max(instability - step, target);
}

void BalancingChickLevelController::UpdateChaosDrift(float dt) {
    // The drift follows a sine of the clock, not random numbers; one full swing takes 2 pi / 2.2,
    // about 2.9 s.
    randomDrift = Common::EaseToward(randomDrift, driftRandomness * std::sin(2.2f * engine::Time::time()), 2.8f, dt);
    Common::StepGust(gustOffset, gustTimer, gustStrength, gustDamping, gustIntervalRange, dt);
}

void BalancingChickLevelController::ApplyVisuals(float dt) {
    // Without a stack root the chick stays still too, yet the hold timer runs on and can complete
    // the level.
    if (!stackRoot) return;
    // A phase in radians: at the default 1.6 the main sine repeats every 2 / 1.6 = 1.25 s.
    const float w = engine::Time::time() * wobbleFrequency * std::numbers::pi_v<float>;
    const float chaos = isHolding ? holdChaosMultiplier : releaseChaosMultiplier;
    // The three amplitudes sum to 1.47, times the hold factor 1.6 about 2.35, so the clamp
    // flattens the peaks. The faster ripple, the drift and the gust are added after it, so the
    // target can pass maxTilt.
    const float a = Clamp(chaos * (0.85f * std::sin(w) + 0.42f * std::sin(0.53f * w + 1.15f) +
                                   0.2f * std::sin(2.1f * w + 0.65f)),
                          -1.0f, 1.0f);
    const float b = chaos * 0.17f * std::sin(4.6f * w + 2.2f);
    UpdateChaosDrift(dt);
    const float tiltTarget = instability * maxTilt * (a + b + randomDrift + gustOffset);
    currentTilt = Common::EaseToward(currentTilt, tiltTarget, isHolding ? tiltLerpHold : tiltLerpRelease, dt);
    const float n = maxTilt > 0.0f ? currentTilt / maxTilt : 0.0f;
    // Leans against the tilt: n = 0.5 gives -0.41, plus a pulse of at most 0.14 that fades with
    // the instability.
    const float counterTarget =
        Clamp(std::sin(2.25f * w + 1.35f) * correctionPulseAmount * instability - counterBalanceAmount * n, -1.0f, 1.0f);
    currentCounterTilt = Common::EaseToward(currentCounterTilt, counterTarget, counterBalanceLerp, dt);
    // The root shows only part of the tilt: 28 degrees turn it by 28 * 0.16 = 4.48. The pieces add
    // their own share through n.
    stackRoot->SetLocalEulerAngles(stackStartLocalEuler + Vector3(0.0f, 0.0f, currentTilt * stackBaseTiltAmount));
    for (BalancingChickStackPiece& piece : stackPieces) piece.ApplyWobble(w, instability, n, currentCounterTilt);
    ApplyChickSway(w, n, currentCounterTilt);
}

void BalancingChickLevelController::ApplyChickSway(float wobbleTime, float normalizedTilt, float counterTilt) {
    if (!chickRoot) return;
    const Vector3 rest = chickStartLocalPosition;
    const float x = rest.x + chickSwayAmount * counterTilt +
                    std::sin(1.65f * wobbleTime + 0.5f) * chickSwayAmount * 0.12f * instability;
    chickRoot->SetLocalPosition(Vector3(x, rest.y, rest.z));
    // With a counter-lean of -0.41, a tilt of 0.5 and full instability the chick turns by -2.87 -
    // 1 = -3.87 degrees from rest.
    const float z = chickStartLocalEuler.z + kChickLean * counterTilt - kChickTiltLean * normalizedTilt * instability;
    chickRoot->SetLocalEulerAngles(Vector3(chickStartLocalEuler.x, chickStartLocalEuler.y, z));
}

void BalancingChickLevelController::TriggerComplete() {
    if (isComplete) return;
    isComplete = true;
    if (stackRoot) {
        engine::tweens::Kill(stackRoot.get());
        engine::tweens::LocalRotate(stackRoot.get(), stackStartLocalEuler, settleDuration).SetEase(Ease::OutBack);
        engine::tweens::PunchScale(stackRoot.get(), Vector3(kPunch), kPunchSeconds, kPunchVibrato, kPunchElasticity);
    }
    if (chickRoot) {
        engine::tweens::Kill(chickRoot.get());
        engine::tweens::LocalMove(chickRoot.get(), chickStartLocalPosition, settleDuration).SetEase(Ease::OutBack);
        engine::tweens::LocalRotate(chickRoot.get(), chickStartLocalEuler, settleDuration).SetEase(Ease::OutBack);
    }
    // Piece i starts 0.025 * i seconds late. With the defaults the seventh piece lands at 0.15 +
    // 0.35 = 0.5 s, just when the completion is due.
    for (size_t i = 0; i < stackPieces.size(); ++i)
        stackPieces[i].Settle(settleDuration, static_cast<float>(i) * kSettleStagger);
    PlayGameplaySfx(completeSfxName);
    onLevelCompleteStarted.Invoke();
    EventsManager::onDisableUI();
    // The handle is kept so that OnDestroy can cancel a completion still pending.
    completeTween = EventsManager::ScheduleLevelComplete(this, completeDelay);
}

void BalancingChickLevelController::PlayGameplaySfx(const std::string& name) const {
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds2, name);
}

void BalancingChickLevelController::OnDestroy() {
    completeTween.Kill();
    if (stackRoot) engine::tweens::Kill(stackRoot.get());
    if (chickRoot) engine::tweens::Kill(chickRoot.get());
    for (BalancingChickStackPiece& piece : stackPieces) piece.KillTweens();
}

}  // namespace Velmora::Trickset::BalancingChick
