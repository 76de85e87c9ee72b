// Healed: both eyes clean, the girl smiling, each heal with its plink, one squeeze per drop.
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/tap/EyeDrops/EyeDropsLevelController.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

// Passes only when the level ends with both eyes healed, the right pictures showing and the
// expected sounds played; a missing root leaves level null, so that is the first check.
bool EyeDrops(harness::Harness& h) {
    using Velmora::Trickset::EyeDrops::EyeDropsLevelController;
    engine::GameObject* root = h.levelRoot();
    const auto* level = root ? root->GetComponentInChildren<EyeDropsLevelController>() : nullptr;
    if (!Expect(level != nullptr, "the level has its girl and bottle")) return false;
    // An unset renderer counts as hidden, so a missing clean eye fails the check while a missing
    // dry eye passes it.
    const auto shown = [](const engine::Ref<engine::SpriteRenderer>& r) { return r && r->gameObject()->activeSelf(); };
    // The chain stops at the first failed check. Heals must sound exactly twice, once per eye, but
    // squeezes at least twice, since a drop that misses has its squeeze too.
    return Expect(level->isComplete && level->eyesHealed[0] && level->eyesHealed[1], "both eyes were healed") &&
           Expect(shown(level->cleanEye1) && shown(level->cleanEye2) && !shown(level->dryEye1) && !shown(level->dryEye2),
                  "both eyes look clean") &&
           Expect(shown(level->happyMouth) && !shown(level->sadMouth), "the girl smiles") &&
           Expect(h.soundsPlayed(level->dropInEyeSfxName) == 2, "each heal had its plink") &&
           Expect(h.soundsPlayed(level->interactSfxName) >= 2, "each drop had its squeeze");
}

}  // namespace levels::goals
