// Rocking: the last swing played out, the plank rocks by itself between the two tilts.
#include "engine/core/GameObject.h"
#include "levels/tap/Seesaw/SeeSawHandler.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

bool Seesaw(harness::Harness& h) {
    using Velmora::Trickset::Seesaw::SeeSawHandler;
    engine::GameObject* root = h.levelRoot();
    const auto* level = root ? root->GetComponent<SeeSawHandler>() : nullptr;
    if (!Expect(level && level->seesawswing, "the level has its plank")) return false;
    return Expect(level->swingValue <= 0.25f, "the swings got quick enough") &&
           Expect(level->seesawTween.IsActive() && level->seesawTween.IsPlaying(), "the plank rocks by itself");
}

}  // namespace levels::goals
