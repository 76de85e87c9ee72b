// The rotate family's solver: turns every part that still takes a turn with one swipe around
// its pivot, the way the part allows, on a circle inside its collider where the player sees it,
// and lets go there; then waits for the snap. Its goal: the completion comes, and every part
// has locked.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "levels/rotate/templates/rotate/SwipePart.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::families {

namespace {

using Velmora::Trickset::Rotate::SwipePart;

constexpr int kMaxRounds = 4;
constexpr float kSecondsPer90 = 0.5f;      // swipe pace
constexpr float kCompletionWait = 4.0f;    // seconds after the last swipe
constexpr float kGripShare = 0.6f;         // of the collider's smaller half-extent

struct Part {
    engine::Ref<engine::Component> component;
    SwipePart* part;
};

std::vector<Part> PartsOf(engine::GameObject* root) {
    std::vector<Part> parts;
    if (!root) return parts;
    for (engine::Component* c : root->GetComponentsInChildren<engine::Component>())
        if (auto* p = dynamic_cast<SwipePart*>(c)) parts.push_back({engine::Ref<engine::Component>(c), p});
    return parts;
}

/// The radius the finger circles at: inside the collider, clear of the dead centre.
float GripRadius(const engine::Component& c, const SwipePart& part) {
    const auto* collider = c.GetComponent<engine::Collider2D>();
    const engine::Vector3 size = collider ? collider->bounds().size() : engine::Vector3(1.0f);
    return std::max(part.DeadRadius() * 2.0f, kGripShare * 0.5f * std::min(size.x, size.y));
}

bool Turn(harness::Harness& h, const Part& p) {
    engine::GameObject* go = p.component->gameObject();
    const float turn = p.part->TurnToGo();
    const float radius = GripRadius(*p.component, *p.part);
    const engine::Vector3 pivot = go->transform()->position();
    const auto* collider = p.component->GetComponent<engine::Collider2D>();
    // Start where the circle lies inside the collider, above the pivot when it does.
    float from = 90.0f;
    for (const float a : {90.0f, 45.0f, 135.0f, 0.0f, 180.0f, 270.0f}) {
        const float r = a * engine::math::Deg2Rad;
        const engine::Vector2 at(pivot.x + std::cos(r) * radius, pivot.y + std::sin(r) * radius);
        if (collider && collider->OverlapPoint(at)) {
            from = a;
            break;
        }
    }
    const float seconds = std::max(0.2f, std::abs(turn) / 90.0f * kSecondsPer90);
    return h.arc(go, radius, from, from + turn, seconds);
}

}  // namespace

bool Rotate(harness::Harness& h) {
    if (!h.WaitForLevelReady()) return false;
    harness::CompletionWatch watch(h);
    for (int round = 0; round < kMaxRounds && !watch.completed(); ++round) {
        bool turned = false;
        for (const Part& p : PartsOf(h.levelRoot())) {
            if (watch.completed()) break;
            if (!p.component || !p.part->TakesTurn()) continue;
            if (!Turn(h, p)) return false;
            turned = true;
            // The snap plays before the next part is touched.
            h.AdvanceUntil([&p] { return !p.component || !p.part->TakesTurn(); }, 1.0f);
        }
        if (!turned) h.Advance(0.25f);
    }
    if (!watch.Await(kCompletionWait)) {
        engine::LogError("rotate solver: the level did not complete after {} rounds of turning", kMaxRounds);
        return false;
    }
    for (const Part& p : PartsOf(h.levelRoot())) {
        if (p.component && p.component->gameObject()->activeInHierarchy() && !p.part->Locked()) {
            engine::LogError("rotate solver: the part '{}' has not locked when the level is done",
                             p.component->gameObject()->name);
            return false;
        }
    }
    return true;
}

}  // namespace levels::families
