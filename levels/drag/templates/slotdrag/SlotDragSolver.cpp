// The slot-drag family's solver: plays any copy whose pieces each go to the slot the manager
// names, as a player would (one brisk drag per piece, waiting only for the landing to settle),
// and checks the family's goal state: every counted piece placed and the completion on time.
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "framework/events/EventsManager.h"
#include "levels/drag/templates/slotdrag/SlotDragManager.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"

namespace levels::families {

namespace {
constexpr float kDragSeconds = 0.3f;  // a quick, deliberate drag
constexpr int kSlackFrames = 2;       // completion may come this many frames late
constexpr float kOnSlot = 0.01f;      // world units: a landed piece is this close to its slot

/// The completion time of a newly made manager of the same copy: its options row and tuning
/// defaults, untouched by the level object's data.
float CodeCompletionSeconds(const Velmora::Trickset::SlotDragManager& manager) {
    const engine::ComponentType& type = engine::ComponentRegistry::Of(typeid(manager));
    const std::unique_ptr<engine::Component> fresh = type.create ? type.create() : nullptr;
    const auto* copy = dynamic_cast<const Velmora::Trickset::SlotDragManager*>(fresh.get());
    return copy ? copy->CompletionSeconds() : manager.CompletionSeconds();
}
}  // namespace

bool SlotDrag(harness::Harness& h) {
    using Velmora::Trickset::EventsManager;
    using Velmora::Trickset::SlotDragManager;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    SlotDragManager* manager = root ? root->GetComponent<SlotDragManager>() : nullptr;
    if (!manager) {
        engine::LogError("slot-drag solver: the level root '{}' has no slot-drag manager", root ? root->name : "");
        return false;
    }
    const engine::Ref<SlotDragManager> alive(manager);
    const int goal = manager->GoalCount();
    const harness::CompletionWatch completion(h);

    std::vector<std::pair<engine::Ref<engine::GameObject>, engine::Ref<engine::GameObject>>> landed;
    int releaseFrame = -1;
    for (int placed = 0; placed < goal; ++placed) {
        // A landing that ends while the next piece is held clears that piece's slot: wait it out.
        if (!h.WaitUntilIdle() || !alive) return false;
        const std::vector<SlotDragManager::Piece> pieces = manager->LoosePieces();
        if (pieces.empty()) {
            engine::LogError("slot-drag solver: {} of {} landings done and no piece is left to place", placed, goal);
            return false;
        }
        const SlotDragManager::Piece piece = pieces.front();
        const std::string item = piece.item->name, slot = piece.slot->name;
        const int before = manager->counter;
        if (!h.drag(piece.item, piece.slot, kDragSeconds)) return false;
        landed.emplace_back(piece.item, piece.slot);
        releaseFrame = h.frame();
        if (!alive || manager->counter != before + 1) {
            engine::LogError("slot-drag solver: '{}' dropped on its slot '{}' did not land", item, slot);
            return false;
        }
    }

    // The goal: completion when the copy's own code says (a fresh copy, before any level data
    // retuned it), with nothing the player still has to place.
    const float expected = CodeCompletionSeconds(*manager) + manager->DataSequenceSeconds();
    const float frameSeconds = h.config().frameSeconds;
    h.AdvanceUntil([&] { return completion.completed(); }, expected + 1.0f);
    if (!completion.completed()) {
        engine::LogError("slot-drag solver: no completion {:.2f} s after the last of {} landings", expected, goal);
        return false;
    }
    const float took = static_cast<float>(completion.frame() - releaseFrame) * frameSeconds;
    if (std::fabs(took - expected) > kSlackFrames * frameSeconds) {
        engine::LogError("slot-drag solver: the completion came {:.3f} s after the last landing, not {:.3f} s", took,
                         expected);
        return false;
    }
    if (alive) {
        if (const size_t loose = manager->LoosePieces().size()) {
            engine::LogError("slot-drag solver: the level completed with {} piece(s) still loose", loose);
            return false;
        }
    }
    // Each landed piece lies on its slot and can no longer be picked.
    bool settled = true;
    for (const auto& [item, slot] : landed) {
        if (!item || !slot) continue;  // a copy may swap a landed piece for its finished picture
        const engine::Vector3 a = item->transform()->position(), b = slot->transform()->position();
        if (std::hypot(a.x - b.x, a.y - b.y) > kOnSlot || item->GetComponent<engine::Collider2D>()) {
            engine::LogError("slot-drag solver: '{}' did not end on its slot '{}' without its collider", item->name,
                             slot->name);
            settled = false;
        }
    }
    return settled;
}

}  // namespace levels::families
