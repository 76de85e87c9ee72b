// Drags round the dancer clockwise, 50 degrees from above its pivot; the pose holds at about 41
// and the completion comes 0.5 s later.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/rotate/DancerRotate/DancerRotateHandler.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool DancerRotate(harness::Harness& h) {
    using Velmora::Trickset::DancerRotate::DancerRotateHandler;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* handler = root ? root->GetComponentInChildren<DancerRotateHandler>() : nullptr;
    if (!handler || !handler->dancer) {
        engine::LogError("dancer solution: no dancer on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    constexpr float kGrip = 1.6f;  // world units above the pivot, on the dancer's body
    if (!h.arc(handler->dancer.get(), kGrip, 90.0f, 40.0f, 0.5f)) return false;
    if (!handler->won()) {
        engine::LogError("dancer solution: the dancer did not hold its pose after a 50-degree turn");
        return false;
    }
    return watch.Await(2.0f);
}

}  // namespace levels::solutions
