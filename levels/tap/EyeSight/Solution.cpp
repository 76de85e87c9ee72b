// Reads which way the green letter points and presses that button, five times, each once the
// answer before has shown; the completion comes 1.7 s after the fifth press.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/tap/EyeSight/DirectionalButtonController.h"
#include "levels/tap/EyeSight/EyeSightManager.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

// Gives five right answers in a row and checks that the completion follows the last one on time; a
// missing chart, letter or button ends it with false.
bool EyeSight(harness::Harness& h) {
    using namespace Velmora::Trickset::EyeSight;
    constexpr int kStreak = 5;
    constexpr float kCompleteDelay = 1.7f;  // the 1 s answer, then 0.7 s
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* chart = root ? root->GetComponentInChildren<EyeSightManager>() : nullptr;
    if (!chart) {
        engine::LogError("eye chart solution: no chart on the level");
        return false;
    }
    // Created before the first press, so it is in place whenever the completion comes.
    harness::CompletionWatch watch(h);
    int lastPress = -1;
    for (int answer = 0; answer < kStreak; ++answer) {
        // Waits for a highlighted letter with no feedback running. The limit of 3 s leaves ample
        // room for the 1 s an answer shows.
        if (!h.AdvanceUntil([chart] { return chart->highlightedW && !chart->_isResolvingSelection; }, 3.0f)) {
            engine::LogError("eye chart solution: no letter waits for answer {}", answer + 1);
            return false;
        }
        const auto* letter = chart->highlightedW->GetComponent<EyeSightItem>();
        DirectionalButtonController* button = nullptr;
        // Finds the button by its direction rather than its place in the list; if two share one,
        // the last is used.
        for (const auto& b : chart->directionalButtons)
            if (b && letter && b->direction == letter->direction) button = b.get();
        if (!button) {
            engine::LogError("eye chart solution: no button answers the letter");
            return false;
        }
        if (!h.tap(button->gameObject())) return false;
        // Takes the press as one frame before the count read after the tap. Overwritten each
        // round, it ends as the fifth press.
        lastPress = h.frame() - 1;
    }
    if (!watch.Await(kCompleteDelay + 1.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - lastPress) * h.config().frameSeconds;
    // Allows 2.5 frames of drift either way, whatever the frame length.
    if (std::abs(seconds - kCompleteDelay) > 2.5f * h.config().frameSeconds) {
        engine::LogError("eye chart solution: the completion came {:.3f} s after the fifth press, not {:.1f} s", seconds,
                         kCompleteDelay);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
