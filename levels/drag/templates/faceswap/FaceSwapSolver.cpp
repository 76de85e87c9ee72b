// The face-swap family's solver: swaps the faces into their own slots as a player would, one
// brisk drag from a face's centre to the seat of the slot it belongs in, waiting for each swap to
// land; each swap must bring at least one more face home, and the completion must come when the
// copy's own code says.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/drag/templates/controller/ControllerSolving.h"
#include "levels/drag/templates/faceswap/FaceSwapController.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"

namespace levels::families {

namespace {
constexpr float kDragSeconds = 0.3f;
constexpr int kMostSwaps = 32;  // n faces need at most n - 1 swaps
}  // namespace

bool FaceSwap(harness::Harness& h) {
    using Velmora::Trickset::ControllerMove;
    using Velmora::Trickset::FaceSwapController;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    FaceSwapController* copy = root ? root->GetComponent<FaceSwapController>() : nullptr;
    if (!copy) {
        engine::LogError("face-swap solver: the level root '{}' has no face-swap controller", root ? root->name : "");
        return false;
    }
    const engine::Ref<FaceSwapController> alive(copy);
    const harness::CompletionWatch completion(h);

    int releaseFrame = -1;
    for (int swaps = 0; !copy->LevelDone() && !copy->RemainingMoves().empty(); ++swaps) {
        if (swaps == kMostSwaps || !h.WaitUntilIdle() || !alive) return false;
        const ControllerMove move = copy->RemainingMoves().front();
        if (!move.piece) return false;
        const std::string face = move.piece->name;
        const int before = copy->CountedPieces();
        // From the face's centre (which must show the face), so it is let go on the seat itself.
        const harness::Target grip = harness::Target::On(move.piece.get(), move.piece->transform()->position());
        if (!h.drag(grip, move.point, kDragSeconds) || !alive) return false;
        releaseFrame = h.frame();
        if (!h.WaitUntilIdle() || !alive) return false;
        if (copy->CountedPieces() <= before) {
            engine::LogError("face-swap solver: the swap of '{}' brought no face home ({} correct before and after)",
                             face, before);
            return false;
        }
    }
    if (!levels::CompletesOnTime(h, completion, releaseFrame, levels::CodeCompletionSeconds(*copy), "face-swap solver"))
        return false;
    if (alive && !copy->RemainingMoves().empty()) {
        engine::LogError("face-swap solver: the level completed with faces still out of place");
        return false;
    }
    return true;
}

}  // namespace levels::families
