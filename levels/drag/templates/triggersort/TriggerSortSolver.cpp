// The trigger-sort family's solver: drags every loose item onto the holder it belongs on, as a
// player would, waiting for each landing, and checks the family's goal: nothing loose and the
// completion on time after the last landing.
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/drag/templates/triggersort/TriggerSortItem.h"
#include "levels/drag/templates/triggersort/TriggerSortManager.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"

namespace levels::families {

namespace {
constexpr float kDragSeconds = 0.4f;     // slow enough for the overlap pass to see the holder
// Easing out, the finger settles over the holder for a few physics steps before it lets go, as
// a player's does: a rule that acts on staying contacts needs one.
constexpr engine::Ease kDragEase = engine::Ease::OutQuad;
constexpr float kLandingTimeout = 1.5f;  // seconds a holder may take to seat a released item
constexpr int kSlackFrames = 2;          // completion may come this many frames late

/// The completion time of a fresh manager of the same copy, untouched by the level's data.
float CodeCompletionSeconds(const Velmora::Trickset::TriggerSortManager& manager) {
    const engine::ComponentType& type = engine::ComponentRegistry::Of(typeid(manager));
    const std::unique_ptr<engine::Component> fresh = type.create ? type.create() : nullptr;
    const auto* copy = dynamic_cast<const Velmora::Trickset::TriggerSortManager*>(fresh.get());
    return copy ? copy->CompletionSeconds() : manager.CompletionSeconds();
}
}  // namespace

bool TriggerSort(harness::Harness& h) {
    using Velmora::Trickset::TriggerSortManager;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    TriggerSortManager* manager = root ? root->GetComponent<TriggerSortManager>() : nullptr;
    if (!manager) {
        engine::LogError("trigger-sort solver: the level root '{}' has no trigger-sort manager", root ? root->name : "");
        return false;
    }
    const engine::Ref<TriggerSortManager> alive(manager);
    const int goal = manager->GoalCount();
    const harness::CompletionWatch completion(h);
    int releaseFrame = -1;
    for (int placed = 0; placed < goal; ++placed) {
        if (!h.WaitUntilIdle() || !alive) return false;
        const auto pieces = manager->LoosePieces();
        if (pieces.empty()) {
            engine::LogError("trigger-sort solver: {} of {} landings done and no item is left to place", placed, goal);
            return false;
        }
        const TriggerSortManager::Piece piece = pieces.front();
        const std::string item = piece.grip->name, home = piece.home->name;
        const engine::Ref<Velmora::Trickset::TriggerSortItem> sorted(piece.item);
        if (!h.drag(piece.grip, piece.home, kDragSeconds, kDragEase)) return false;
        releaseFrame = h.frame();
        if (!h.AdvanceUntil([&] { return !alive || !sorted || sorted->Done(); }, kLandingTimeout) || !alive) {
            engine::LogError("trigger-sort solver: '{}' dropped on '{}' did not land", item, home);
            return false;
        }
    }
    const float expected = CodeCompletionSeconds(*manager);
    const float frameSeconds = h.config().frameSeconds;
    h.AdvanceUntil([&] { return completion.completed(); }, expected + 1.0f);
    if (!completion.completed()) {
        engine::LogError("trigger-sort solver: no completion {:.2f} s after the last of {} landings", expected, goal);
        return false;
    }
    const float took = static_cast<float>(completion.frame() - releaseFrame) * frameSeconds;
    if (std::fabs(took - expected) > kSlackFrames * frameSeconds) {
        engine::LogError("trigger-sort solver: the completion came {:.3f} s after the last landing, not {:.3f} s", took,
                         expected);
        return false;
    }
    if (alive && !manager->LoosePieces().empty()) {
        engine::LogError("trigger-sort solver: the level completed with {} item(s) still loose",
                         manager->LoosePieces().size());
        return false;
    }
    return true;
}

}  // namespace levels::families
