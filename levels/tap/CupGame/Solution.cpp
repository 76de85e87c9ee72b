// The shell game played by eye: watches the ball go under a cup in the intro (the cup nearest
// the ball as it vanishes), follows that cup through the shuffle, and taps it once the cups take
// taps again. The completion comes 0.9 s after the lift shows the ball.
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/tap/CupGame/CupGameLevelController.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool CupGame(harness::Harness& h) {
    using Velmora::Trickset::CupGame::CupEntry;
    using Velmora::Trickset::CupGame::CupGameLevelController;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponent<CupGameLevelController>() : nullptr;
    if (!level || !level->ballRoot || !level->ballRenderer || level->cups.empty()) {
        engine::LogError("cup solution: the level has no controller, ball or cups");
        return false;
    }
    // The ball is seen until it is set down under its cup.
    if (!h.AdvanceUntil([&] { return !level->ballRenderer->enabled(); }, 5.0f)) return false;
    const engine::Vector3 ball = level->ballRoot->position();
    engine::GameObject* watched = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (const CupEntry& cup : level->cups) {
        if (!cup.root) continue;
        const float d = glm::distance(engine::Vector2(cup.root->position()), engine::Vector2(ball));
        if (d < nearest) {
            nearest = d;
            watched = cup.root->gameObject();
        }
    }
    if (!watched) return false;
    harness::CompletionWatch watch(h);
    if (!h.tapWhen(watched, [&] { return level->inputEnabled && !level->isAnimating; }, 10.0f)) return false;
    return watch.Await(3.0f);
}

}  // namespace levels::solutions
