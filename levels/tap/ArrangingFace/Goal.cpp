// Dressed: every part of the three faces sits on its own slot, each placement heard.
#include "engine/core/GameObject.h"
#include "levels/tap/ArrangingFace/FaceManager.h"
#include "levels/tap/ArrangingFace/MatchSkin.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

// Checks the end state of the level by walking all its MatchSkin components and skipping the fixed
// slots. A placed part is reparented to its slot, so the slot is looked for in the part's direct
// parent and must be of the same faceType. The three placement clips are summed and compared with
// the number of parts, so a missing or a doubled sound fails.
bool ArrangingFace(harness::Harness& h) {
    using Velmora::Trickset::ArrangingFace::MatchSkin;
    engine::GameObject* root = h.levelRoot();
    if (!Expect(root != nullptr, "the level has its faces")) return false;
    int parts = 0;
    bool onSlots = true;
    for (const MatchSkin* skin : root->GetComponentsInChildren<MatchSkin>(true)) {
        if (!skin->isMoveable) continue;
        ++parts;
        const MatchSkin* holder = skin->transform()->parent() ? skin->transform()->parent()->gameObject()->GetComponent<MatchSkin>() : nullptr;
        onSlots = onSlots && skin->placed() && holder && !holder->isMoveable && holder->faceType == skin->faceType;
    }
    const int heard = h.soundsPlayed("rightPlaced") + h.soundsPlayed("sniff") + h.soundsPlayed("Hmmm");
    return Expect(onSlots, "every part sits on the slot of its kind") &&
           Expect(heard == parts, "each placement was heard once");
}

}  // namespace levels::goals
