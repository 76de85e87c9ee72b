// Holds the timer's needle and swipes back and forth 40 pixels a frame (either way winds it)
// until a full turn is wound; the toast pops and the level completes about 3 s later.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "levels/rotate/BreadBake/TimerNeedleRotation.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"
#include "tools/harness/SeenCamera.h"

namespace levels::solutions {

bool BreadBake(harness::Harness& h) {
    using Velmora::Trickset::BreadBake::TimerNeedleRotation;
    constexpr float kStroke = 40.0f;  // pixels a frame, past the 20-pixel threshold
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* timer = root ? root->GetComponentInChildren<TimerNeedleRotation>() : nullptr;
    const engine::Camera* camera = harness::SeenCamera();
    if (!timer || !timer->needle || !camera) {
        engine::LogError("toaster solution: no timer needle on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    engine::GameObject* needle = timer->needle->gameObject();
    // Halfway along the needle, which points up from the dial's middle.
    const engine::Vector3 hub = needle->transform()->TransformPoint(engine::Vector3(0.0f, 0.6f, 0.0f));
    if (!h.touchDown(0, harness::Target::On(needle, hub))) return false;
    h.Step();
    const engine::Vector3 start = camera->WorldToScreenPoint(hub);
    for (int frames = 0; timer->isDragging; ++frames) {
        if (frames == 1200) {
            engine::LogError("toaster solution: the timer was not wound a full turn ({} degrees)", timer->currentAngle);
            return false;
        }
        engine::Vector3 world =
            camera->ScreenToWorldPoint(start + engine::Vector3(frames % 2 == 0 ? kStroke : 0.0f, 0.0f, 0.0f));
        world.z = hub.z;
        if (!h.touchMove(0, world)) return false;
        h.Step();
    }
    if (!h.touchUp(0)) return false;
    h.Step();
    return watch.Await(5.0f);
}

}  // namespace levels::solutions
