// Shod: every foot hidden under its shoe, the shoes back on the Default layer, the counter back
// to 0, a clip and a pulse per landing.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/drag/SpiderShoes/ShoesDragManager.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

bool SpiderShoes(harness::Harness& h) {
    using Velmora::Trickset::SpiderShoes::ShoesDragManager;
    engine::GameObject* root = h.levelRoot();
    auto* manager = root ? root->GetComponent<ShoesDragManager>() : nullptr;
    if (!Expect(manager != nullptr, "the level root has its shoe drag manager")) return false;
    bool ok = Expect(manager->counter == 0, "the counter is back to 0 at the goal");
    ok &= Expect(h.soundsPlayed("shoeDrop") == 6 && h.haptics().size() == 6, "a clip and a pulse per landing");
    for (int i = 1; i <= 6; ++i) {
        const std::string n = std::to_string(i);
        engine::GameObject* foot = h.Find("Foot" + n);
        engine::GameObject* shoe = h.Find("Shoe" + n);
        auto* r = shoe ? shoe->GetComponent<engine::SpriteRenderer>() : nullptr;
        ok &= Expect(foot && !foot->activeSelf(), "Foot" + n + " is hidden under its shoe");
        ok &= Expect(r && r->sortingLayerName == "Default", "Shoe" + n + " is back on the Default layer");
    }
    return ok;
}

}  // namespace levels::goals
