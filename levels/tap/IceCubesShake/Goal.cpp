// Dropped: every cube left the tray, fell into the drink and splashed.
#include <string>

#include "engine/core/GameObject.h"
#include "levels/tap/IceCubesShake/IceCubeInfo.h"
#include "levels/tap/IceCubesShake/IcecubesHandler.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

// Compares two independent records of the same releases. A cube without an IceCubeInfo would leave
// iceCubes but never raise clickCount, so an empty list alone does not prove the goal.
bool IceCubesShake(harness::Harness& h) {
    using namespace Velmora::Trickset::IceCubesShake;
    engine::GameObject* root = h.levelRoot();
    const auto* level = root ? root->GetComponentInChildren<IcecubesHandler>() : nullptr;
    if (!Expect(level != nullptr && !level->initialPositions.empty(), "the level has its ice cubes")) return false;
    // The handler never shrinks initialPositions, so after play it still gives the starting number
    // of cubes.
    const int cubes = static_cast<int>(level->initialPositions.size());
    return Expect(level->iceCubes.empty() && level->clickCount == cubes,
                  "every cube dropped out of the tray (" + std::to_string(level->clickCount) + " of " +
                      std::to_string(cubes) + ")");
}

}  // namespace levels::goals
