/*
 * Moves the cap along its thread in tweened steps and runs the pop at the top. MoveUp and MoveDown
 * work out a clamped height and hand it to StepTo, which moves the cap, plays the clip and scrolls
 * the texture. The MoveUp whose target is maxY goes on to Pop, which starts the arc and has
 * GameComplete schedule the end. Once hasPopped is set, both moves return at once.
 */
#include "levels/rotate/BottleOpener/Cap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/MainTextureOffset.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"

namespace Velmora::Trickset::BottleOpener {

namespace {
constexpr const char* kStepClip = "BottleOpen";
constexpr const char* kPopClip = "BottleOpenerSplash";
constexpr float kCompleteDelay = 2.5f;  // seconds after the pop
constexpr const char* kStepTween = "CapStep";

// Float tolerance of the thread's ends: a millionth of the larger magnitude, and at least
// 1e-5 local units, so the rounding left by steps of 0.3 still counts as the end.
bool Same(float a, float b) {
    // The fixed floor decides for magnitudes up to 10: at 4.9 the relative part is only 4.9e-6,
    // below 1e-5.
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) < std::max(1e-6f * scale, 1e-5f);
}
}  // namespace

void Cap::Start() {
    if (targetMaterial) engine::CheckWrappingTexture(targetMaterial.get(), gameObject()->name);
    else engine::LogError("{}: Cap has no targetMaterial; the thread does not turn", gameObject()->name);
    if (!bubbleParticle) engine::LogError("{}: Cap has no bubbleParticle; the pop shows no bubbles", gameObject()->name);
    else bubbleParticle->SetActive(false);
}

void Cap::MoveUp() {
    if (hasPopped) return;
    // The step is added to where the cap is now, not to the last target, so a swipe during a
    // running step gains less: at 0.2 on the way to 0.3 the new target is 0.5, not 0.6.
    const float target = std::clamp(transform()->localPosition().y + moveStep, minY, maxY);
    StepTo(target);
    // Tests the target, not the position, so the pop starts in this same call. From 0 with steps
    // of 0.3, sixteen full steps give 4.8; the seventeenth is clamped from 5.1 to 4.9 and pops.
    if (Same(target, maxY)) Pop();
}

void Cap::MoveDown() {
    if (hasPopped || Same(transform()->localPosition().y, minY)) return;
    StepTo(std::clamp(transform()->localPosition().y - moveStep, minY, maxY));
}

void Cap::StepTo(float targetY) {
    // The earlier step must go first, or two tweens would write the height at once.
    engine::tweens::Kill(transform(), kStepTween);
    engine::tweens::LocalMoveY(transform(), targetY, moveDuration).SetEase(engine::Ease::OutQuad).SetId(kStepTween);
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds, kStepClip);
    ScrollTexture(targetY);
}

void Cap::ScrollTexture(float targetY) {
    if (!targetMaterial) return;
    engine::tweens::Kill(targetMaterial.get());
    // The offset is tied to the height itself, not added up per step, so going back down retraces
    // the same texture positions.
    engine::TweenMainTextureOffset(targetMaterial.get(), engine::Vector2(-targetY, 0.0f), moveDuration)
        .SetEase(engine::Ease::OutQuad);
}

// The pop leaves from the top of the thread: the last step is cut short there, so the arc and
// the step never pull the cap two ways.
void Cap::Pop() {
    if (hasPopped) return;
    hasPopped = true;
    engine::Transform* t = transform();
    engine::tweens::Kill(t, kStepTween);
    engine::Vector3 p = t->localPosition();
    p.y = maxY;
    t->SetLocalPosition(p);
    // All points are relative to the top of the thread. With maxY at 4.9 the cap rises to 7.4,
    // drops to -15.9, bounces to -15.7 and settles, 1.35 s in all, which fits inside the
    // completion delay.
    engine::tweens::Sequence()
        .Append(engine::tweens::LocalMove(t, engine::Vector3(p.x - 1.0f, p.y + 2.5f, p.z), 0.4f)
                    .SetEase(engine::Ease::OutCubic))
        .Append(engine::tweens::LocalMove(t, engine::Vector3(p.x - 2.0f, p.y - 20.8f, p.z), 0.6f)
                    .SetEase(engine::Ease::InCubic))
        .Append(engine::tweens::LocalMoveY(t, p.y - 20.6f, 0.2f).SetEase(engine::Ease::OutQuad))
        .Append(engine::tweens::LocalMoveY(t, p.y - 20.8f, 0.15f).SetEase(engine::Ease::InQuad))
        .SetTarget(t)
        .SetLink(gameObject());
    // Runs beside the sequence and ends after 1 s, just as the fall (0.4 s + 0.6 s) does.
    engine::tweens::LocalRotate(t, engine::Vector3(0.0f, 0.0f, 720.0f), 1.0f, engine::RotateMode::FullDifference)
        .SetEase(engine::Ease::OutCubic);
    engine::tweens::PunchScale(t, engine::Vector3(0.2f, 0.2f, 0.2f), 0.3f, 6, 0.5f);
    if (bubbleParticle) bubbleParticle->SetActive(true);
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds2, kPopClip);
    GameComplete();
}

void Cap::GameComplete() {
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

void Cap::WiggleWhileDragging() {
    if (engine::tweens::IsTweening(transform())) return;
    engine::tweens::PunchRotation(transform(), engine::Vector3(0.0f, 0.0f, 0.7f), 0.2f, 5, 0.5f)
        .SetEase(engine::Ease::InOutSine);
}

void Cap::OnDestroy() {
    engine::tweens::Kill(transform());
    // The texture scroll is a tween on the renderer, not on the transform, so it needs its own
    // kill.
    if (targetMaterial) engine::tweens::Kill(targetMaterial.get());
}

void Cap::Describe(engine::Schema<Cap>& s) {
    s.Base<engine::Behaviour>();
    s.Field("targetMaterial", &Cap::targetMaterial);
    s.Field("bubbleParticle", &Cap::bubbleParticle);
    s.Field("maxY", &Cap::maxY);
    s.Field("minY", &Cap::minY);
    s.Field("moveStep", &Cap::moveStep);
    s.Field("moveDuration", &Cap::moveDuration);
    s.Field("hasPopped", &Cap::hasPopped);
}

}  // namespace Velmora::Trickset::BottleOpener
