/*
 * Ties a joint's lifetime to the physics system: enabling adds it, disabling or destroying removes
 * it. Setters store the value and raise a dirty flag, leaving the Box2D joint untouched until the
 * next sync.
 */
#include "engine/physics/Joint2D.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/Schema.h"
#include "engine/physics/Physics2DSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void Joint2D::Describe(Schema<Joint2D>& s) {
    s.Base<Behaviour>();
    s.Field("connectedBody", &Joint2D::connectedBody_);
    s.Field("anchor", &Joint2D::anchor_);
    s.Field("connectedAnchor", &Joint2D::connectedAnchor_);
    s.Field("autoConfigureConnectedAnchor", &Joint2D::autoConnectedAnchor_);
    s.Field("enableCollision", &Joint2D::enableCollision_);
}

Joint2D::~Joint2D() {
    // Covers a joint destroyed while a system still holds it, which would otherwise keep a
    // dangling pointer.
    if (rt_.system) rt_.system->RemoveJoint(*this);
}

void Joint2D::OnEnable() {
    if (Engine* e = Engine::current()) e->GetSystem<Physics2DSystem>().AddJoint(*this);
}

void Joint2D::OnDisable() {
    // Uses the stored system, not the current engine, so the joint leaves the one it joined.
    if (rt_.system) rt_.system->RemoveJoint(*this);
}

void Joint2D::Rebuild() { rt_.dirty = true; }

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    connectedBody_ = body;
    Rebuild();
}

void Joint2D::SetAnchor(Vector2 a) {
    anchor_ = a;
    Rebuild();
}

void Joint2D::SetConnectedAnchor(Vector2 a) {
    connectedAnchor_ = a;
    Rebuild();
}

void Joint2D::SetAutoConfigureConnectedAnchor(bool on) {
    autoConnectedAnchor_ = on;
    Rebuild();
}

void Joint2D::SetEnableCollision(bool on) {
    enableCollision_ = on;
    Rebuild();
}

Rigidbody2D* Joint2D::attachedRigidbody() const {
    // Disabled bodies are skipped; the first enabled one wins.
    for (auto* rb : gameObject()->GetComponents<Rigidbody2D>())
        if (rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

}  // namespace engine
