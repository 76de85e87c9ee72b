// Lit: the lighter at the cigarette's tip, a flame burning on it, the smoke shown and the cool
// face over the crocodile.
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "levels/drag/CrocodileArms/CrocodileArmsLevelController.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

// Checks the end state against the controller's own fields. In the later checks Expect stands
// before "&& ok", so each one still runs after an earlier one has failed.
bool CrocodileArms(harness::Harness& h) {
    using Velmora::Trickset::CrocodileArms::CrocodileArmsLevelController;
    engine::GameObject* root = h.levelRoot();
    const auto* croc = root ? root->GetComponent<CrocodileArmsLevelController>() : nullptr;
    // Returns at once, because the checks below dereference these pieces.
    if (!Expect(croc != nullptr && croc->armsRoot && croc->cigaretteTip, "the level has its arms and cigarette")) return false;
    bool ok = Expect(croc->isLit, "the cigarette is lit");
    // Uses the level's own lightDistance without extra slack, which works because the arms stop
    // where they lit the tip.
    ok = Expect(glm::distance(croc->armsRoot->position(), croc->cigaretteTip->position()) <= croc->lightDistance,
                "the lighter is at the cigarette's tip") && ok;
    // AnimateFire alternates the two pictures, so either one may be showing at this moment.
    const bool flame = (croc->fireRenderer1 && croc->fireRenderer1->gameObject()->activeInHierarchy()) ||
                       (croc->fireRenderer2 && croc->fireRenderer2->gameObject()->activeInHierarchy());
    ok = Expect(flame, "a flame burns on the tip") && ok;
    // The smoke fades from 0 to 1 after lighting, so this needs the fade to be past half.
    ok = Expect(croc->smokeRenderer && croc->smokeRenderer->color.a > 0.5f, "the smoke shows") && ok;
    const engine::GameObject* done = h.Find("Done");
    return Expect(done && done->activeInHierarchy(), "the cool face shows over the crocodile") && ok;
}

}  // namespace levels::goals
