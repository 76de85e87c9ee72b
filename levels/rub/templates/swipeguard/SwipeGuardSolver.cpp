// The swipe family's solver: waits out the start-up guard with the finger up, then asks the
// level's manager for the swipe a player would make next (a hair or an item pulled straight up,
// a stuck piece wiggled sideways) and plays it on the object it names, until none is left; then
// waits for the completion.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "levels/rub/templates/swipeguard/SwipePlan.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::families {

namespace {

using Velmora::Trickset::SwipeGuard::Swipe;
using Velmora::Trickset::SwipeGuard::SwipePlan;

constexpr int kMaxSwipes = 40;
constexpr float kGuardWait = 0.8f;        // s: past the 0.5 s delay and the 0.25 s quiet time
constexpr float kSwipeUp = 3.0f;          // world units: over 80 pixels on every screen
constexpr float kSwipeSeconds = 0.5f;     // over 0.25 s and five moving frames
constexpr float kCompletionWait = 5.0f;   // s after the last swipe
// A wiggle's x offsets from the press, world units: back and forth, drifting right.
constexpr float kWiggle[] = {0.8f, -0.2f, 1.2f, 0.2f, 1.8f, 0.8f, 2.6f, 1.6f, 3.0f};
constexpr int kFramesPerLeg = 3;

SwipePlan* PlanOf(engine::GameObject* root) {
    if (!root) return nullptr;
    for (engine::Component* c : root->GetComponentsInChildren<engine::Component>())
        if (auto* p = dynamic_cast<SwipePlan*>(c)) return p;
    return nullptr;
}

bool Wiggle(harness::Harness& h, engine::GameObject* target) {
    h.SetPointer(harness::PointerDevice::Touch);
    if (!h.touchDown(0, target)) return false;
    h.Step();
    const engine::Vector3 start = target->transform()->position();
    float from = 0.0f;
    for (float to : kWiggle) {
        for (int k = 1; k <= kFramesPerLeg; ++k) {
            const float x = from + (to - from) * static_cast<float>(k) / kFramesPerLeg;
            if (!h.touchMove(0, start + engine::Vector3(x, 0.0f, 0.0f))) return false;
            h.Step();
        }
        from = to;
    }
    const bool lifted = h.touchUp(0);
    h.Step();
    return lifted;
}

bool Play(harness::Harness& h, const Swipe& s) {
    engine::GameObject* target = s.target.get();
    if (!target) {
        engine::LogError("swipe solver: a swipe names no object that is still there");
        return false;
    }
    if (s.kind == Swipe::Kind::Wiggle) return Wiggle(h, target);
    return h.swipe(target, {0.0f, 1.0f}, kSwipeUp, kSwipeSeconds);
}

}  // namespace

bool SwipeGuard(harness::Harness& h) {
    if (!h.WaitForLevelReady()) return false;
    SwipePlan* plan = PlanOf(h.levelRoot());
    if (!plan) {
        engine::LogError("swipe solver: the level has no manager that plans its swipes");
        return false;
    }
    harness::CompletionWatch watch(h);
    h.Advance(kGuardWait);
    int swipes = 0;
    for (; swipes < kMaxSwipes && !plan->Completed(); ++swipes) {
        const auto next = plan->NextSwipe();
        if (!next) break;
        if (!Play(h, *next)) return false;
        h.Advance(0.1f);
    }
    if (!watch.Await(kCompletionWait)) {
        engine::LogError("swipe solver: the level did not complete after {} swipes", swipes);
        return false;
    }
    return true;
}

}  // namespace levels::families
