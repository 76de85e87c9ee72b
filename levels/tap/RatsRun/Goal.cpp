// Caught: every rat was caught, showed its dead picture and faded out.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/tap/RatsRun/Rat.h"
#include "levels/tap/RatsRun/RatsRunManager.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

// Passes only if each rat is marked dead and has faded, and the manager's list of live rats is
// empty.
bool RatsRun(harness::Harness& h) {
    using namespace Velmora::Trickset::RatsRun;
    engine::GameObject* root = h.levelRoot();
    const auto* level = root ? root->GetComponentInChildren<RatsRunManager>() : nullptr;
    if (!Expect(level != nullptr, "the level has its rats")) return false;
    int faded = 0, rats = 0;
    // The true takes in inactive objects, so a rat switched off is still counted.
    for (const Rat* rat : root->GetComponentsInChildren<Rat>(true)) {
        ++rats;
        faded += rat->isDead && rat->ratRenderer && rat->ratRenderer->color.a < 0.01f ? 1 : 0;
    }
    // Asking for at least one rat keeps a level without rats from passing as 0 of 0.
    return Expect(rats > 0 && faded == rats && level->aliveRatsList.empty(),
                  "every rat caught and faded (" + std::to_string(faded) + " of " + std::to_string(rats) + ")");
}

}  // namespace levels::goals
