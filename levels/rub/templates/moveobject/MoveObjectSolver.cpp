// The move-object family's solver: asks the level's controller for the drag a player would make
// next (press the tool, carry it over the objects meant) and plays it through the pointer until
// the controller needs none; then waits for the completion request.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/rub/templates/moveobject/MovePlan.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::families {

namespace {

using Velmora::Trickset::MoveObject::Move;
using Velmora::Trickset::MoveObject::MovePlan;

constexpr int kMaxMoves = 20;
constexpr float kCompletionWait = 5.0f;  // seconds after the last drag
constexpr float kBetweenMoves = 0.75f;   // seconds: the tool settles home, what it touched settles

MovePlan* PlanOf(engine::GameObject* root) {
    if (!root) return nullptr;
    for (engine::Component* c : root->GetComponentsInChildren<engine::Component>())
        if (auto* p = dynamic_cast<MovePlan*>(c)) return p;
    return nullptr;
}

bool Play(harness::Harness& h, const Move& m) {
    if (!m.tool) {
        engine::LogError("move-object solver: a drag names no tool that is still there");
        return false;
    }
    std::vector<harness::Target> targets{harness::Target(m.tool.get())};
    for (const auto& t : m.over)
        if (t) targets.emplace_back(t.get());
    if (targets.size() < 2) {
        engine::LogError("move-object solver: a drag names nothing to carry the tool over");
        return false;
    }
    return h.sweep(targets, m.framesPerTarget);
}

}  // namespace

bool MoveObject(harness::Harness& h) {
    if (!h.WaitForLevelReady()) return false;
    if (!PlanOf(h.levelRoot())) {
        engine::LogError("move-object solver: the level has no controller that plans its drags");
        return false;
    }
    harness::CompletionWatch watch(h);
    int moves = 0;
    // The plan is looked up again after each wait: a completed level may be gone by then.
    for (; moves < kMaxMoves && !watch.completed(); ++moves) {
        const MovePlan* plan = PlanOf(h.levelRoot());
        if (!plan || plan->Completed()) break;
        const auto next = plan->NextMove();
        if (!next) break;
        if (!Play(h, *next)) return false;
        h.AdvanceUntil([&] { return watch.completed(); }, kBetweenMoves);
    }
    if (!watch.Await(kCompletionWait)) {
        engine::LogError("move-object solver: the level did not complete after {} drags", moves);
        return false;
    }
    return true;
}

}  // namespace levels::families
