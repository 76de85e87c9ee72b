// Flown: the hair reached its top speed, the girl rose off the stage and her shadow is gone.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "levels/tap/RockStar/GirlRockstar.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

bool RockStar(harness::Harness& h) {
    engine::GameObject* root = h.levelRoot();
    const auto* girl = root ? root->GetComponent<GirlRockstar>() : nullptr;
    if (!Expect(girl && girl->girlTarget && girl->girlTargetShadow, "the level has its girl and her shadow")) return false;
    return Expect(girl->movingUp && girl->hairRotationSpeed >= GirlRockstar::kFlyAtSpeed,
                  "the hair reached its top speed (" + std::to_string(girl->hairRotationSpeed) + ")") &&
           Expect(girl->girlTarget->localPosition().y > 8.0f, "the girl flew up") &&
           Expect(girl->girlTargetShadow->localScale().x < 0.05f, "her shadow is gone");
}

}  // namespace levels::goals
