// Taps anywhere on the play area once per joint, the joint each tap closes seen at the time; the
// completion comes 1 s after the last tap.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/tap/PuppetPop/PuppetPop.h"
#include "tools/harness/CompletionTiming.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool PuppetPop(harness::Harness& h) {
    using Velmora::Trickset::PuppetPop::PuppetManager;
    using Velmora::Trickset::PuppetPop::PuppetNeck;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* puppet = root ? root->GetComponent<PuppetManager>() : nullptr;
    if (!puppet || puppet->neckJoints.empty()) {
        engine::LogError("puppet solution: no manager or joints on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    int lastPress = -1;
    for (size_t tap = 0; tap < puppet->neckJoints.size(); ++tap) {
        PuppetNeck* joint = puppet->neckJoints[tap].get();
        if (!joint || !h.press(harness::Target::Anywhere(joint->gameObject()))) return false;
        lastPress = h.frame();
        h.release();
        h.Advance(0.15f);
    }
    if (!watch.Await(2.0f)) return false;
    return harness::CompletedAfter(h, watch, lastPress, 1.0f, "puppet solution", "the last tap");
}

}  // namespace levels::solutions
