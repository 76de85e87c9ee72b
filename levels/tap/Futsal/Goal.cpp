// Won: eight bounces counted and shown, the ball held still in the air, the goal grown.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/fx/TextMesh.h"
#include "levels/tap/Futsal/BallBounce.h"
#include "levels/tap/Futsal/FutsalManager.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

bool Futsal(harness::Harness& h) {
    using Velmora::Trickset::Futsal::BallBounce;
    using Velmora::Trickset::Futsal::FutsalManager;
    engine::GameObject* root = h.levelRoot();
    // The manager must sit on the root itself, while the ball may be anywhere below it.
    const auto* manager = root ? root->GetComponent<FutsalManager>() : nullptr;
    const auto* ball = root ? root->GetComponentInChildren<BallBounce>() : nullptr;
    // Tests each reference the checks below go through, so a badly built level fails here instead
    // of on a null pointer.
    if (!Expect(manager && ball && ball->_rb && manager->ScoreText && manager->bg, "the level has its ball, score and goal"))
        return false;
    // The counter must be exactly 8, so a ninth landing fails too. Gravity and scale can be
    // compared exactly because the level assigns 0 and 2 directly and does not compute them.
    return Expect(manager->ballCounter == 8, "eight bounces (" + std::to_string(manager->ballCounter) + ")") &&
           Expect(manager->ScoreText->text == "8", "the score reads 8") &&
           Expect(ball->_rb->gravityScale() == 0.0f, "the ball hangs in the air") &&
           Expect(manager->bg->transform()->localScale().x == 2.0f, "the goal is doubled");
}

}  // namespace levels::goals
