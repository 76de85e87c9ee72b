// Holds the watering can until the flower is open (the input goes off at the last picture); the
// level completes 1.5 s after the water is wound back, about 1.56 s after that frame.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/events/GameBase.h"
#include "levels/tap/FlowerBlossom/FlowerBloomHandler.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool FlowerBlossom(harness::Harness& h) {
    using Velmora::Trickset::GameBase;
    using Velmora::Trickset::FlowerBlossom::FlowerBloomHandler;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponent<FlowerBloomHandler>() : nullptr;
    engine::GameObject* can = h.Find("Can");
    if (!level || !can || level->flowerSprites.empty()) {
        engine::LogError("flower solution: no can or flower on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    const int stages = static_cast<int>(level->flowerSprites.size());
    const auto open = [level, stages] { return level->counter > stages; };
    if (!h.holdUntil(can, open, 0.75f * static_cast<float>(stages) + 3.0f)) return false;
    const int opened = h.frame() - 1;
    if (!watch.Await(3.0f)) return false;
    // The wind-back shows each start frame for one frame at least: its frames plus two.
    const float expected = 1.5f + static_cast<float>(level->waterComing.size() + 2) * h.config().frameSeconds;
    const float seconds = static_cast<float>(watch.frame() - opened) * h.config().frameSeconds;
    if (std::abs(seconds - expected) > 2.5f * h.config().frameSeconds) {
        engine::LogError("flower solution: the completion came {:.3f} s after the flower opened, not {:.3f} s", seconds,
                         expected);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
