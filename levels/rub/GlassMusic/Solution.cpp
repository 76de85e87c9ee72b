// Presses the hand on the rim and circles the finger around the rim, finger held, until the bar
// is full; the completion comes 0.8 s after that.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "levels/rub/GlassMusic/ArmController.h"
#include "levels/rub/GlassMusic/GlassMusicManager.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

// Derives an ellipse from the bounding box of the arm's rim points and moves the touch along it,
// one point a frame. Returns false if the level is not ready, the arm or rim is absent, a touch
// fails or the bar is not full after the last lap.
bool GlassMusic(harness::Harness& h) {
    using namespace Velmora::Trickset::GlassMusic;
    constexpr int kFramesPerLap = 30;
    constexpr int kMostLaps = 20;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* manager = root ? root->GetComponent<GlassMusicManager>() : nullptr;
    ArmController* arm = manager ? manager->armController.get() : nullptr;
    if (!arm || arm->pathPositions.empty()) {
        engine::LogError("glass music solution: no arm or no rim on the level");
        return false;
    }
    // The rim's middle and reach, from its points.
    engine::Vector3 lo = arm->pathPositions.front(), hi = lo;
    for (const engine::Vector3& p : arm->pathPositions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const engine::Vector3 middle = (lo + hi) * 0.5f, reach = (hi - lo) * 0.5f;
    harness::CompletionWatch watch(h);
    if (!h.touchDown(0, harness::Target(arm->gameObject()))) return false;
    // Lets the press reach the arm, which sets the dragOffset that the loop reads.
    h.Step();
    // At most 20 laps of 30 frames, 600 in all, ending early once the manager completes.
    for (int frame = 0; frame < kMostLaps * kFramesPerLap && !manager->isComplete; ++frame) {
        const float a = 6.2831853f * static_cast<float>(frame) / kFramesPerLap;
        const engine::Vector3 rim = middle + engine::Vector3(reach.x * std::cos(a), reach.y * std::sin(a), 0.0f);
        // The arm adds dragOffset to the pointer, so taking it off here makes the point it looks
        // for exactly the rim point.
        if (!h.touchMove(0, harness::Target(rim - arm->dragOffset))) return false;
        h.Step();
    }
    if (!h.touchUp(0)) return false;
    h.Step();
    if (!manager->isComplete) {
        engine::LogError("glass music solution: {} laps filled the bar to {:.2f}", kMostLaps, manager->fillAmount);
        return false;
    }
    // Two seconds leave room for the 0.8 s between the full bar and the completion.
    return watch.Await(2.0f);
}

}  // namespace levels::solutions
