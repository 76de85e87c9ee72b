// Peels both batches: once a batch's shrimps stand at their places, presses every shell piece
// of each (a head twice), each once no piece is in flight; the completion comes 2.3 s after the
// last piece's 0.5 s flight.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "levels/tap/ShrimpCleaning/Shell.h"
#include "levels/tap/ShrimpCleaning/Shrimp.h"
#include "levels/tap/ShrimpCleaning/ShrimpCleaningManager.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool ShrimpCleaning(harness::Harness& h) {
    using namespace Velmora::Trickset::ShrimpCleaning;
    constexpr float kLastTapToComplete = 0.5f + 2.3f;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponent<ShrimpCleaningManager>() : nullptr;
    if (!level || level->finalMovePoints.empty()) {
        engine::LogError("shrimp solution: no shrimp places on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    int lastTap = -1;
    for (int batch = 0; batch < level->_maxCycles; ++batch) {
        // The batch slides in to its places (the next one a second after the last left).
        auto inPlace = [level, batch] {
            if (level->_numberOfCycles != batch || level->_spawnedShrimps.empty()) return false;
            for (size_t i = 0; i < level->_spawnedShrimps.size(); ++i) {
                const auto& s = level->_spawnedShrimps[i];
                if (!s || s->transform()->position() != level->finalMovePoints[i]->position()) return false;
            }
            return true;
        };
        if (!h.AdvanceUntil(inPlace, 3.0f)) {
            engine::LogError("shrimp solution: batch {} never stood in place", batch + 1);
            return false;
        }
        const std::vector<engine::Ref<Shrimp>> shrimps = level->_spawnedShrimps;
        for (const auto& shrimp : shrimps)
            for (const auto& shell : shrimp->_shells) {
                const int presses = shell->shellType == ShellType::Head ? 2 : 1;
                for (int p = 0; p < presses; ++p) {
                    // Wait out the shrimp's shake and the head's nudge, so the piece is pressed where it rests,
                    // and every flight of the batch: a flying piece keeps its collider and takes a press
                    // meant for what it passes over.
                    auto resting = [&shrimps, shrimp, shell] {
                        return !engine::tweens::IsTweening(shrimp->transform()) &&
                               !engine::tweens::IsTweening(shell->transform()) &&
                               std::ranges::none_of(shrimps, [](const auto& s) { return s && s->AnyShellInFlight(); });
                    };
                    if (!h.tapWhen(shell->gameObject(), resting, 2.0f)) return false;
                    lastTap = h.frame() - 1;
                }
                if (!shell->IsLeaving()) {
                    engine::LogError("shrimp solution: {} did not come off", shell->gameObject()->name);
                    return false;
                }
            }
    }
    if (!watch.Await(5.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - lastTap) * h.config().frameSeconds;
    if (std::abs(seconds - kLastTapToComplete) > 4.5f * h.config().frameSeconds) {
        engine::LogError("shrimp solution: the completion came {:.3f} s after the last press, not {:.1f} s", seconds,
                         kLastTapToComplete);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
