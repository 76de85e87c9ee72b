// Three strokes, one per tool, each over the four stains: the detergent over the dirt spots, the
// brush over the powder heaps, the shower over the foam. The completion comes 1.5 s after the
// phase turns to Complete (the last burst's end).
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/rub/CarpetCleaning/CarpetCleaningManager.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool CarpetCleaning(harness::Harness& h) {
    using namespace Velmora::Trickset::CarpetCleaning;
    constexpr int kStains = 4;
    constexpr int kFramesPerStain = 12;
    constexpr float kPhaseTimeout = 4.0f;  // seconds; the powder animation alone is 2.2 s
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* manager = root ? root->GetComponent<CarpetCleaningManager>() : nullptr;
    if (!manager) {
        engine::LogError("carpet solution: no CarpetCleaningManager on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    const auto stroke = [&](const char* tool, const char* over, CurrentProcess next) {
        std::vector<harness::Target> path{harness::Target(tool)};
        for (int i = 1; i <= kStains; ++i) path.emplace_back(std::string(over) + std::to_string(i));
        if (!h.sweep(path, kFramesPerStain)) return false;
        if (h.AdvanceUntil([&] { return manager->currentProcess == next; }, kPhaseTimeout)) return true;
        engine::LogError("carpet solution: the {} stroke did not end its phase", tool);
        return false;
    };
    if (!stroke("Tools/Detergent", "Dirt/Spot", CurrentProcess::Rubbing)) return false;
    if (!stroke("Tools/Brush", "Stains/Stain", CurrentProcess::Washing)) return false;
    if (!stroke("Tools/Shower", "Stains/Stain", CurrentProcess::Complete)) return false;
    const int done = h.frame();
    if (!watch.Await(3.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - done) * h.config().frameSeconds;
    if (seconds < 1.5f - 2.5f * h.config().frameSeconds || seconds > 1.5f + 2.5f * h.config().frameSeconds) {
        engine::LogError("carpet solution: the completion came {:.3f} s after the last burst, not 1.5 s", seconds);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
