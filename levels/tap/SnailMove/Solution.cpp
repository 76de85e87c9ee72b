// Starts the race with a tap on the track, then taps until the player's snail is fast (taps
// help only while its speed is at most 1); the completion comes 1.5 s after it arrives first.
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/events/GameBase.h"
#include "levels/tap/SnailMove/SnailMove.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool SnailMove(harness::Harness& h) {
    using Velmora::Trickset::GameBase;
    using Velmora::Trickset::SnailMove::MoveWithTapSpeed;
    // The game's state is read only once the level is ready, since the racers are looked up under
    // its root right after.
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    MoveWithTapSpeed* player = nullptr;
    // A missing root gives an empty list, so it ends in the same error as a level where no racer
    // has isWin set.
    for (MoveWithTapSpeed* racer : root ? root->GetComponentsInChildren<MoveWithTapSpeed>() : std::vector<MoveWithTapSpeed*>{})
        if (racer->isWin) player = racer;
    if (!player) {
        engine::LogError("snail solution: no player's snail on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    // The first tap must set loopMovement at once, as the taps that follow only add speed.
    if (!h.tap("Track") || !player->loopMovement) {
        engine::LogError("snail solution: the first tap did not start the race");
        return false;
    }
    // Ten more taps at most, so a snail that never gets above speed 1 cannot hold the loop
    // forever.
    for (int tap = 0; tap < 10 && player->moveSpeed <= 1.0f; ++tap)
        if (!h.tap("Track")) return false;
    int arrived = -1;
    if (!h.AdvanceUntil([&] {
            // Only the first frame with input disabled is kept, as the start of the 1.5 s
            // measurement.
            if (GameBase::isInputDisabled && arrived < 0) arrived = h.frame();
            return arrived >= 0;
        }, 20.0f))
        return false;
    if (!watch.Await(2.5f)) {
        engine::LogError("snail solution: no completion after the race ended; did the opponent win?");
        return false;
    }
    const float seconds = static_cast<float>(watch.frame() - arrived) * h.config().frameSeconds;
    // The tolerance is two and a half frames: at 60 frames a second, 92 frames (1.533 s) pass and
    // 93 (1.55 s) fail.
    if (std::abs(seconds - 1.5f) > 2.5f * h.config().frameSeconds) {
        engine::LogError("snail solution: the completion came {:.3f} s after the finish, not 1.5 s", seconds);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
