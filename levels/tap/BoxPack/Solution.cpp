// Folds the flaps numbered 1 and 2, then the other two; the completion comes 2.6 s after the
// fourth fold.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/tap/BoxPack/BoxPackManager.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool BoxPack(harness::Harness& h) {
    using Velmora::Trickset::BoxPack::BoxClicker;
    using Velmora::Trickset::BoxPack::BoxPackManager;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* box = root ? root->GetComponent<BoxPackManager>() : nullptr;
    if (!box) {
        engine::LogError("box solution: no box manager on the level");
        return false;
    }
    std::vector<BoxClicker*> flaps;
    for (const auto& f : box->boxPacking)
        if (f) flaps.push_back(f.get());
    std::stable_sort(flaps.begin(), flaps.end(), [](auto* a, auto* b) { return a->boxClickID < b->boxClickID; });
    harness::CompletionWatch watch(h);
    for (BoxClicker* flap : flaps) {
        // Its pivot is the fold edge: touch the middle of the flap, which must show it.
        if (!h.tap(harness::Target::On(flap->gameObject(), flap->Centre()))) return false;
        if (!flap->alreadyClicked) {
            engine::LogError("box solution: the tap on flap {} did not fold it", flap->boxClickID);
            return false;
        }
        h.Step(2);
    }
    const int lastFold = h.frame() - 2;
    if (!watch.Await(3.5f)) return false;
    const float seconds = static_cast<float>(watch.frame() - lastFold) * h.config().frameSeconds;
    if (std::abs(seconds - 2.6f) > 4.0f * h.config().frameSeconds) {
        engine::LogError("box solution: the completion came {:.3f} s after the fourth fold, not 2.6 s", seconds);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
