// Eaten: every cell's grain is gone, each counted once, and the hen stands still.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "levels/tap/HenFood/HenMover.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

// Compares two separate records of the same meal: the active tagged objects below the root and the
// mover's own counter. The checks are joined by &&, so the first failure ends the evaluation. A
// missing root leaves mover null and stops at the first check, before root is used.
bool HenFood(harness::Harness& h) {
    using Velmora::Trickset::HenFood::Direction;
    using Velmora::Trickset::HenFood::HenMover;
    engine::GameObject* root = h.levelRoot();
    const auto* mover = root ? root->GetComponent<HenMover>() : nullptr;
    if (!Expect(mover != nullptr, "the level has its hen")) return false;
    int left = 0;
    for (const engine::Transform* t : root->GetComponentsInChildren<engine::Transform>())
        left += t->gameObject()->CompareTag("CollisionObject") ? 1 : 0;  // only the active are listed
    // Neither count is enough alone: on 25 cells, a grid laid with 24 grains could be emptied and
    // still show 24 of 25.
    return Expect(left == 0, std::to_string(left) + " grains are left on the grid") &&
           Expect(mover->foodCounter == mover->CellCount(), "every grain counted once (" +
                                                                std::to_string(mover->foodCounter) + " of " +
                                                                std::to_string(mover->CellCount()) + ")") &&
           Expect(mover->swipeDirection == Direction::None, "the hen stands still");
}

}  // namespace levels::goals
