// Drops each capybara into its own cup, waiting for each jump to end.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/drag/CupSize/CupSizeHandler.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool CupSize(harness::Harness& h) {
    using Velmora::Trickset::CupSize::CupSizeHandler;
    // Waits for the level before looking up the handler on its root.
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* handler = root ? root->GetComponent<CupSizeHandler>() : nullptr;
    if (!handler) {
        engine::LogError("cup solution: no handler on the level");
        return false;
    }
    for (const auto& entry : handler->capybaras) {
        // Entries without an object to move or a target can't be dragged, so they are passed over.
        if (!entry || !entry->movableTransform || !entry->correctTarget) continue;
        if (!h.drag(entry->movableTransform->gameObject()->name, entry->correctTarget->gameObject(), 0.5f))
            return false;
        // The flag drops when the snap or return tween completes, so the next drag starts with
        // nothing in motion. More than 2 s counts as failure.
        if (!h.AdvanceUntil([handler] { return !handler->isResolvingDrop; }, 2.0f)) return false;
    }
    // The handler's own verdict decides, not the number of drags made.
    return handler->levelCompleted;
}

}  // namespace levels::solutions
