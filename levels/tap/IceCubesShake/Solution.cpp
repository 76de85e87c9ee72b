// Taps the tray whenever it takes a tap again, until every cube has dropped; the level completes
// 2.5 s after the tap that releases the last cube.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/events/GameBase.h"
#include "levels/tap/IceCubesShake/IcecubesHandler.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool IceCubesShake(harness::Harness& h) {
    using namespace Velmora::Trickset::IceCubesShake;
    using Velmora::Trickset::GameBase;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponentInChildren<IcecubesHandler>() : nullptr;
    if (!level || !level->iceCubeHolder) {
        engine::LogError("ice cubes solution: no tray on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    const int cubes = static_cast<int>(level->initialPositions.size());
    // Each slide is 0.1 to 0.3 and a cube drops at 0.5: six taps free the slowest.
    for (int tap = 0; tap < 12 && level->clickCount < cubes; ++tap) {
        if (!h.tapWhen(level->iceCubeHolder.get(), [] { return !GameBase::isInputDisabled; }, 2.0f)) return false;
        h.AdvanceUntil([level, cubes] { return !GameBase::isInputDisabled || level->clickCount == cubes; }, 1.0f);
    }
    if (level->clickCount < cubes) {
        engine::LogError("ice cubes solution: {} of {} cubes dropped after 12 taps", level->clickCount, cubes);
        return false;
    }
    const int released = h.frame();
    if (!watch.Await(4.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - released) * h.config().frameSeconds;
    if (std::abs(seconds - 2.5f) > 3.5f * h.config().frameSeconds) {
        engine::LogError("ice cubes solution: the completion came {:.3f} s after the last release, not 2.5 s",
                         seconds);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
