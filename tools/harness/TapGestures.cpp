// The tap family's gestures: repeated taps, holds, taps at a moment and sweeps over objects. Each
// goes through the same injector as every other gesture, so the game reads it as a player's touch.
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/fx/Animator.h"
#include "tools/harness/Harness.h"
#include "tools/harness/PlayerView.h"
#include "tools/harness/TapConditions.h"

namespace harness {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// A failed tap ends the series at once and the taps before it stay done. With a count of 3 the
// order is tap, gap, tap, gap, tap: the gap runs before each tap but the first, so nothing is
// waited after the last one.
bool Harness::tapTimes(const Target& target, int count, float gapSeconds) {
    if (count < 1) {
        engine::LogError("Harness: tapTimes: needs at least one tap (got {})", count);
        return false;
    }
    const int gap = FramesFor(gapSeconds);
    for (int i = 0; i < count; ++i) {
        if (i > 0) Step(gap);
        if (!tap(target)) return false;
    }
    return true;
}

bool Harness::hold(const Target& target, float seconds) {
    // A press that fails leaves nothing to let go of, so release is called only after a press that
    // worked.
    if (!press(target)) return false;
    Step(FramesFor(seconds));
    return release();
}

bool Harness::holdUntil(const Target& target, const std::function<bool()>& done, float timeout) {
    if (!press(target)) return false;
    const bool held = AdvanceUntil(done, timeout);
    // The release comes before the result is looked at, so a condition that timed out doesn't
    // leave the press down.
    release();
    if (!held) engine::LogError("Harness: holdUntil: {} was held {} s without the condition holding",
                                target.Describe(), timeout);
    return held;
}

bool Harness::tapWhen(const Target& target, const std::function<bool()>& ready, float timeout) {
    // Checked before the wait, so a refused gesture steps no frames.
    if (!CheckReleased("tapWhen")) return false;
    if (!AdvanceUntil(ready, timeout)) {
        engine::LogError("Harness: tapWhen: the moment to tap {} did not come within {} s", target.Describe(),
                         timeout);
        return false;
    }
    return tap(target);
}

bool Harness::sweep(const std::vector<Target>& targets, int framesPerTarget) {
    if (targets.empty() || framesPerTarget < 1) {
        engine::LogError("Harness: sweep: needs a target and at least one frame per target (got {}, {})",
                         targets.size(), framesPerTarget);
        return false;
    }
    engine::Camera* cam = ViewCamera("sweep");
    // The camera test comes first because the view below dereferences it.
    if (!cam || !CheckReleased("sweep") || !CheckPrimaryFree("sweep")) return false;
    const PlayerView view(*cam);
    std::vector<Vector2> aims;
    // Every target is aimed at before the press goes down, so one that can't be aimed at fails the
    // sweep with nothing pressed. Each aim is taken once: a target that moves during the sweep is
    // not followed.
    for (const Target& t : targets) {
        const auto p = Aim(view, t, "sweep", false);
        if (!p) return false;
        aims.push_back(*p);
    }
    injector_->Press(aims.front());
    // Each leg starts at k = 1 because the pointer already rests on the previous aim. From x = 0
    // to x = 10 with 4 frames it moves to 2.5, 5, 7.5 and 10. A single target gives a press and a
    // release with no move between.
    for (size_t i = 1; i < aims.size(); ++i)
        for (int k = 1; k <= framesPerTarget; ++k)
            injector_->MoveTo(aims[i - 1] + (aims[i] - aims[i - 1]) *
                                                (static_cast<float>(k) / static_cast<float>(framesPerTarget)));
    injector_->Release();
    return true;
}

// ---- moments ----

std::function<bool()> NearPoint(const Harness& h, Target object, Vector3 point, float tolerance) {
    // The harness is held by reference and must outlive the returned function. The object is
    // looked up again on each call, so a missing one just reads as "not yet".
    return [&h, object = std::move(object), point, tolerance] {
        GameObject* go = h.ObjectOf(object);
        if (!go) return false;
        const Vector3 p = go->transform()->position();
        // Depth is dropped: an object at (0.3, 0.4, 0) is 0.5 from the point (0, 0, 5).
        return glm::distance(Vector2(p), Vector2(point)) <= tolerance;
    };
}

std::function<bool()> WithinRange(const Harness& h, Target object, int axis, float from, float to) {
    return [&h, object = std::move(object), axis, from, to] {
        GameObject* go = h.ObjectOf(object);
        // Only x (0) and y (1) are accepted; another axis makes the condition false on every call.
        if (!go || axis < 0 || axis > 1) return false;
        const float v = go->transform()->position()[axis];
        // Both ends count as inside, and a range with from above to never holds.
        return v >= from && v <= to;
    };
}

std::function<bool()> InAnimatorState(const Harness& h, Target object, std::string state) {
    return [&h, object = std::move(object), state = std::move(state)] {
        GameObject* go = h.ObjectOf(object);
        // A missing object and one without an animator both give null, which reads as "not in the
        // state".
        auto* animator = go ? go->GetComponentInChildren<engine::Animator>() : nullptr;
        return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    };
}

}  // namespace harness
