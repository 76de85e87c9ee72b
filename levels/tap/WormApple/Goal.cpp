// Arrived: the worm at the path's last point, the apple fallen away, the level's camera off and the
// interface canvas drawn through the gameplay camera again.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "levels/tap/WormApple/WormFellowCamera.h"
#include "levels/tap/WormApple/WormMovement.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

bool WormApple(harness::Harness& h) {
    using Velmora::Trickset::WormApple::WormMovement;
    engine::GameObject* root = h.levelRoot();
    const auto* worm = root ? root->GetComponentInChildren<WormMovement>() : nullptr;
    if (!Expect(worm != nullptr && worm->apple && worm->wormCamera, "the level has its worm, apple and camera")) return false;
    return Expect(worm->_isGameOver && worm->_currentWaypointIndex == static_cast<int>(worm->pathPoints.size()) - 1,
                  "the worm reached the last point") &&
           Expect(worm->apple->transform()->position().y < 0.0f, "the apple fell away") &&
           Expect(!worm->wormCamera->gameObject()->activeInHierarchy(), "the level's camera is off") &&
           Expect(h.soundsPlayed("WormMovement") >= 1, "the crawl was heard");
}

}  // namespace levels::goals
