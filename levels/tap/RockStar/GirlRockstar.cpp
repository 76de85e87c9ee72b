/*
 * Gathers hair speed from the player's actions and, at kFlyAtSpeed, sends the girl off the stage
 * and completes the level. IncreaseHairRotationSpeed changes the speed, Update turns the hair by
 * it each frame, and MoveGirlUp starts the flight, with movingUp letting it through once. The hair
 * goes on turning during the flight.
 */
#include "levels/tap/RockStar/GirlRockstar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/fx/Animator.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"

using Velmora::Trickset::EventsManager;

namespace {
constexpr engine::Vector3 kFlownTo{0.0f, 15.0f, 0.0f};  // local, off the top of the screen
constexpr float kRiseSeconds = 4.0f;
constexpr float kShadowSeconds = 2.0f;
constexpr float kCompleteAfter = 3.0f;  // s of unscaled time, then the scheduled completion
constexpr float kCompleteDelay = 1.0f;
constexpr float kAnimatorStep = 0.1f;
}  // namespace

void GirlRockstar::Describe(engine::Schema<GirlRockstar>& s) {
    s.Base<engine::Behaviour>();
    s.Field("girlTarget", &GirlRockstar::girlTarget);
    s.Field("girlTargetShadow", &GirlRockstar::girlTargetShadow);
    s.Field("hairRotator", &GirlRockstar::hairRotator);
    s.Field("hairRotationSpeed", &GirlRockstar::hairRotationSpeed);
    s.Field("hairRotationMultiplier", &GirlRockstar::hairRotationMultiplier);
    s.Field("_animator", &GirlRockstar::_animator);
    s.Field("onComplete", &GirlRockstar::onComplete);
    s.Field("movingUp", &GirlRockstar::movingUp);
    s.Method("IncreaseHairRotationSpeed", &GirlRockstar::IncreaseHairRotationSpeed);
}

void GirlRockstar::Start() {
    if (engine::Animator* animator = _animator.get()) animator->speed = 0.0f;
}

void GirlRockstar::Update() {
    engine::Transform* hair = hairRotator.get();
    if (!hair || hairRotationSpeed <= 0.0f) return;
    // Scaled by frame time, so the turn does not depend on frame rate: a speed of 45 with the
    // multiplier 10 is 450 degrees a second, or 9 degrees in a 0.02 s frame. Zero or less leaves
    // the hair still.
    hair->Rotate(engine::Vector3(0.0f, 0.0f, hairRotationSpeed * hairRotationMultiplier * engine::Time::deltaTime()), false);
}

void GirlRockstar::IncreaseHairRotationSpeed(float speedStep) {
    hairRotationSpeed += speedStep;
    // Later actions past the threshold call this again, and movingUp turns them away. The animator
    // gains its fixed step whatever the size or sign of speedStep.
    if (hairRotationSpeed >= kFlyAtSpeed) MoveGirlUp();
    if (engine::Animator* animator = _animator.get()) animator->speed += kAnimatorStep;
}

void GirlRockstar::MoveGirlUp() {
    if (movingUp) return;
    // Set before onComplete is raised, so a listener that calls back in cannot start a second
    // flight.
    movingUp = true;
    engine::Transform* girl = girlTarget.get();
    if (!girl) return;
    onComplete.Invoke();
    engine::tweens::LocalMove(girl, kFlownTo, kRiseSeconds).SetLink(girl->gameObject());
    if (engine::Transform* shadow = girlTargetShadow.get())
        engine::tweens::Scale(shadow, engine::Vector3(0.0f), kShadowSeconds).SetLink(shadow->gameObject());
    // Tied to the level object, so leaving first completes nothing.
    engine::tweens::DelayedCall(kCompleteAfter, [this] {
        EventsManager::onDisableUI();
        // The 3 s wait plus this 1 s delay equals the 4 s rise.
        EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
    }).SetLink(gameObject());
}
