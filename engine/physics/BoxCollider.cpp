/*
 * Keeps the box registered with Physics3DSystem while it is enabled. Both removal paths look the
 * system up again and do nothing when the engine or the system is gone.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Engine.h"
#include "engine/data/Schema.h"
#include "engine/physics/Physics3DSystem.h"

namespace engine {

void BoxCollider::Describe(Schema<BoxCollider>& s) {
    s.Base<Behaviour>();
    s.Field("center", &BoxCollider::center);
    s.Field("size", &BoxCollider::size);
    s.Field("isTrigger", &BoxCollider::isTrigger);
}

// Removes the box here as well, so the system keeps no pointer to a destroyed one.
BoxCollider::~BoxCollider() {
    if (Engine* e = Engine::current())
        if (auto* s = e->FindSystem<Physics3DSystem>()) s->Remove(*this);
}

void BoxCollider::OnEnable() {
    if (Engine* e = Engine::current()) e->GetSystem<Physics3DSystem>().Add(*this);
}

void BoxCollider::OnDisable() {
    if (Engine* e = Engine::current())
        if (auto* s = e->FindSystem<Physics3DSystem>()) s->Remove(*this);
}

}  // namespace engine
