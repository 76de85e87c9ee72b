// Fed: the frog swallowed three bees, each licked and eaten with its sounds, and its tongue is home.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "levels/tap/FrogAndBees/BeeEatingManager.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

bool FrogAndBees(harness::Harness& h) {
    using Velmora::Trickset::FrogAndBees::BeeEatingManager;
    engine::GameObject* root = h.levelRoot();
    const auto* frog = root ? root->GetComponent<BeeEatingManager>() : nullptr;
    // The frog and its tongue are checked first because the lines below dereference both.
    if (!Expect(frog != nullptr && frog->frogTongue, "the level has its frog and tongue")) return false;
    // The 0.1 limit applied to this offset matches the reach at which StepTongue ends the return
    // trip, so a tongue that stopped just short still passes.
    const engine::Vector3 d = frog->frogTongue->transform()->position() - frog->initialPosition;
    // The sound counts must match exactly, so an extra lick fails as much as a missing one.
    return Expect(frog->counter == BeeEatingManager::kBees, "three bees were eaten") &&
           Expect(h.soundsPlayed("frogLick") == BeeEatingManager::kBees && h.soundsPlayed("frogEat") == BeeEatingManager::kBees,
                  "each bee was licked and eaten with its sounds") &&
           Expect(std::hypot(d.x, d.y) < 0.1f, "the tongue is back in the frog's mouth");
}

}  // namespace levels::goals
