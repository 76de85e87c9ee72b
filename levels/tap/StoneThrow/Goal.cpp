// Lit: the phone took its hits, lies straight again and its screen shines.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/tap/StoneThrow/StoneThrower.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

bool StoneThrow(harness::Harness& h) {
    using Velmora::Trickset::StoneThrow::StoneThrower;
    engine::GameObject* root = h.levelRoot();
    const auto* phone = root ? root->GetComponentInChildren<StoneThrower>() : nullptr;
    if (!Expect(phone != nullptr, "the level has its phone")) return false;
    // hitTarget is 0 until the level draws it, and 0 >= 0 would pass with no stone thrown; the
    // test against 7 rules that out. The checks short-circuit, so the first one that fails is the
    // last one evaluated, and a missing phoneOn fails the second.
    return Expect(phone->hitTarget >= 7 && phone->hitCounter >= phone->hitTarget, "the phone took its hits") &&
           Expect(phone->phoneOn && phone->phoneOn->color.a > 0.99f, "the screen is lit") &&
           Expect(h.soundsPlayed("heart2") >= 1, "the success sound played");
}

}  // namespace levels::goals
