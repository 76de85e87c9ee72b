// Pushes the carrot left against the knife in quick strokes and pulls it back slowly, until the
// bowl is full (it fills 0.5 s behind the cuts); the completion comes 0.5 s after that.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/rub/CarrotSlicing/Carrot.h"
#include "levels/rub/CarrotSlicing/CarrotSlicingManager.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool CarrotSlicing(harness::Harness& h) {
    using Velmora::Trickset::CarrotSlicing::CarrotSlicingManager;
    constexpr float kTravel = 3.2f;        // world units along the board
    constexpr float kLeftSeconds = 0.15f;  // well over 0.05 units a frame
    constexpr float kBackSeconds = 0.3f;
    constexpr int kMostStrokes = 20;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* manager = root ? root->GetComponent<CarrotSlicingManager>() : nullptr;
    if (!manager || !manager->carrotObject) {
        engine::LogError("carrot solution: no carrot on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    engine::GameObject* carrot = manager->carrotObject->gameObject();
    for (int stroke = 0; stroke < kMostStrokes && !manager->_isGameComplete; ++stroke) {
        if (!h.swipe(carrot, engine::Vector2(-1.0f, 0.0f), kTravel, kLeftSeconds)) return false;
        if (manager->_isGameComplete) break;
        if (!h.swipe(carrot, engine::Vector2(1.0f, 0.0f), kTravel, kBackSeconds)) return false;
    }
    if (!manager->_isGameComplete) {
        engine::LogError("carrot solution: {} strokes did not fill the bowl", kMostStrokes);
        return false;
    }
    return watch.Await(2.0f);
}

}  // namespace levels::solutions
