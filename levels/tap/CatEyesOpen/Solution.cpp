// Taps the light switch; the completion comes 1.7 s after the tap.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/tap/CatEyesOpen/CatEyesOpenHandler.h"
#include "tools/harness/CompletionTiming.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool CatEyesOpen(harness::Harness& h) {
    using Velmora::Trickset::CatEyesOpen::CatEyesOpenHandler;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* handler = root ? root->GetComponent<CatEyesOpenHandler>() : nullptr;
    if (!handler || !handler->lightBtn) {
        engine::LogError("dark-room solution: no handler or switch on the level");
        return false;
    }
    // Created before the press, so the whole run from the tap onward is watched.
    harness::CompletionWatch watch(h);
    if (!h.press(handler->lightBtn.get())) return false;
    // Read between press and release because the handler acts on the pointer going down; frames
    // spent on the release then count toward the 1.7 s.
    const int pressed = h.frame();
    h.release();
    // Waiting 2.5 s leaves 0.8 s beyond the expected time, so a slightly late completion is still
    // judged by the timing check below.
    if (!watch.Await(2.5f)) return false;
    return harness::CompletedAfter(h, watch, pressed, 1.7f, "dark-room solution", "the tap");
}

}  // namespace levels::solutions
