// The rotate family's solver: turns every part that still takes a turn with one swipe around
// its pivot, the way the part allows, from where its collider takes the press and the player
// sees it, and lets go there; then waits for the snap. Its goal: the completion comes, and every part
// has locked.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "levels/rotate/templates/rotate/RotateSolving.h"
#include "levels/rotate/templates/rotate/SwipePart.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::families {

namespace {

using Velmora::Trickset::Rotate::SwipePart;

constexpr int kMaxRounds = 4;
constexpr float kCompletionWait = 4.0f;    // seconds after the last swipe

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

}  // namespace

bool Rotate(harness::Harness& h) {
    if (!h.WaitForLevelReady()) return false;
    harness::CompletionWatch watch(h);
    for (int round = 0; round < kMaxRounds && !watch.completed(); ++round) {
        bool turned = false;
        for (const Part& p : PartsOf(h.levelRoot())) {
            if (watch.completed()) break;
            if (!p.component || !p.part->TakesTurn()) continue;
            if (!levels::rotate::TurnPart(h, *p.component, *p.part, p.part->TurnToGo())) return false;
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
