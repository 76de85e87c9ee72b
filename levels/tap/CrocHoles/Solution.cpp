// Taps every area once, in list order; the completion comes 0.75 s after the press on the last.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "levels/tap/CrocHoles/CrocHolesHandler.h"
#include "tools/harness/CompletionTiming.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool CrocHoles(harness::Harness& h) {
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* handler = root ? root->GetComponent<CrocHolesHandler>() : nullptr;
    if (!handler || handler->clickableColliders.empty()) {
        engine::LogError("croc solution: no handler or no tap areas on the level");
        return false;
    }
    // Created before the first press, so it is already watching when the last area triggers the
    // completion.
    harness::CompletionWatch watch(h);
    int lastPress = -1;
    for (const auto& area : handler->clickableColliders) {
        if (!area || !h.press(area->gameObject())) return false;
        // Taken before the release, because the handler counts an area when the pointer goes down.
        lastPress = h.frame();
        h.release();
        // A few frames are enough between taps: the handler accepts the next area while earlier
        // parts are still in the air.
        h.Step(3);
    }
    // Twice the expected 0.75 s, so a late completion is still caught and then judged by its
    // timing.
    if (!watch.Await(1.5f)) return false;
    return harness::CompletedAfter(h, watch, lastPress, 0.75f, "croc solution", "the last tap");
}

}  // namespace levels::solutions
