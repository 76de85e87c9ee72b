/*
 * Flies the bee: Update turns presses into upward forces, FixedUpdate applies gravity and the
 * speed cap and picks the tilt, and a trigger contact ends the attempt through Crash or Nest. Both
 * endings go through StopFlying first, which sets finished_ and clears inputEnabled, the flag
 * FlappyBeeHandler sets to start the flight and reads to keep the tunnel scrolling. The body's own
 * gravity scale is zero, so the fall comes from FixedUpdate alone.
 */
#include "levels/tap/FlappyBee/PlayerController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/FailedAttempt.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/tap/FlappyBee/FlappyBeeHandler.h"

namespace Velmora::Trickset::FlappyBee {

namespace {
using engine::Vector3;
constexpr float kLegsDown = -15.0f;         // degrees while falling
constexpr float kStopAfterCrash = 0.25f;    // unscaled seconds before the body goes
constexpr float kReloadAfterCrash = 2.5f;   // unscaled seconds
constexpr float kNestSeconds = 1.0f;
constexpr float kCompleteDelay = 2.5f;      // seconds
}  // namespace

void PlayerController::Describe(engine::Schema<PlayerController>& s) {
    using P = PlayerController;
    s.Base<engine::Behaviour>();
    s.Field("upwardForce", &P::upwardForce);
    s.Field("maxUpwardVelocity", &P::maxUpwardVelocity);
    s.Field("flappyBeeHandler", &P::flappyBeeHandler);
    s.Field("gravityScale", &P::gravityScale);
    s.Field("_rb", &P::_rb);
    s.Field("upwardRotation", &P::upwardRotation);
    s.Field("downwardRotation", &P::downwardRotation);
    s.Field("rotationDuration", &P::rotationDuration);
    s.Field("legs", &P::legs);
    s.Field("inputEnabled", &P::inputEnabled);
    s.Field("beeInsideNest", &P::beeInsideNest);
}

void PlayerController::Awake() {
    _rb = GetComponent<engine::Rigidbody2D>();
    // The bee falls by its own gravity only, in FixedUpdate, and only once it flies.
    if (_rb) _rb->SetGravityScale(0.0f);
    // The bee hangs still until FlappyBeeHandler sets this on the first tap.
    inputEnabled = false;
}

void PlayerController::Update() {
    if (!inputEnabled || Common::InputHeldOrOverUI()) return;
    const FlappyBeeHandler* handler = flappyBeeHandler.get();
    if (handler && handler->PressHitsBee()) Push();
}

void PlayerController::Push() {
    engine::Rigidbody2D* rb = _rb.get();
    if (!rb) return;
    // Each push first stops any fall; the force acts over the next physics step.
    rb->SetVelocity(engine::Vector2(rb->velocity().x, 0.0f));
    // In this mode the speed gained is force * step / mass: a force of 50 over 0.02 s on a mass of
    // 0.2 adds 5 units per second. Changing the physics step therefore changes the strength of a
    // push.
    rb->AddForce(engine::Vector2(0.0f, upwardForce), engine::ForceMode2D::Force);
}

void PlayerController::FixedUpdate() {
    engine::Rigidbody2D* rb = _rb.get();
    // This gate is narrower than the one in Update: a pointer over the UI blocks pushes, yet the
    // bee keeps falling.
    if (!inputEnabled || !rb || Common::InputHeld()) return;
    engine::Vector2 v = rb->velocity();
    v.y -= gravityScale * engine::Time::fixedDeltaTime();
    // Only the rise is capped; the falling speed has no limit here. With gravityScale 1 and a 0.02
    // s step, a speed of 2 becomes 1.98.
    if (v.y > maxUpwardVelocity) v.y = maxUpwardVelocity;
    rb->SetVelocity(v);
    Tilt(v.y > 0.0f);
}

void PlayerController::Tilt(bool rising) {
    const int tilt = rising ? 1 : -1;
    // A tween per change of direction: restarting it every step would never let it arrive.
    if (tilt == tilt_) return;
    tilt_ = tilt;
    // The old turn has to go first, or two tweens would drive the same rotation towards different
    // angles.
    engine::tweens::Kill(transform());
    engine::tweens::LocalRotate(transform(), Vector3(0.0f, 0.0f, rising ? upwardRotation : downwardRotation),
                                rotationDuration)
        .SetLink(gameObject());
    for (const auto& ref : legs) {
        engine::Transform* leg = ref.get();
        if (!leg) continue;
        engine::tweens::Kill(leg);
        engine::tweens::LocalRotate(leg, Vector3(0.0f, 0.0f, rising ? 0.0f : kLegsDown), rotationDuration)
            .SetLink(gameObject());
    }
}

void PlayerController::OnTriggerEnter2D(engine::Collider2D* other) {
    // The first deciding contact wins: a bee that has crashed cannot complete the level by
    // touching the hanger afterwards, nor can a nested one crash.
    if (finished_ || !other) return;
    if (other->gameObject()->CompareTag("CollisionObject"))
        Crash();
    else if (other->gameObject()->CompareTag("hanger"))
        Nest();
}

void PlayerController::StopFlying() {
    finished_ = true;
    inputEnabled = false;
    GameBase::isInputDisabled = true;
    // This ends the tilt tween, so it has to come before Nest starts its own tweens on the same
    // transform.
    engine::tweens::Kill(transform());
    if (FlappyBeeHandler* handler = flappyBeeHandler.get())
        if (handler->flappyProgressBar) handler->flappyProgressBar->SetActive(false);
}

void PlayerController::Crash() {
    StopFlying();
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds, "FlappyBeeCrash");
    // Both waits hang on the level object: leaving the level first stops them.
    engine::GameObject* level = transform()->root()->gameObject();
    engine::Ref<engine::Rigidbody2D> body = _rb;
    // The callback holds a Ref rather than the controller and checks it when it fires, so a body
    // that is already gone is skipped. Until then the velocity is left as it was, so the bee
    // drifts on briefly after the hit.
    engine::tweens::DelayedCall(kStopAfterCrash, [body] {
        if (engine::Rigidbody2D* rb = body.get()) {
            rb->SetEnabled(false);
            engine::Destroy(rb);
        }
    }, true).SetLink(level);
    Common::ReloadAfterFailure(this, kReloadAfterCrash, reload_);
}

void PlayerController::Nest() {
    StopFlying();
    // The body goes at once here, unlike after a crash, so that physics does not compete with the
    // tweens that seat the bee.
    if (engine::Rigidbody2D* rb = _rb.get()) {
        rb->SetEnabled(false);
        engine::Destroy(rb);
    }
    if (engine::GameObject* marker = beeInsideNest.get()) {
        // Sharing the marker's parent puts both local positions in one space, so the marker's can
        // serve as the tween's target. Keeping the world position avoids a jump at the moment of
        // the switch.
        transform()->SetParent(marker->transform()->parent(), true);
        engine::tweens::LocalMove(transform(), marker->transform()->localPosition(), kNestSeconds).SetLink(gameObject());
        engine::tweens::LocalRotate(transform(), Vector3(0.0f), kNestSeconds).SetLink(gameObject());
    }
    EventsManager::onDisableUI();
    // The delay counts from the contact, which leaves 1.5 s of the bee at rest after its 1 s move.
    // It is scheduled even when no marker is set.
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

}  // namespace Velmora::Trickset::FlappyBee
