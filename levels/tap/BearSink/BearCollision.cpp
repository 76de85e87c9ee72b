/*
 * Turns a trigger contact with an object tagged CollisionObject into the end of the level, handing
 * the finish to the linked controller.
 */
#include "levels/tap/BearSink/BearCollision.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/events/GameBase.h"
#include "levels/tap/BearSink/BearSinkHandler.h"

namespace Velmora::Trickset::BearSink {

void BearCollision::Describe(engine::Schema<BearCollision>& s) {
    s.Base<engine::Behaviour>();
    s.Field("controller", &BearCollision::controller);
}

void BearCollision::Start() {
    if (!controller) engine::LogError("{}: BearCollision.controller is missing; the goal cannot complete the level", gameObject()->name);
}

void BearCollision::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag("CollisionObject")) return;
    if (controller && controller->rb2D) {
        engine::Rigidbody2D* body = controller->rb2D.get();
        // A kinematic body ignores gravity and forces but still coasts at its velocity, so both
        // calls are needed to hold it still.
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        body->SetVelocity(engine::Vector2(0.0f));
    }
    GameBase::isInputDisabled = true;
    // A repeated contact does no harm here, since onActivityCompleted returns at once on its
    // second call.
    if (controller) controller->onActivityCompleted();
}

}  // namespace Velmora::Trickset::BearSink
