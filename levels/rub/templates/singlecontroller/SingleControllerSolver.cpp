// The single-controller family's solver: asks the level's controller for the stroke a player
// would make next (a rub over a paper, a sweep of a tool over the wool) and plays it through the
// pointer, aimed at the objects it names, until the controller needs none; then waits for the
// completion request.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/rub/templates/singlecontroller/StrokePlan.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::families {

namespace {

using Velmora::Trickset::SingleController::Stroke;
using Velmora::Trickset::SingleController::StrokePlan;

constexpr int kMaxStrokes = 40;
constexpr float kCompletionWait = 5.0f;  // seconds after the last stroke

StrokePlan* PlanOf(engine::GameObject* root) {
    if (!root) return nullptr;
    for (engine::Component* c : root->GetComponentsInChildren<engine::Component>())
        if (auto* p = dynamic_cast<StrokePlan*>(c)) return p;
    return nullptr;
}

bool Play(harness::Harness& h, const Stroke& s) {
    std::vector<harness::Target> targets;
    for (const auto& t : s.targets)
        if (t) targets.emplace_back(t.get());
    if (targets.empty()) {
        engine::LogError("single-controller solver: a stroke names no object that is still there");
        return false;
    }
    if (s.kind == Stroke::Kind::Rub) return h.rub(targets.front(), s.passes, s.seconds);
    return h.sweep(targets, s.framesPerTarget);
}

}  // namespace

bool SingleController(harness::Harness& h) {
    if (!h.WaitForLevelReady()) return false;
    StrokePlan* plan = PlanOf(h.levelRoot());
    if (!plan) {
        engine::LogError("single-controller solver: the level has no controller that plans its strokes");
        return false;
    }
    harness::CompletionWatch watch(h);
    int strokes = 0;
    for (; strokes < kMaxStrokes && !plan->Completed(); ++strokes) {
        const auto next = plan->NextStroke();
        if (!next) break;
        if (!Play(h, *next)) return false;
    }
    if (!watch.Await(kCompletionWait)) {
        engine::LogError("single-controller solver: the level did not complete after {} strokes", strokes);
        return false;
    }
    return true;
}

}  // namespace levels::families
