// Chips the block from the outside in: each chunk of the outermost layer left, once the tool's
// stroke before has ended; the figure pops out 0.25 s after the last chunk and the completion
// follows its scale-up and the delay.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/tap/TungTungSahur/TungTungSahurLevelController.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool TungTungSahur(harness::Harness& h) {
    using Velmora::Trickset::TungTungSahur::TungTungSahurLevelController;
    constexpr float kRevealAfter = 0.25f;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponent<TungTungSahurLevelController>() : nullptr;
    if (!level || level->woodLayers.empty()) {
        engine::LogError("wood solution: no wood layers on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    int lastTap = -1;
    for (const auto& layer : level->woodLayers)
        for (const auto& chunk : layer.chunks) {
            if (!chunk || chunk->IsRemoved) continue;
            if (!h.tapWhen(chunk->gameObject(), [level] { return !level->toolBusy; }, 3.0f)) return false;
            lastTap = h.frame() - 1;
            if (!chunk->IsRemoved) {
                engine::LogError("wood solution: the tap on {} chipped nothing", chunk->gameObject()->name);
                return false;
            }
        }
    if (!watch.Await(4.0f)) return false;
    const float expected = kRevealAfter + level->revealDuration + level->completeDelay;
    const float seconds = static_cast<float>(watch.frame() - lastTap) * h.config().frameSeconds;
    if (std::abs(seconds - expected) > 4.5f * h.config().frameSeconds) {
        engine::LogError("wood solution: the completion came {:.3f} s after the last tap, not {:.2f} s", seconds,
                         expected);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
