// Emptied: the box is open and every thing that flew out of it has been tapped and popped.
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/common/counters/ColdWeatherLevel.h"
#include "levels/tap/ExplosionEffect/ExplosionEffect.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

bool ExplosionEffect(harness::Harness& h) {
    engine::GameObject* root = h.levelRoot();
    const auto* box = root ? root->GetComponentInChildren<::ExplosionEffect>() : nullptr;
    const auto* counter = root ? root->GetComponent<ColdWeatherLevel>() : nullptr;
    if (!Expect(box != nullptr && counter != nullptr, "the level has its box and its counter")) return false;
    bool popped = true;
    for (const auto& body : box->rigidbodies) popped = popped && body && !body->gameObject()->activeSelf();
    return Expect(box->isCliked, "the box is open") && Expect(popped, "every thing is popped") &&
           Expect(counter->_counter == counter->activityCounter, "each thing counted once");
}

}  // namespace levels::goals
