// Pushes the potato down through the cutter in quick strokes and lifts it back slowly, until the
// bowl is full; the completion comes 0.5 s after the last fry.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "levels/rub/PotatoSlicing/PotatoDrag.h"
#include "levels/rub/PotatoSlicing/SlicingManager.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool PotatoSlicing(harness::Harness& h) {
    using Velmora::Trickset::PotatoSlicing::SlicingManager;
    constexpr float kTravel = 3.6f;        // world units, the top of the drag to its bottom
    constexpr float kDownSeconds = 0.15f;  // well over 0.05 units a frame
    constexpr float kUpSeconds = 0.3f;
    constexpr int kMostStrokes = 20;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* manager = root ? root->GetComponent<SlicingManager>() : nullptr;
    if (!manager || !manager->potatoObject) {
        engine::LogError("potato solution: no potato on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    engine::GameObject* potato = manager->potatoObject->gameObject();
    int lastCut = -1;
    for (int stroke = 0; stroke < kMostStrokes && !manager->isGameComplete; ++stroke) {
        if (!h.swipe(potato, engine::Vector2(0.0f, -1.0f), kTravel, kDownSeconds)) return false;
        lastCut = h.frame();
        if (manager->isGameComplete) break;
        if (!h.swipe(potato, engine::Vector2(0.0f, 1.0f), kTravel, kUpSeconds)) return false;
    }
    if (!manager->isGameComplete) {
        engine::LogError("potato solution: {} strokes did not fill the bowl", kMostStrokes);
        return false;
    }
    if (!watch.Await(2.0f)) return false;
    // The last fry falls during the last down stroke, at most its length before its release.
    const float seconds = static_cast<float>(watch.frame() - lastCut) * h.config().frameSeconds;
    if (seconds > 0.5f + 3.0f * h.config().frameSeconds) {
        engine::LogError("potato solution: the completion came {:.3f} s after the last stroke", seconds);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
