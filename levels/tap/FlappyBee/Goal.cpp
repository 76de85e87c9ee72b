// Nested: the bee sits at its place in the nest.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "levels/tap/FlappyBee/FlappyBeeHandler.h"
#include "levels/tap/FlappyBee/PlayerController.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

bool FlappyBee(harness::Harness& h) {
    using Velmora::Trickset::FlappyBee::FlappyBeeHandler;
    constexpr float kNear = 0.1f;  // world units
    engine::GameObject* root = h.levelRoot();
    const auto* handler = root ? root->GetComponent<FlappyBeeHandler>() : nullptr;
    const auto* bee = handler ? handler->beePlayer.get() : nullptr;
    // Checking both first keeps the distance below from going through a null bee or marker.
    if (!Expect(bee != nullptr && bee->beeInsideNest, "the level has its bee and the nest's place for it")) return false;
    // World positions are compared, so the result does not depend on either parent. The bee's move
    // into the nest lasts 1 s and the completion is scheduled for 2.5 s, so the move has time to
    // finish first.
    const float off = glm::distance(bee->transform()->position(), bee->beeInsideNest->transform()->position());
    return Expect(off < kNear, "the bee sits in the nest");
}

}  // namespace levels::goals
