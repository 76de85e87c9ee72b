// Throws each paper ball, the one nearest the bin first, on the high arc that drops it into the
// bin's mouth: a press on the ball and a short swipe along the arc's start (the throw's strength
// is the ball's own); a ball that misses is thrown again from where it lies. The fifth ball in
// the bin completes the level 0.75 s later.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/tap/PaperThrow/PaperInfo.h"
#include "levels/tap/PaperThrow/PaperThrowManager.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

namespace {

using Velmora::Trickset::PaperThrow::PaperInfo;

constexpr float kSwipeLength = 1.5f;    // world units
constexpr float kSwipeSeconds = 0.12f;
constexpr int kTries = 4;               // throws per ball before giving up

/// The launch direction whose high arc at `speed` passes through `target` from `from`; none when
/// the target is out of reach.
bool HighArc(engine::Vector2 from, engine::Vector2 target, float speed, float g, engine::Vector2& direction) {
    const float dx = target.x - from.x, dy = target.y - from.y;
    const float v2 = speed * speed;
    const float root = v2 * v2 - g * (g * dx * dx + 2.0f * dy * v2);
    if (root < 0.0f || std::abs(dx) < 1e-3f) return false;
    const float angle = std::atan2(v2 + std::sqrt(root), g * std::abs(dx));
    direction = engine::Vector2(std::cos(angle) * (dx < 0.0f ? -1.0f : 1.0f), std::sin(angle));
    return true;
}

}  // namespace

bool PaperThrow(harness::Harness& h) {
    using Velmora::Trickset::PaperThrow::PaperThrowManager;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* manager = root ? root->GetComponent<PaperThrowManager>() : nullptr;
    std::vector<engine::Ref<PaperInfo>> balls;
    if (root)
        for (PaperInfo* ball : root->GetComponentsInChildren<PaperInfo>()) balls.emplace_back(ball);
    if (!manager || balls.empty() || !balls.front()->dustbinCollider) {
        engine::LogError("paper solution: no manager, ball or bin mouth on the level");
        return false;
    }
    const engine::Vector2 mouth(balls.front()->dustbinCollider->transform()->position());
    std::sort(balls.begin(), balls.end(), [&](const auto& a, const auto& b) {
        return std::abs(a->transform()->position().x - mouth.x) < std::abs(b->transform()->position().x - mouth.x);
    });
    const float g = -engine::Physics2D::gravity().y;
    harness::CompletionWatch watch(h);
    for (engine::Ref<PaperInfo>& ball : balls) {
        for (int attempt = 0; ball && attempt < kTries; ++attempt) {
            if (!h.AdvanceUntil([&] { return !ball || (ball->enabled() && glm::length(ball->rb->velocity()) < 0.05f); }, 5.0f))
                return false;
            if (!ball) break;
            engine::Vector2 direction;
            const float speed = ball->forceAmount / ball->rb->mass();
            if (!HighArc(engine::Vector2(ball->transform()->position()), mouth, speed, g, direction)) {
                engine::LogError("paper solution: the bin is out of {}'s reach", ball->gameObject()->name);
                return false;
            }
            if (!h.swipe(ball->gameObject(), direction, kSwipeLength, kSwipeSeconds)) return false;
            h.AdvanceUntil([&] { return !ball; }, 4.0f);
        }
        if (ball) {
            engine::LogError("paper solution: {} never went into the bin", ball->gameObject()->name);
            return false;
        }
        if (manager->PaperCounter >= 5) break;
    }
    return watch.Await(2.0f);
}

}  // namespace levels::solutions
