// Landed upright: the toy stands on the ground within a degree of level and the party sign grew.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "levels/tap/ToyFlip/ToyController.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

bool ToyFlip(harness::Harness& h) {
    engine::GameObject* root = h.levelRoot();
    auto* toy = root ? root->GetComponentInChildren<ToyController>() : nullptr;
    if (!Expect(toy && toy->bg, "the level has its toy and its party sign")) return false;
    return Expect(toy->IsRotationZero(), "the toy stands upright") && Expect(toy->isGrounded, "on the ground") &&
           Expect(toy->bg->transform()->localScale().x == 2.0f, "the party sign is doubled");
}

}  // namespace levels::goals
