// The level controller family's solver: plays any copy by the drags its controller says finish
// the level, as a player would (one brisk drag each, waiting only for the level to settle), and
// checks the family's goal: each drag counted once, the completion when the copy's own code says,
// nothing left to do.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/events/EventsManager.h"
#include "levels/drag/templates/controller/ControllerCopy.h"
#include "levels/drag/templates/controller/ControllerSolving.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"

namespace levels::families {

namespace {
constexpr float kDragSeconds = 0.3f;  // a quick, deliberate drag
constexpr int kMostDrags = 64;        // a copy that keeps asking for drags is broken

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
        if (copy->CountedPieces() != before + move.counts) {
            engine::LogError("controller solver: the drag of '{}' counted {} piece(s), not {}", piece,
                             copy->CountedPieces() - before, move.counts);
            return false;
        }
    }

    if (!levels::CompletesOnTime(h, completion, releaseFrame, levels::CodeCompletionSeconds(*copy), "controller solver"))
        return false;
    if (alive && !copy->RemainingMoves().empty()) {
        engine::LogError("controller solver: the level completed with drags still to do");
        return false;
    }
    return true;
}

}  // namespace levels::families
