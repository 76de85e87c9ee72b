// Taps the basket each time a character has arrived and holds out its hands; after the last serve
// lands the buttons hide 0.2 s later and the level completes 1.5 s after that.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/tap/SootCandies/CandyInfo.h"
#include "levels/tap/SootCandies/FoodSupplyHandler.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool SootCandies(harness::Harness& h) {
    using namespace Velmora::Trickset::SootCandies;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponentInChildren<FoodSupplyHandler>() : nullptr;
    if (!level || !level->foodBasket) {
        engine::LogError("soot candies solution: no basket on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    const int characters = static_cast<int>(level->allCandyInfos.size());
    const auto ready = [level] { return level->currentCandy && level->currentCandy->isAcceptingCandy; };
    for (int served = 0; served < characters; ++served) {
        if (!h.tapWhen(level->foodBasket.get(), ready, 4.0f)) return false;
        h.Step();
        if (ready()) {
            engine::LogError("soot candies solution: the tap on the basket served nothing");
            return false;
        }
    }
    // The last serve lands 0.5 s after its tap; the 0.2 s wait and the 1.5 s follow.
    if (!h.AdvanceUntil([level] { return !level->currentCandy; }, 2.0f)) return false;
    const int landed = h.frame();
    if (!watch.Await(3.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - landed) * h.config().frameSeconds;
    if (std::abs(seconds - 1.7f) > 3.5f * h.config().frameSeconds) {
        engine::LogError("soot candies solution: the completion came {:.3f} s after the last landing, not 1.7 s",
                         seconds);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
