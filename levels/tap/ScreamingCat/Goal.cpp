// Screamed: the scream stayed at its top for its half second with the jaws wide open, the listener
// turned away unhappy and the end chime played.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/tap/ScreamingCat/ScreamingCatLevelController.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

bool ScreamingCat(harness::Harness& h) {
    using Velmora::Trickset::ScreamingCat::ScreamingCatLevelController;
    engine::GameObject* root = h.levelRoot();
    const auto* cat = root ? root->GetComponentInChildren<ScreamingCatLevelController>() : nullptr;
    if (!Expect(cat != nullptr, "the level has its cat")) return false;
    const bool sad = !cat->listenerRenderer || !cat->listenerSad ||
                     cat->listenerRenderer->sprite.get() == cat->listenerSad.get();
    return Expect(cat->isComplete && cat->matchTimer >= cat->completeHoldDuration, "the scream held its top") &&
           Expect(cat->intensity >= cat->completeThreshold, "the jaws are wide open") &&
           Expect(sad, "the listener looks unhappy") &&
           Expect(h.soundsPlayed(cat->completeSfxName) == 1, "the end chime played once");
}

}  // namespace levels::goals
