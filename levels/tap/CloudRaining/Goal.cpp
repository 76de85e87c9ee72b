// Rained out: every cloud's dark layer gone, the water at its top and the boat bobbing three
// times as fast as at the start.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenTimeScale.h"
#include "levels/tap/CloudRaining/CloudRainingManager.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

bool CloudRaining(harness::Harness& h) {
    using Velmora::Trickset::CloudRaining::CloudRainingManager;
    engine::GameObject* root = h.levelRoot();
    const auto* level = root ? root->GetComponent<CloudRainingManager>() : nullptr;
    if (!Expect(level != nullptr && level->water, "the level has its clouds and water")) return false;
    bool cleared = true;
    for (const auto& cloud : level->clouds)
        cleared = cleared && cloud && cloud->isCompleted && cloud->darkCloud && cloud->darkCloud->alpha() <= 1e-3f;
    return Expect(cleared, "every cloud's dark layer is gone") &&
           Expect(std::abs(level->water->transform()->position().y - level->_targetWaterLvl) < 1e-3f,
                  "the water stands at its top") &&
           Expect(std::abs(engine::tweens::TimeScaleOf(level->boatFloatTween) - 3.0f) < 1e-3f,
                  "the boat bobs three times as fast");
}

}  // namespace levels::goals
