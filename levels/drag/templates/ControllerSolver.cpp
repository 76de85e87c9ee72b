// The level controller family's solver: plays any copy by the drags its controller says finish
// the level, as a player would (one brisk drag each, waiting only for the level to settle), and
// checks the family's goal: each drag counted once, the completion when the copy's own code says,
// nothing left to do.
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/events/EventsManager.h"
#include "levels/drag/templates/ControllerCopy.h"
#include "levels/drag/templates/ControllerSolving.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"

namespace levels::families {

namespace {
constexpr float kDragSeconds = 0.3f;  // a quick, deliberate drag
constexpr int kSlackFrames = 2;       // completion may come this many frames late
constexpr int kMostDrags = 64;        // a copy that keeps asking for drags is broken

/// The completion time of a newly made controller of the same copy, untouched by level data.
float CodeCompletionSeconds(const Velmora::Trickset::ControllerCopy& copy) {
    const engine::ComponentType& type = engine::ComponentRegistry::Of(typeid(copy));
    const std::unique_ptr<engine::Component> fresh = type.create ? type.create() : nullptr;
    const auto* made = dynamic_cast<const Velmora::Trickset::ControllerCopy*>(fresh.get());
    return made ? made->CompletionSeconds() : copy.CompletionSeconds();
}
}  // namespace

bool Controller(harness::Harness& h) {
    using Velmora::Trickset::ControllerCopy;
    using Velmora::Trickset::ControllerMove;
    using Velmora::Trickset::EventsManager;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    ControllerCopy* copy = root ? root->GetComponent<ControllerCopy>() : nullptr;
    if (!copy) {
        engine::LogError("controller solver: the level root '{}' has no level controller", root ? root->name : "");
        return false;
    }
    const engine::Ref<ControllerCopy> alive(copy);
    const harness::CompletionWatch completion(h);

    int releaseFrame = -1;  // the frame the winning move was counted at
    // A copy may start its win a while after the winning drop: no drag left ends the play.
    for (int drags = 0; !copy->LevelDone() && !copy->RemainingMoves().empty(); ++drags) {
        if (drags == kMostDrags || !SettleController(h, *copy) || !alive) return false;
        const std::vector<ControllerMove> moves = copy->RemainingMoves();
        if (moves.empty() || !moves.front().piece) {
            engine::LogError("controller solver: {} drag(s) done and none is left after settling", drags);
            return false;
        }
        const ControllerMove& move = moves.front();
        const std::string piece = move.piece->name;
        const int before = copy->CountedPieces();
        releaseFrame = PlayControllerMove(h, *copy, move, kDragSeconds);
        if (releaseFrame < 0 || !alive) return false;
        if (copy->CountedPieces() != before + 1) {
            engine::LogError("controller solver: the drag of '{}' counted {} piece(s), not one", piece,
                             copy->CountedPieces() - before);
            return false;
        }
    }

    const float expected = CodeCompletionSeconds(*copy);
    const float frameSeconds = h.config().frameSeconds;
    h.AdvanceUntil([&] { return completion.completed(); }, expected + 1.0f);
    if (!completion.completed()) {
        engine::LogError("controller solver: no completion {:.2f} s after the winning drop", expected);
        return false;
    }
    const float took = static_cast<float>(completion.frame() - releaseFrame) * frameSeconds;
    if (std::fabs(took - expected) > kSlackFrames * frameSeconds) {
        engine::LogError("controller solver: the completion came {:.3f} s after the winning drop, not {:.3f} s", took,
                         expected);
        return false;
    }
    if (alive && !copy->RemainingMoves().empty()) {
        engine::LogError("controller solver: the level completed with drags still to do");
        return false;
    }
    return true;
}

}  // namespace levels::families
