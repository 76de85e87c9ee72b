// Swipes each can whose label is turned away by the label's distance from the front, starting on
// the can half that distance behind its middle so the swipe stays on the can; the completion
// follows a second after the last can is set.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "levels/rotate/CanArrangement/CanManager.h"
#include "levels/rotate/CanArrangement/CanSwipe.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool CanArrangement(harness::Harness& h) {
    using Velmora::Trickset::CanArrangement::CanManager;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* manager = root ? root->GetComponent<CanManager>() : nullptr;
    if (!manager) {
        engine::LogError("can solution: no CanManager on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    for (const auto& can : manager->cans) {
        if (!can || !can->canSprite || can->isSet) continue;
        const float distance = can->targetPosition - can->canSprite->localPosition().x;
        const engine::Vector3 middle = can->transform()->position();
        // The can a player sees is its body and the label over it: the group holding both.
        engine::Transform* group = can->transform()->parent();
        engine::GameObject* seen = group ? group->gameObject() : can->gameObject();
        const harness::Target start =
            harness::Target::On(seen, middle - engine::Vector3(distance * 0.5f, 0.0f, 0.0f));
        if (!h.swipe(start, engine::Vector2(distance >= 0.0f ? 1.0f : -1.0f, 0.0f), std::abs(distance), 0.5f))
            return false;
        if (!can->isSet) {
            engine::LogError("can solution: a swipe of {} across '{}' did not set its label", distance,
                             can->gameObject()->name);
            return false;
        }
        if (!h.WaitUntilIdle()) return false;
    }
    return watch.Await(3.0f);
}

}  // namespace levels::solutions
