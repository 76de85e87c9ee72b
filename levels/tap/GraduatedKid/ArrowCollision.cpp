/*
 * Passes a stopped arrow's zone to the HatApplyHandler. The handler's issetYValue flag, shared by
 * the zones, marks a stop still to be judged.
 */
#include "levels/tap/GraduatedKid/ArrowCollision.h"

#include "engine/core/GameObject.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "levels/common/InputGate.h"

namespace Velmora::Trickset::GraduatedKid {

void ArrowCollision::Describe(engine::Schema<ArrowCollision>& s) {
    using C = ArrowCollision;
    s.Base<engine::Behaviour>();
    s.Field("ArrowType", &C::ArrowType);
    s.Field("manager", &C::manager);
}

// Uses the stay callback because the arrow may have entered the zone well before the flag was set.
void ArrowCollision::OnTriggerStay2D(engine::Collider2D* other) {
    HatApplyHandler* m = manager.get();
    if (!m || Common::InputHeld() || !m->issetYValue) return;
    if (!other || !other->gameObject()->CompareTag("CollisionObject")) return;
    // Cleared first: where two zones hold the arrow, only the first judges the stop.
    m->issetYValue = false;
    // Started on the handler, so the routine belongs to it and not to this zone.
    m->StartCoroutine(m->RestartTheTween(static_cast<int>(ArrowType)));
}

}  // namespace Velmora::Trickset::GraduatedKid
