// Lifts the umbrella straight up its pole to its goal height and lets go there.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "levels/drag/RainingAnimals/UmbrellaLifter.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool RainingAnimals(harness::Harness& h) {
    using Velmora::Trickset::RainingAnimals::UmbrellaLifter;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* lifter = root ? root->GetComponent<UmbrellaLifter>() : nullptr;
    engine::GameObject* umbrella = h.Find("Umbrella");
    if (!lifter || !lifter->activeRenderer || !umbrella) {
        engine::LogError("umbrella solution: no lifter, goal or umbrella");
        return false;
    }
    const engine::Vector3 from = umbrella->transform()->position();
    const engine::Vector3 goal = lifter->activeRenderer->transform()->position();
    // Gripped where the umbrella stands, slid up its pole to the goal's height.
    if (!h.drag(harness::Target::On(umbrella, from), engine::Vector3(from.x, goal.y, 0.0f), 0.8f)) return false;
    if (!lifter->isMoveBack) {
        engine::LogError("umbrella solution: let go at the goal's height and the umbrella is not placed");
        return false;
    }
    return true;
}

}  // namespace levels::solutions
