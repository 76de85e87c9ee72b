/*
 * Throws the toy up on a long enough swipe, spins it in the air and wins once it has stood upright
 * on the ground for a second. Update refreshes the ground test before reading the pointer, since
 * swipe and spin both depend on it. CheckIfGrounded also starts VerifyGroundedCondition, and the
 * two share isCheckingGrounded: while set it prevents a second timer, and clearing it cancels the
 * running one.
 */
#include "levels/tap/ToyFlip/ToyController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"

namespace {
using Velmora::Core::AudioSources;
using Velmora::Trickset::EventsManager;
using Velmora::Trickset::GameBase;
namespace Common = Velmora::Trickset::Common;

constexpr float kSwipePixels = 50.0f;  // least pointer travel of a swipe
constexpr float kUprightDegrees = 1.0f;
constexpr float kUprightSeconds = 1.0f;
constexpr float kBgWinScale = 2.0f;
constexpr float kCompleteDelay = 1.0f;
}  // namespace

void ToyController::Describe(engine::Schema<ToyController>& s) {
    s.Base<engine::Behaviour>();
    s.Field("upwardForce", &ToyController::upwardForce);
    s.Field("rotationSpeed", &ToyController::rotationSpeed);
    s.Field("groundCheckDistance", &ToyController::groundCheckDistance);
    s.Field("groundLayer", &ToyController::groundLayer);
    s.Field("bg", &ToyController::bg);
    s.Field("rb", &ToyController::rb);
    s.Field("isGrounded", &ToyController::isGrounded);
    s.Field("mouseStartPosition", &ToyController::mouseStartPosition);
    s.Field("isCheckingGrounded", &ToyController::isCheckingGrounded);
    s.Field("wasGrounded", &ToyController::wasGrounded);
}

void ToyController::Start() {
    rb = engine::Ref<engine::Rigidbody2D>(GetComponent<engine::Rigidbody2D>());
    if (!rb) engine::LogError("ToyController on '{}': no Rigidbody2D, so a swipe cannot throw the toy", gameObject()->name);
    if (groundLayer.value == 0)
        engine::LogError("ToyController on '{}': groundLayer is empty, so the toy never lands", gameObject()->name);
}

void ToyController::Update() {
    if (Common::InputHeldOrOverUI()) return;
    isGrounded = CheckIfGrounded();
    // Sounds only on the change from air to ground, so wasGrounded must be updated after this
    // test.
    if (isGrounded && !wasGrounded) Common::PlayGameplaySfx(AudioSources::gameplaySounds, "landRight");
    wasGrounded = isGrounded;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) mouseStartPosition = pointer.position;
    // Only distance counts, not direction: a 60 px sideways drag throws the toy, one of exactly 50
    // px does not. The toy must be grounded at the release, whatever it was at the press.
    if (pointer.up && glm::distance(pointer.position, mouseStartPosition) > kSwipePixels && isGrounded) {
        engine::LogInfo("Swipe detected with mouse!");
        AddUpwardForce();
    }
    if (!isGrounded) RotateToy();
}

bool ToyController::GroundRayHits() const {
    const engine::Vector3 p = transform()->position();
    return static_cast<bool>(engine::Physics2D::Raycast(engine::Vector2(p.x, p.y), engine::Vector2(0.0f, -1.0f),
                                                        groundCheckDistance, groundLayer.value)
                                 .collider);
}

bool ToyController::CheckIfGrounded() {
    const bool hit = GroundRayHits();
    if (hit && IsRotationZero()) {
        if (!isCheckingGrounded) StartCoroutine(VerifyGroundedCondition());
    } else {
        isCheckingGrounded = false;
    }
    return hit;
}

bool ToyController::IsRotationZero() const {
    // Folds the angle into -180 to 180 so that both sides of upright pass: 359.5 becomes -0.5, and
    // -359.5 becomes 0.5. Exactly 1 degree fails.
    float z = std::fmod(transform()->eulerAngles().z, 360.0f);
    if (z < 0.0f) z += 360.0f;
    if (z > 180.0f) z -= 360.0f;
    return std::abs(z) < kUprightDegrees;
}

void ToyController::AddUpwardForce() {
    engine::Rigidbody2D* body = rb.get();
    if (!body) return;
    body->SetVelocity(engine::Vector2(0.0f));
    // Sets the speed instead of adding a force, so neither the body's mass nor its earlier motion
    // changes the launch speed.
    body->SetVelocity(engine::Vector2(0.0f, upwardForce));
}

void ToyController::RotateToy() {
    transform()->Rotate(engine::Vector3(0.0f, 0.0f, rotationSpeed * engine::Time::deltaTime()));
}

engine::Routine ToyController::VerifyGroundedCondition() {
    isCheckingGrounded = true;
    float elapsed = 0.0f;
    while (elapsed < kUprightSeconds) {
        // Upright and ground are tested again here because Update returns before its own ground
        // test while input is gated. A failure discards the time gathered, and the next attempt
        // starts from zero.
        if (!isCheckingGrounded || !IsRotationZero() || !GroundRayHits()) {
            isCheckingGrounded = false;
            co_return;
        }
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    isCheckingGrounded = false;
    // The flag was just cleared, so a toy that keeps standing could start another timer;
    // completed_ keeps that from winning twice.
    if (completed_) co_return;
    completed_ = true;
    // The sign is optional: without it the level still completes.
    if (engine::GameObject* back = bg.get())
        back->transform()->SetLocalScale(engine::Vector3(kBgWinScale, kBgWinScale, kBgWinScale));
    engine::LogInfo("rotation is zero and grounded for 1 second");
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "jokerFallWrong");
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}
