// Taps every splinter once, one after another; the completion comes 0.8 s after the last fall
// ends, 0.3 s of stretch and wobble plus the fall after its tap.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/tap/FeetWood/NailRemovalManager.h"
#include "levels/tap/FeetWood/WoodParent.h"
#include "levels/tap/FeetWood/WoodPiece.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool FeetWood(harness::Harness& h) {
    using namespace Velmora::Trickset::FeetWood;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* feet = root ? root->GetComponent<NailRemovalManager>() : nullptr;
    if (!feet || feet->spawnWoodList.empty()) {
        engine::LogError("splinter solution: no splinters on the level");
        return false;
    }
    // The watch exists before the first tap, so the whole run of taps falls within its span.
    harness::CompletionWatch watch(h);
    int lastTap = -1;
    float fall = 0.0f;
    // Only 6 frames are stepped between taps, so the falls overlap. The timing below counts from
    // the last tapped splinter, which ends last when the fall durations are alike.
    for (const auto& wood : feet->spawnWoodList) {
        if (!wood || !wood->woodPiece) continue;
        fall = wood->woodPiece->_fallDuration;
        if (!h.tap(wood->woodPiece->gameObject())) return false;
        lastTap = h.frame() - 1;
        h.Step(6);
    }
    if (!watch.Await(3.0f)) return false;
    // With a fall of 0.8 s this gives 0.3 + 0.8 + 0.8 = 1.9 s, well inside the 3 s wait above.
    const float expected = 0.3f + fall + 0.8f;
    const float seconds = static_cast<float>(watch.frame() - lastTap) * h.config().frameSeconds;
    // The tolerance is counted in frames so that it scales with the frame length: at 0.02 s per
    // frame it is 0.07 s either way.
    if (std::abs(seconds - expected) > 3.5f * h.config().frameSeconds) {
        engine::LogError("splinter solution: the completion came {:.3f} s after the last tap, not {:.3f} s", seconds,
                         expected);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
