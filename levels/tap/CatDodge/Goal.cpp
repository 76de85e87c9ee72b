// Dodged: six dodges, each with its whoosh, and the cat back at rest with its calm face.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/tap/CatDodge/CatDodgeLevelController.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

bool CatDodge(harness::Harness& h) {
    using Velmora::Trickset::CatDodge::CatDodgeLevelController;
    engine::GameObject* root = h.levelRoot();
    const auto* level = root ? root->GetComponentInChildren<CatDodgeLevelController>() : nullptr;
    if (!Expect(level != nullptr, "the level has its cat")) return false;
    // Exact equality, relying on the return move ending on catRestPos itself. A missing cat fails
    // here, while a missing picture below passes as calm.
    const bool atRest = level->catRoot && level->catRoot->localPosition() == level->catRestPos;
    const bool calm = !level->catRenderer || !level->straightSprite ||
                      level->catRenderer->sprite.get() == level->straightSprite.get();
    // Dodge plays one whoosh as it starts and EndDodge counts one as it ends, so the two numbers
    // agree only with no dodge under way; dropped taps add to neither.
    return Expect(level->isComplete && static_cast<float>(level->dodges) >= level->dodgesToWin, "the cat dodged six times") &&
           Expect(atRest && calm, "the cat is back at rest, calm") &&
           Expect(h.soundsPlayed(level->dodgeSfxName) == level->dodges, "each dodge had its whoosh");
}

}  // namespace levels::goals
