// The canvas-drag family's solver: drags every piece still to go onto the place it belongs on, as
// a player would, waiting for each landing, and checks the family's goal: nothing left to place
// and the completion on time after the last piece is counted.
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/drag/templates/canvasdrag/CanvasDragLevel.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"

namespace levels::families {

namespace {
constexpr float kDragSeconds = 0.4f;  // long enough for the overlap pass to see the place
// Easing out, the finger settles over the place for a few physics steps before it lets go.
constexpr engine::Ease kDragEase = engine::Ease::OutQuad;
constexpr float kLandingTimeout = 2.0f;  // seconds a piece may take to land and be counted
constexpr int kSlackFrames = 2;          // completion may come this many frames late
}  // namespace

bool CanvasDrag(harness::Harness& h) {
    using Velmora::Trickset::CanvasDragLevel;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    CanvasDragLevel* level = root ? root->GetComponent<CanvasDragLevel>() : nullptr;
    if (!level) {
        engine::LogError("canvas-drag solver: the level root '{}' has no canvas-drag manager", root ? root->name : "");
        return false;
    }
    const engine::Ref<CanvasDragLevel> alive(level);
    const harness::CompletionWatch completion(h);
    const size_t goal = level->RemainingMoves().size();
    int countedFrame = -1;
    for (size_t placed = 0; placed < goal; ++placed) {
        if (!h.WaitUntilIdle() || !alive) return false;
        const auto moves = level->RemainingMoves();
        if (moves.empty()) {
            engine::LogError("canvas-drag solver: {} of {} pieces placed and none is left to place", placed, goal);
            return false;
        }
        const auto move = moves.front();
        if (!move.piece || !move.place) {
            engine::LogError("canvas-drag solver: a piece still to go has no piece or place object");
            return false;
        }
        const std::string piece = move.piece->name, place = move.place->name;
        const size_t before = moves.size();
        if (!h.drag(move.piece.get(), move.place.get(), kDragSeconds, kDragEase)) return false;
        if (!h.AdvanceUntil([&] { return !alive || level->RemainingMoves().size() < before; }, kLandingTimeout) ||
            !alive) {
            engine::LogError("canvas-drag solver: '{}' dropped on '{}' was not counted", piece, place);
            return false;
        }
        countedFrame = h.frame();
    }
    if (!level->LevelWon()) {
        engine::LogError("canvas-drag solver: every piece is placed and the level is not won");
        return false;
    }
    const float expected = level->CompletionSeconds();
    const float frameSeconds = h.config().frameSeconds;
    h.AdvanceUntil([&] { return completion.completed(); }, expected + 1.0f);
    if (!completion.completed()) {
        engine::LogError("canvas-drag solver: no completion {:.2f} s after the last of {} pieces", expected, goal);
        return false;
    }
    const float took = static_cast<float>(completion.frame() - countedFrame) * frameSeconds;
    if (std::fabs(took - expected) > kSlackFrames * frameSeconds) {
        engine::LogError("canvas-drag solver: the completion came {:.3f} s after the last piece was counted, not {:.3f} s",
                         took, expected);
        return false;
    }
    return true;
}

}  // namespace levels::families
