// Broken: the piñata took its hits, each with its sound, split open and let the candies out.
#include "engine/core/GameObject.h"
#include "levels/tap/Pinata/PinataManager.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

bool Pinata(harness::Harness& h) {
    using Velmora::Trickset::Pinata::PinataManager;
    engine::GameObject* root = h.levelRoot();
    const auto* manager = root ? root->GetComponent<PinataManager>() : nullptr;
    if (!Expect(manager != nullptr, "the level has its piñata")) return false;
    return Expect(manager->destroyCounter >= manager->PiantaHealth, "the piñata took every hit it needed") &&
           Expect(manager->rewardCandies && manager->rewardCandies->activeSelf(), "the candies are out") &&
           Expect(h.soundsPlayed("pinataBreak") == 1, "it broke with its crack");
}

}  // namespace levels::goals
