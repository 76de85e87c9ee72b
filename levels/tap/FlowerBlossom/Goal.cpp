// Blossomed: the flower shows its last picture, the water is wound back and the can stands upright.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/tap/FlowerBlossom/FlowerBloomHandler.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

// The checks run in order: the guard has to come first, because back() on an empty flowerSprites
// would be undefined and the lines after it dereference the flower, water and can.
bool FlowerBlossom(harness::Harness& h) {
    using Velmora::Trickset::FlowerBlossom::FlowerBloomHandler;
    engine::GameObject* root = h.levelRoot();
    const auto* level = root ? root->GetComponent<FlowerBloomHandler>() : nullptr;
    engine::GameObject* can = h.Find("Can");
    if (!Expect(level && level->flowerSprite && level->waterSprite && can && !level->flowerSprites.empty(),
                "the level has its flower, water and can"))
        return false;
    // Euler angles may come back near 360 for an upright can, so remainder folds the tilt to its
    // distance from the nearest full turn: 359.5 becomes -0.5 and passes, 358 becomes -2 and
    // fails.
    const float tilt = can->transform()->eulerAngles().z;
    return Expect(level->flowerSprite->sprite.get() == level->flowerSprites.back().get(), "the flower is open") &&
           Expect(!level->waterSprite->sprite, "the water is wound back") &&
           Expect(std::abs(std::remainder(tilt, 360.0f)) < 1.0f, "the can stands upright");
}

}  // namespace levels::goals
