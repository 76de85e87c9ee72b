// Swatted: every mosquito lies squashed on its spot of the face, each with its mark, and the
// face is sad.
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/tap/MosquitoSlap/MosquitoSlapLevelController.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

// Reads the controller's final state without changing it. The checks are chained with &&, so the
// first that fails ends the goal and the later ones are not evaluated.
bool MosquitoSlap(harness::Harness& h) {
    using Velmora::Trickset::MosquitoSlap::MosquitoSlapLevelController;
    engine::GameObject* root = h.levelRoot();
    const auto* level = root ? root->GetComponent<MosquitoSlapLevelController>() : nullptr;
    if (!Expect(level != nullptr, "the level has its mosquito controller")) return false;
    bool marks = true;
    // A null entry fails as a hidden mark does, while an empty list passes.
    for (const auto& mark : level->slapMarkRenderers) marks = marks && mark && mark->gameObject()->activeSelf();
    // The sad face needs at least two slaps, since Squash changes the look only once deadCount
    // exceeds 1. Exactly one chime also rules out a repeated ending.
    return Expect(level->deadCount == static_cast<int>(level->mosquitoes.size()), "every mosquito is slapped") &&
           Expect(marks, "every slap left its mark") &&
           Expect(level->characterRenderer && level->characterRenderer->sprite == level->sadSprite,
                  "the face is sad") &&
           Expect(h.soundsPlayed("MosquitoSlapDone") == 1, "the all-gone chime played once");
}

}  // namespace levels::goals
