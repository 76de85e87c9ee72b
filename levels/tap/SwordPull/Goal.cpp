// Out: the sword stands free above the rock, pulled with its ring.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "levels/tap/SwordPull/TapTapController.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

bool SwordPull(harness::Harness& h) {
    using Velmora::Trickset::SwordPull::TapTapController;
    engine::GameObject* root = h.levelRoot();
    const auto* sword = root ? root->GetComponentInChildren<TapTapController>() : nullptr;
    // A missing root also arrives here as a null sword.
    if (!Expect(sword != nullptr, "the level has its sword")) return false;
    return Expect(sword->transform()->localPosition().y > TapTapController::kPullOutHeight, "the sword is out of the rock") &&
           Expect(h.soundsPlayed("swordOut") == 1, "it came out with its ring");
}

}  // namespace levels::goals
