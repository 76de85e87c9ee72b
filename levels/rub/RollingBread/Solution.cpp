// Presses the rolling pin and rolls it up and down over the dough, finger held, until the eighth
// step lets it go; the completion comes 0.6 s after that.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/rub/RollingBread/CrustShapingManager.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool RollingBread(harness::Harness& h) {
    using Velmora::Trickset::RollingBread::CrustShapingManager;
    constexpr float kReach = 2.5f;      // world units either side of the dough's middle
    constexpr float kPerFrame = 0.12f;  // world units the finger moves each frame
    constexpr int kMostFrames = 600;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* manager = root ? root->GetComponent<CrustShapingManager>() : nullptr;
    if (!manager || !manager->rollingPin || !manager->doughRenderer) {
        engine::LogError("rolling bread solution: no pin or dough on the level");
        return false;
    }
    h.Advance(0.6f);  // the pin slides down to the dough first
    harness::CompletionWatch watch(h);
    engine::GameObject* pin = manager->rollingPin.get();
    if (!h.touchDown(0, harness::Target(pin))) return false;
    h.Step();
    const float middle = manager->doughRenderer->transform()->position().y;
    engine::Vector3 finger = pin->transform()->position();
    float step = -kPerFrame;
    for (int frame = 0; frame < kMostFrames && manager->isDragging; ++frame) {
        finger.y += step;
        if (finger.y < middle - kReach || finger.y > middle + kReach) step = -step;
        if (!h.touchMove(0, harness::Target(finger))) return false;
        h.Step();
    }
    if (!h.touchUp(0)) return false;
    h.Step();
    if (manager->counter <= 8) {
        engine::LogError("rolling bread solution: {} frames of rolling flattened the dough {} steps", kMostFrames,
                         manager->counter);
        return false;
    }
    return watch.Await(2.0f);
}

}  // namespace levels::solutions
