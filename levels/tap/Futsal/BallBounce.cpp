/*
 * Turns the ball's physics contacts into play. A landing on an object tagged CollisionObject sets
 * the upward speed and reports to the manager, whose counter then decides whether the ball is
 * frozen; entering a trigger tagged under reports a miss. Both handlers do nothing while
 * Common::InputHeld() is true.
 */
#include "levels/tap/Futsal/BallBounce.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Haptics.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/tap/Futsal/FutsalManager.h"

namespace Velmora::Trickset::Futsal {

namespace {
constexpr float kOnTop = 0.5f;  // least upward share of the contact normal for a landing
// Must agree with kWinBounces in FutsalManager.cpp, or the ball would freeze on a different
// landing from the one that wins.
constexpr int kFreezeAt = 8;
}  // namespace

void BallBounce::Describe(engine::Schema<BallBounce>& s) {
    s.Base<engine::Behaviour>();
    s.Field("_rb", &BallBounce::_rb);
    s.Field("_futsalManager", &BallBounce::_futsalManager);
    s.Field("bounceVelocity", &BallBounce::bounceVelocity);
}

void BallBounce::Start() {
    // Replaces whatever body the scene data named with the one on this object.
    _rb = engine::Ref<engine::Rigidbody2D>(GetComponent<engine::Rigidbody2D>());
    if (!_rb) engine::LogError("BallBounce on '{}': no Rigidbody2D, so the ball cannot bounce", gameObject()->name);
    if (!_futsalManager) engine::LogError("BallBounce on '{}': _futsalManager is not set", gameObject()->name);
}

void BallBounce::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (Common::InputHeld() || !collision.gameObject() || collision.gameObject()->tag != "CollisionObject") return;
    // Only the first contact is judged; a normal with y of exactly 0.5, 60 degrees from upright,
    // is still refused.
    if (collision.GetContact(0).normal.y <= kOnTop) return;  // its side, not its top
    engine::Rigidbody2D* body = _rb.get();
    FutsalManager* manager = _futsalManager.get();
    if (!body || !manager) return;
    // The vertical speed is replaced, not added to, so the rebound does not depend on how fast the
    // ball fell; sideways speed carries on.
    body->SetVelocity(engine::Vector2(body->velocity().x, bounceVelocity));
    engine::Haptics::Play(engine::HapticType::Medium);
    manager->UpdateScore();
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds, "ballKick");
    // Read after UpdateScore, which has just counted this landing: on the eighth it goes from 7 to
    // 8, and the bounce speed set above is cancelled.
    if (manager->ballCounter >= kFreezeAt) {
        body->SetVelocity(engine::Vector2(0.0f));
        body->SetGravityScale(0.0f);
        body->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    }
}

void BallBounce::OnTriggerEnter2D(engine::Collider2D* other) {
    if (Common::InputHeld() || !other || other->gameObject()->tag != "under") return;
    if (FutsalManager* manager = _futsalManager.get()) manager->Miss();
}

}  // namespace Velmora::Trickset::Futsal
