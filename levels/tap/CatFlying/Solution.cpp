// Pops the seven balloons one by one where the level's own camera shows them (the view rides
// along with the flight, so they hold still on the screen); the seventh cuts the string, the cat
// sinks to the ground, and the level completes 2 s after the landing.
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "levels/tap/CatFlying/CatFlyManager.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool CatFlying(harness::Harness& h) {
    using Velmora::Trickset::CatFlying::CatFlyManager;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponentInChildren<CatFlyManager>() : nullptr;
    if (!level || !level->mainCamera || !level->moveUp) {
        engine::LogError("cat solution: no flight on the level");
        return false;
    }
    std::vector<engine::Ref<engine::GameObject>> balloons;
    for (engine::Collider2D* c : level->moveUp->gameObject()->GetComponentsInChildren<engine::Collider2D>())
        balloons.emplace_back(c->gameObject());
    if (balloons.size() < CatFlyManager::kLandingPops) {
        engine::LogError("cat solution: {} balloons, fewer than the {} pops that land the cat", balloons.size(),
                         CatFlyManager::kLandingPops);
        return false;
    }
    harness::CompletionWatch watch(h);
    for (int i = 0; i < CatFlyManager::kLandingPops; ++i) {
        const int before = level->counter;
        if (!h.tap(balloons[static_cast<size_t>(i)].get())) return false;
        if (level->counter != before + 1) {
            engine::LogError("cat solution: the tap on {} popped nothing", balloons[static_cast<size_t>(i)]->name);
            return false;
        }
    }
    engine::GameObject* view = level->mainCamera->gameObject();
    if (!h.AdvanceUntil([view] { return !view->activeSelf(); }, 20.0f)) {
        engine::LogError("cat solution: the cat never landed");
        return false;
    }
    const int landed = h.frame();
    if (!watch.Await(3.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - landed) * h.config().frameSeconds;
    if (std::abs(seconds - 2.0f) > 2.5f * h.config().frameSeconds) {
        engine::LogError("cat solution: the completion came {:.3f} s after the landing, not 2 s", seconds);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
