// Taps the sleeper until it wakes; the completion comes 1 s after the waking tap.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "levels/tap/ExamDay/ExamDayLevelController.h"
#include "tools/harness/CompletionTiming.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool ExamDay(harness::Harness& h) {
    using Velmora::Trickset::ExamDay::ExamDayLevelController;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponent<ExamDayLevelController>() : nullptr;
    // Checked after the ready wait, because an empty characterRoot may be filled in by the
    // controller itself from the level's children.
    if (!level || !level->characterRoot) {
        engine::LogError("exam solution: no controller or sleeper on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    int lastPress = -1;
    // Ten taps are a cap, so a sleeper that never wakes ends the loop. With the default
    // hitsRequired of 3, it stops after the third.
    for (int tap = 0; tap < 10 && !level->isComplete; ++tap) {
        if (!h.press(level->characterRoot->gameObject())) return false;
        // Read before the release and the 0.4 s pause, so neither counts in the delay measured
        // from the waking tap.
        lastPress = h.frame();
        h.release();
        h.Advance(0.4f);
    }
    if (!level->isComplete || !watch.Await(2.0f)) return false;
    // With the default 0.5 s reaction and 1.0 s delay, 1.0 s is expected.
    const float expected = std::max(level->wakeReactionDuration, level->completeDelay);
    return harness::CompletedAfter(h, watch, lastPress, expected, "exam solution", "the waking tap");
}

}  // namespace levels::solutions
