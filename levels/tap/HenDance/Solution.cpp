// Taps (each release kicks) whenever the rooster is ready, until the bar is full; the completion
// comes 0.3 + 0.2 + 1 + 1 s after the tenth kick's release.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/events/GameBase.h"
#include "levels/tap/HenDance/HenDance.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

// Plays the level through the harness: it finds the bar and the rooster below the level root, taps
// until the bar reads full, then waits for input to be disabled and for completion. A wait that
// runs out ends the run with false. The watch exists before the first tap, so it spans the whole
// play.
bool HenDance(harness::Harness& h) {
    using Velmora::Trickset::GameBase;
    using namespace Velmora::Trickset::HenDance;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* bar = root ? root->GetComponent<HenManager>() : nullptr;
    auto* rooster = root ? root->GetComponentInChildren<Rooster>() : nullptr;
    if (!bar || !rooster) {
        engine::LogError("hen solution: no bar or rooster on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    // Ten kicks fill the bar; the cap of 20 ends the loop even if some taps add nothing.
    for (int kick = 0; kick < 20 && bar->_currentFillAmount < 1.0f; ++kick) {
        if (!h.tapWhen(rooster->gameObject(), [rooster] { return rooster->_isKicked; }, 2.0f)) return false;
        h.Step();
    }
    if (!h.AdvanceUntil([] { return GameBase::isInputDisabled; }, 1.0f)) {
        engine::LogError("hen solution: the bar did not fill");
        return false;
    }
    return watch.Await(3.0f);
}

}  // namespace levels::solutions
