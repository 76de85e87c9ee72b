// Caught: four worms lie dead out of their holes, each catch with its sound.
#include "engine/core/GameObject.h"
#include "levels/tap/AppleWorm/WormHandler.h"
#include "levels/tap/AppleWorm/WormManager.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

// Reads the worms' own state rather than the manager's counter, so a catch that left no visible
// dead worm fails.
bool AppleWorm(harness::Harness& h) {
    using namespace Velmora::Trickset::AppleWorm;
    engine::GameObject* root = h.levelRoot();
    const auto* manager = root ? root->GetComponent<WormManager>() : nullptr;
    if (!Expect(manager != nullptr, "the level has its worm manager")) return false;
    int caught = 0;
    // The whole && chain is the condition of the ?:, so an empty reference adds 0. activeSelf
    // matters because a worm that finishes its peek uncaught switches itself off.
    for (const engine::Ref<WormHandler>& worm : manager->handlers)
        caught += worm && worm->wormState == wormState::occupied && worm->gameObject()->activeSelf() ? 1 : 0;
    return Expect(caught == WormManager::kCatches, "four worms lie caught on the apple") &&
           Expect(h.soundsPlayed("insectcaught") == WormManager::kCatches, "each catch was heard once");
}

}  // namespace levels::goals
