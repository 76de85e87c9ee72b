// Served: every character came in and left with its sweets, and the basket gave two of each kind
// to each of them.
#include <string>

#include "engine/core/GameObject.h"
#include "levels/tap/SootCandies/CandyInfo.h"
#include "levels/tap/SootCandies/FoodInfo.h"
#include "levels/tap/SootCandies/FoodSupplyHandler.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

bool SootCandies(harness::Harness& h) {
    using namespace Velmora::Trickset::SootCandies;
    engine::GameObject* root = h.levelRoot();
    const auto* level = root ? root->GetComponentInChildren<FoodSupplyHandler>() : nullptr;
    if (!Expect(level != nullptr && !level->allCandyInfos.empty(), "the level has its characters")) return false;
    if (!Expect(level->candyCounter == static_cast<int>(level->allCandyInfos.size()),
                "every character was called in (" + std::to_string(level->candyCounter) + ")"))
        return false;
    for (const auto& c : level->allCandyInfos) {
        const int held = static_cast<int>(c->gameObject()->GetComponentsInChildren<FoodInfo>(true).size());
        if (!Expect(held == 8, c->gameObject()->name + " holds its eight sweets (" + std::to_string(held) + ")"))
            return false;
    }
    return true;
}

}  // namespace levels::goals
