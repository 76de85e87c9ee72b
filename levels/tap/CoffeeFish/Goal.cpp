// Poured: the cup and the pipe are full, the pour ended and its sound stopped with it.
#include "engine/core/GameObject.h"
#include "levels/tap/CoffeeFish/CoffeeFillHandler.h"
#include "levels/tap/CoffeeFish/SpriteRendererVerticalFill.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

bool CoffeeFish(harness::Harness& h) {
    using Velmora::Trickset::CoffeeFish::CoffeeFillHandler;
    engine::GameObject* root = h.levelRoot();
    const auto* level = root ? root->GetComponentInChildren<CoffeeFillHandler>() : nullptr;
    if (!Expect(level != nullptr, "the level has its cup")) return false;
    return Expect(level->isComplete, "the pour ended") &&
           Expect(level->coffee && level->coffee->FillAmount() >= 1.0f, "the cup is full") &&
           Expect(!level->coffeeInPipe || level->coffeeInPipe->FillAmount() >= 1.0f, "the pipe is full") &&
           Expect(h.soundsPlayed(level->autoFillSoundName) == 1, "the pour sounded once");
}

}  // namespace levels::goals
