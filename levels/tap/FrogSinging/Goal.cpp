// Sung: every step of the tune sung by its frog, each frog back to its resting look.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/tap/FrogSinging/FrogSingingManager.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

// Checks the end state by what was heard and what is on screen: the clip count stands for the
// tune, the sprites for the frogs at rest.
bool FrogSinging(harness::Harness& h) {
    using Velmora::Trickset::FrogSinging::Frog;
    using Velmora::Trickset::FrogSinging::FrogSingingManager;
    engine::GameObject* root = h.levelRoot();
    const auto* level = root ? root->GetComponentInChildren<FrogSingingManager>() : nullptr;
    if (!Expect(level != nullptr, "the level has its frogs")) return false;
    bool resting = true;
    // The renderer and the empty-list tests come first, so frogSprites[0] is read only where it
    // exists; a frog lacking either counts as not resting.
    for (const Frog* frog : root->GetComponentsInChildren<Frog>())
        resting = resting && frog->frogRenderer && !frog->frogSprites.empty() &&
                  frog->frogRenderer->sprite.get() == frog->frogSprites[0].get();
    // The match is exact: songs sung before a restarted tune would push the sum past the 20 steps
    // and fail.
    const int songs = h.soundsPlayed("Green") + h.soundsPlayed("Yellow") + h.soundsPlayed("Pink");
    return Expect(songs == static_cast<int>(level->numberSequence.size()), "every step of the tune was sung") &&
           Expect(resting, "every frog is back to its resting look");
}

}  // namespace levels::goals
