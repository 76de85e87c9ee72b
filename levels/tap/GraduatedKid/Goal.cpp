// Capped: the arrow stopped on green, the cap went on the head with its sound, the crowd clapped,
// and the cap is on its way off; no miss on the way.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/tap/GraduatedKid/HatApplyHandler.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

bool GraduatedKid(harness::Harness& h) {
    using Velmora::Trickset::GraduatedKid::HatApplyHandler;
    engine::GameObject* root = h.levelRoot();
    const auto* level = root ? root->GetComponent<HatApplyHandler>() : nullptr;
    engine::GameObject* middle = h.Find("Strip/MiddleZone");
    if (!Expect(level && level->arrowObj && level->kidHat && middle, "the level has its arrow, cap and green zone"))
        return false;
    const float arrowX = level->arrowObj->transform()->position().x;
    const auto* cap = level->kidHat->GetComponent<engine::SpriteRenderer>();
    return Expect(std::abs(arrowX - middle->transform()->position().x) < 0.8f, "the arrow stands on green") &&
           Expect(h.soundsPlayed("correctClick") == 1 && h.soundsPlayed("hatwear") == 1 && h.soundsPlayed("clapping") == 1,
                  "the stop, the cap and the applause were heard once each") &&
           Expect(h.soundsPlayed("missClick") == 0, "no miss was heard") &&
           Expect(cap && cap->sortingLayerName == "Picked", "the cap was tossed");
}

}  // namespace levels::goals
