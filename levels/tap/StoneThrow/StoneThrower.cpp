/*
 * Turns each accepted tap into a stone with its own flight coroutine, and counts the arrivals
 * until a randomly drawn target is met. OnMouseDown makes the stone, MoveStoneToTarget steers it
 * frame by frame, and OnStoneHitTarget hands it to physics and does the counting. A throw does not
 * close the input gate, so several stones can be in flight at once, all adding to the same
 * hitCounter. The winning hit closes the gate and starts the settle, the screen's fade and the
 * completion timer.
 */
#include "levels/tap/StoneThrow/StoneThrower.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::StoneThrow {

namespace {
using engine::Vector3;

constexpr int kFewestHits = 7;
constexpr int kHitsPastMost = 10;      // the draw's upper bound, excluded
constexpr float kDropHeight = 5.0f;    // world units above the target a stone starts
constexpr float kStartScale = 2.0f;
constexpr float kArrivedWithin = 0.1f; // world units
constexpr float kGravityScale = 10.0f;
constexpr engine::Vector2 kBounceImpulse{0.0f, 5.0f};
constexpr float kBounciness = 0.6f;
constexpr float kFriction = 0.4f;
constexpr float kStoneLifetime = 3.0f; // seconds after the hit
constexpr float kJoltSeconds = 0.5f;
constexpr Vector3 kJoltStrength{0.0f, 0.0f, 15.0f};  // degrees
constexpr int kJoltVibrato = 10;
constexpr float kJoltRandomness = 90.0f;
constexpr float kSettleSeconds = 0.5f;
constexpr float kLightSeconds = 1.5f;
constexpr float kCompleteDelay = 2.5f;
constexpr int kHitClips = 3;
}  // namespace

void StoneThrower::Describe(engine::Schema<StoneThrower>& s) {
    using C = StoneThrower;
    s.Base<engine::Behaviour>();
    s.Field("stonePrefab", &C::stonePrefab);
    s.Field("hitCounter", &C::hitCounter);
    s.Field("hitTarget", &C::hitTarget);
    s.Field("stoneSpeed", &C::stoneSpeed);
    s.Field("spawnOffset", &C::spawnOffset);
    s.Field("phoneOn", &C::phoneOn);
    s.Field("cardCheck", &C::cardCheck);
}

engine::Camera* StoneThrower::stepCamera() const { return Common::StepCamera(); }

void StoneThrower::Start() { StartCoroutine(BeginLevel()); }

engine::Routine StoneThrower::BeginLevel() {
    // The gate stays closed until the end of the frame that draws the target. While hitTarget is
    // still 0, a single hit would already count as the win.
    GameBase::isInputDisabled = true;
    hitCounter = 0;
    hitTarget = engine::Random::Range(kFewestHits, kHitsPastMost);
    co_await engine::WaitForEndOfFrame();
    GameBase::isInputDisabled = false;
}

void StoneThrower::OnMouseDown() {
    if (Common::InputHeld() || !stonePrefab) return;
    const Vector3 point = Common::PointerWorld(stepCamera(), engine::Input::PrimaryPointer().position);
    // Under the level object, so leaving the level takes its stones along.
    engine::GameObject* stone = engine::Instantiate(stonePrefab.get(), point + spawnOffset, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f),
                                                    transform()->parent());
    if (!stone) return;
    stone->SetActive(true);
    StartCoroutine(MoveStoneToTarget(stone, point));
}

engine::Routine StoneThrower::MoveStoneToTarget(engine::Ref<engine::GameObject> stone, Vector3 targetPosition) {
    if (!stone) co_return;
    engine::Transform* t = stone->transform();
    // Replaces the position that spawnOffset gave the stone: the flight starts straight above the
    // tapped point. A tap at (1, 2) starts it at (1, 7, 0).
    t->SetPosition(Vector3(targetPosition.x, targetPosition.y + kDropHeight, 0.0f));
    t->SetLocalScale(Vector3(kStartScale, kStartScale, 1.0f));
    // The stone can be destroyed between frames, for instance along with its parent. The reference
    // is tested before t is used again, since t belongs to the stone.
    while (stone) {
        const Vector3 p = t->position();
        const Vector3 toTarget = targetPosition - p;
        const float left = glm::length(toTarget);
        // Checked before moving, so a stone that reaches the target in one frame strikes on the
        // next.
        if (left <= kArrivedWithin) {
            OnStoneHitTarget(stone.get());
            co_return;
        }
        const float step = stoneSpeed * engine::Time::deltaTime();
        // The last step is cut to the distance left, so the stone cannot overshoot and swing back.
        // At speed 5 and a 0.02 s frame the step is 0.1: with 0.4 left the stone covers a quarter
        // of the way. The division is sound because left is above kArrivedWithin here.
        const Vector3 next = left <= step ? targetPosition : p + toTarget * (step / left);
        t->SetPosition(next);
        const float d = glm::length(targetPosition - next);
        // Size follows the distance left: 2 at 5 units away, 1.5 at 2.5 units, 1 at the target.
        // The clamp holds it at 2 for anything farther.
        const float s = kStartScale - std::clamp(1.0f - d / kDropHeight, 0.0f, 1.0f);
        t->SetLocalScale(Vector3(s, s, 1.0f));
        co_await engine::NextFrame();
    }
}

void StoneThrower::OnStoneHitTarget(engine::GameObject* stone) {
    PlayHitSound();
    engine::Haptics::Play(engine::HapticType::Medium);
    if (auto* body = stone->GetComponent<engine::Rigidbody2D>()) {
        // The body turns dynamic first, because gravity and impulses move only dynamic bodies;
        // until now the coroutine alone placed the stone.
        body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        body->SetGravityScale(kGravityScale);
        body->AddForce(kBounceImpulse, engine::ForceMode2D::Impulse);
    }
    if (auto* collider = stone->GetComponent<engine::Collider2D>())
        collider->SetSharedMaterial(std::make_shared<engine::PhysicsMaterial2D>(
            engine::PhysicsMaterial2D{.friction = kFriction, .bounciness = kBounciness}));
    // The delay leaves the stone time to bounce in view. Its flight coroutine returns right after
    // this method, so nothing moves it by hand any more.
    engine::Destroy(stone, kStoneLifetime);
    ++hitCounter;
    engine::tweens::ShakeRotation(transform(), kJoltSeconds, kJoltStrength, kJoltVibrato, kJoltRandomness, true)
        .SetLink(gameObject());
    // Stones already in the air at the win still land and count, so hitCounter can end above
    // hitTarget; compare the two with >=, not ==.
    if (hitCounter < hitTarget) return;
    GameBase::isInputDisabled = true;
    const engine::Ref<StoneThrower> self(this);
    // The fade waits for the phone to lie straight: 0.5 s of settling plus 1.5 s of fading lights
    // the screen fully 2 s after the hit, half a second before the completion.
    engine::tweens::LocalRotate(transform(), Vector3(0.0f), kSettleSeconds)
        .SetLink(gameObject())
        .OnComplete([self] {
            if (self && self->phoneOn) engine::tweens::Fade(self->phoneOn.get(), 1.0f, kLightSeconds).SetLink(self->gameObject());
        });
    EventsManager::onDisableUI();
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds2, "heart2");
    // One request per owner: a stone landing after the winning one keeps the first time.
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

void StoneThrower::PlayHitSound() {
    // The digit completes the clip name, so the first hit plays stoneHit0. The remainder below
    // keeps it within 0 to 2, the only stoneHit names SFX has; raising kHitClips needs matching
    // clips.
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds2, "stoneHit" + std::to_string(cardCheck));
    cardCheck = (cardCheck + 1) % kHitClips;
}

}  // namespace Velmora::Trickset::StoneThrow
