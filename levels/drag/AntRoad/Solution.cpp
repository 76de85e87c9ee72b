// Carries the ant up the road one row of walkers at a time: it waits below each row until both
// feet of its walker are out of the way (moving off, or far enough to arrive only after it has
// crossed), then crosses briskly, and lets go past the goal line.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/drag/AntRoad/AntRoadLevelController.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

namespace {
using Velmora::Trickset::AntRoad::AntRoadWalker;
constexpr float kWaitBelow = 1.0f;     // world units below a row the ant waits
constexpr float kCrossSeconds = 0.2f;  // to cross two units
constexpr float kClearX = 0.9f;        // a foot this far aside cannot reach the ant

bool Clear(const AntRoadWalker& w, float antX) {
    const float dir = static_cast<float>(static_cast<int>(w.direction));
    for (const auto& foot : {w.footColliderA, w.footColliderB}) {
        if (!foot) continue;
        const float dx = foot->position().x - antX;
        const bool leaving = dx * dir > 0.0f;
        const float need = leaving ? kClearX : kClearX + w.speed * (kCrossSeconds + 0.15f);
        if (std::fabs(dx) < need) return false;
    }
    return true;
}
}  // namespace

bool AntRoad(harness::Harness& h) {
    using Velmora::Trickset::AntRoad::AntRoadLevelController;
    if (!h.WaitForLevelReady()) return false;
    auto* road = h.levelRoot() ? h.levelRoot()->GetComponent<AntRoadLevelController>() : nullptr;
    if (!road || !road->antRoot) {
        engine::LogError("ant road solution: no controller with an ant on the level");
        return false;
    }
    harness::CompletionWatch completion(h);
    engine::Vector3 at = road->antRoot->position();
    // The finger goes down on the ant, where a player sees it; the walk is a path of points.
    if (!h.touchDown(0, harness::Target::On(road->antRoot->gameObject(), at))) return false;
    h.Step();
    const auto carry = [&](float y, float seconds) {
        const engine::Vector3 from = at, to(at.x, y, at.z);
        const int frames = std::max(1, static_cast<int>(std::ceil(seconds / h.config().frameSeconds)));
        for (int k = 1; k <= frames; ++k) {
            if (!h.touchMove(0, from + (to - from) * (static_cast<float>(k) / static_cast<float>(frames)))) return false;
            h.Step();
        }
        at = to;
        return true;
    };
    std::vector<const AntRoadWalker*> rows;
    for (const AntRoadWalker& w : road->walkers)
        if (w.root) rows.push_back(&w);
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->root->position().y < b->root->position().y; });
    for (const AntRoadWalker* w : rows) {
        const float y = w->root->position().y;
        if (!carry(y - kWaitBelow, kCrossSeconds)) return false;
        if (!h.AdvanceUntil([&] { return Clear(*w, at.x); }, 8.0f)) {
            engine::LogError("ant road solution: the walkers at y {:.1f} never left a gap", y);
            return false;
        }
        if (!carry(y + kWaitBelow, kCrossSeconds)) return false;
        if (road->isStunned) {
            engine::LogError("ant road solution: a foot caught the ant crossing at y {:.1f}", y);
            return false;
        }
    }
    if (!carry(road->goalY + 0.1f, kCrossSeconds)) return false;
    if (!h.touchUp(0)) return false;
    h.Step();
    return completion.Await(road->completeDelay + 1.0f);
}

}  // namespace levels::solutions
