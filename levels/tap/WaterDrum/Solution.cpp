// Presses every hole once; the completion comes 0.5 s after the press on the last.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/tap/WaterDrum/WaterDrum.h"
#include "tools/harness/CompletionTiming.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

// Works on a copy of the hole list and stops at the first press that fails. The empty list is
// refused beforehand, so lastPress always holds a real frame when the timing is checked.
bool WaterDrum(harness::Harness& h) {
    using Velmora::Trickset::WaterDrum::WaterDrumManager;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* drum = root ? root->GetComponent<WaterDrumManager>() : nullptr;
    if (!drum || drum->spawnedHoles.empty()) {
        engine::LogError("drum solution: no manager or holes on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    int lastPress = -1;
    const auto holes = drum->spawnedHoles;
    for (const auto& hole : holes) {
        if (!hole || !h.press(hole->gameObject())) return false;
        // Taken before the release and the 0.2 s pause, because the 0.5 s are measured from the
        // press itself.
        lastPress = h.frame();
        h.release();
        h.Advance(0.2f);
    }
    // About 0.3 s of the delay remain after the loop's last pause, so 1.5 s leaves ample room; the
    // exact moment is judged by the next call.
    if (!watch.Await(1.5f)) return false;
    return harness::CompletedAfter(h, watch, lastPress, 0.5f, "drum solution", "the last press");
}

}  // namespace levels::solutions
