// Stacks the capybaras bottom to top, each onto its own spot once the one before has settled.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/drag/CapybaraTower/CapybaraHandler.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

// Follows the handler's list order, because a capybara dropped before its predecessors are placed
// is sent home. The first drag or wait that fails ends the run.
bool CapybaraTower(harness::Harness& h) {
    using Velmora::Trickset::CapybaraTower::CapybaraHandler;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* handler = root ? root->GetComponent<CapybaraHandler>() : nullptr;
    if (!handler) {
        engine::LogError("capybara solution: no handler on the level");
        return false;
    }
    for (const auto& entry : handler->capybaras) {
        if (!entry || !entry->movableTransform || !entry->correctTarget) continue;
        if (!h.drag(entry->movableTransform->gameObject()->name, entry->correctTarget->gameObject()->name, 0.5f))
            return false;
        // A capybara counts as placed only when its snap ends, so the next drag has to wait for
        // the lock. The callback that lowers it also runs the finish check, before levelCompleted
        // is read below.
        if (!h.AdvanceUntil([handler] { return !handler->isResolvingDrop; }, 2.0f)) return false;
    }
    return handler->levelCompleted;
}

}  // namespace levels::solutions
