// Taps every room that is not in its wanted state once; the completion comes 0.5 s after the
// tap that puts the last one right.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "levels/tap/RoomLights/RoomLightsHandler.h"
#include "tools/harness/CompletionTiming.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool RoomLights(harness::Harness& h) {
    using Velmora::Trickset::RoomLights::RoomLightsHandler;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* handler = root ? root->GetComponent<RoomLightsHandler>() : nullptr;
    if (!handler) {
        engine::LogError("rooms solution: no handler on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    int lastPress = -1;
    for (const auto& room : handler->roomLightItems) {
        if (!room.targetCollider || room.state == room.desiredState) continue;
        if (!h.press(room.targetCollider->gameObject())) return false;
        lastPress = h.frame();
        h.release();
        h.Step(2);
    }
    if (lastPress < 0 || !watch.Await(1.5f)) return false;
    return harness::CompletedAfter(h, watch, lastPress, handler->completionFadeDelay, "rooms solution", "the last tap");
}

}  // namespace levels::solutions
