// Balanced: the hold timer reached its mark, the stack and the chick are back at rest and the
// completion sound played.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "levels/tap/BalancingChick/BalancingChickLevelController.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

bool BalancingChick(harness::Harness& h) {
    using Velmora::Trickset::BalancingChick::BalancingChickLevelController;
    engine::GameObject* root = h.levelRoot();
    const auto* level = root ? root->GetComponentInChildren<BalancingChickLevelController>() : nullptr;
    if (!Expect(level != nullptr, "the level has its stack")) return false;
    constexpr float kRest = 0.5f;  // degrees
    // DeltaAngle compares across the wrap, so 359.8 against 0 counts as 0.2 degrees. Comparing z
    // is enough because the controller tilts both transforms about z alone. A transform that is
    // not set counts as being at rest.
    const bool stackStill = !level->stackRoot ||
                            std::abs(engine::math::DeltaAngle(level->stackRoot->localEulerAngles().z,
                                                              level->stackStartLocalEuler.z)) < kRest;
    const bool chickStill = !level->chickRoot ||
                            std::abs(engine::math::DeltaAngle(level->chickRoot->localEulerAngles().z,
                                                              level->chickStartLocalEuler.z)) < kRest;
    // The timer can still be read here because the controller's Update returns early once complete
    // and no longer drains it. The checks run in order and stop at the first that fails.
    return Expect(level->isComplete && level->holdTime >= level->holdRequired, "the stack was held to its mark") &&
           Expect(stackStill && chickStill, "the stack and the chick are back at rest") &&
           Expect(h.soundsPlayed(level->completeSfxName) == 1, "the completion sound played once");
}

}  // namespace levels::goals
