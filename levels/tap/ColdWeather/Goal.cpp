// Warmed up: hat, scarf, glove and the coffee are on the man, each counted once, and his face is
// the warm one.
#include <string>

#include "engine/core/GameObject.h"
#include "levels/common/counters/ColdWeatherLevel.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

bool ColdWeather(harness::Harness& h) {
    engine::GameObject* root = h.levelRoot();
    const auto* counter = root ? root->GetComponent<ColdWeatherLevel>() : nullptr;
    if (!Expect(counter != nullptr, "the level has its activity counter")) return false;
    bool worn = true;
    for (const char* name : {"Man/Hat", "Man/Scarf", "Man/Glove", "Man/Coffee"}) {
        engine::GameObject* piece = h.ObjectOf(name);
        worn = worn && piece && piece->activeSelf();
    }
    return Expect(worn, "everything is on the man") &&
           Expect(counter->_counter == counter->activityCounter,
                  "each activity counted once (" + std::to_string(counter->_counter) + ")") &&
           Expect(h.ObjectOf("Man/Warm")->activeSelf() && !h.ObjectOf("Man/Cold")->activeSelf(), "he is warm");
}

}  // namespace levels::goals
