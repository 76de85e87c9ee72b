// Drags right from the left of the tap's handle in strokes of 300 pixels (the finger may leave
// the handle once it has it), pressing again for each, until it has turned 320 degrees; the
// completion follows the water's last frame by 1 s.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "levels/rotate/BathTub/tapRotator.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"
#include "tools/harness/SeenCamera.h"

namespace levels::solutions {

bool BathTub(harness::Harness& h) {
    using Velmora::Trickset::BathTub::tapRotator;
    constexpr float kStroke = 300.0f;  // pixels rightward a drag
    constexpr float kGrip = 40.0f;     // pixels left of the handle's middle
    constexpr int kFramesPerStroke = 20;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* tap = root ? root->GetComponent<tapRotator>() : nullptr;
    const engine::Camera* camera = harness::SeenCamera();
    if (!tap || !tap->tubTap || !camera) {
        engine::LogError("bath solution: no tap handle on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    engine::GameObject* handle = tap->tubTap.get();
    const engine::Vector3 middle = handle->transform()->position();
    const engine::Vector3 from = camera->WorldToScreenPoint(middle) - engine::Vector3(kGrip, 0.0f, 0.0f);
    for (int strokes = 0; !tap->hasCompletedTwoRotations; ++strokes) {
        if (strokes == 40) {
            engine::LogError("bath solution: 40 drags did not turn the tap 320 degrees ({})", tap->totalRotation);
            return false;
        }
        engine::Vector3 world = camera->ScreenToWorldPoint(from);
        world.z = middle.z;
        if (!h.touchDown(0, harness::Target::On(handle, world))) return false;
        h.Step();
        for (int k = 1; k <= kFramesPerStroke && !tap->hasCompletedTwoRotations; ++k) {
            engine::Vector3 at = camera->ScreenToWorldPoint(
                from + engine::Vector3(kStroke * static_cast<float>(k) / kFramesPerStroke, 0.0f, 0.0f));
            at.z = middle.z;
            if (!h.touchMove(0, at)) return false;
            h.Step();
        }
        if (!h.touchUp(0)) return false;
        h.Step();
    }
    return watch.Await(3.0f);
}

}  // namespace levels::solutions
