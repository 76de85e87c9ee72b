// Takes the cloth and wipes the shoe in bands until it is clean, then takes the brush by its
// bristles, dips them into the tin and brushes the shoe in bands until it shines; the completion
// follows 1.5 s later (the fade, then 1 s).
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/rub/ShoesPolish/Brush.h"
#include "levels/rub/ShoesPolish/Cloth.h"
#include "levels/rub/ShoesPolish/Polish.h"
#include "levels/rub/ShoesPolish/ShoesPolishManager.h"
#include "levels/rub/templates/rub/RubSolving.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool ShoesPolish(harness::Harness& h) {
    namespace S = Velmora::Trickset::ShoesPolish;
    constexpr float kBand = 0.8f;  // world units between strokes; the card's brush is 1.3 across
    if (!h.WaitForLevelReady()) return false;
    h.Advance(0.2f);  // the dirt card is filled
    levels::rub::CompletionWatch watch(h);
    engine::GameObject* root = h.levelRoot();
    auto* manager = root ? root->GetComponent<S::ShoesPolishManager>() : nullptr;
    engine::GameObject* tin = h.Find("Tools/Tin");
    const auto* dip = tin ? tin->GetComponent<S::PolishDip>() : nullptr;
    const engine::Transform* bristles = dip ? dip->tip.get() : nullptr;
    S::Cloth* cloth = manager ? manager->cloth.get() : nullptr;
    ::Brush* brush = manager ? manager->brush.get() : nullptr;
    const engine::SpriteRenderer* shoe = cloth ? cloth->cleanShoesRenderer.get() : nullptr;
    if (!manager || !cloth || !brush || !tin || !bristles || !shoe) {
        engine::LogError("shoe solution: no manager, cloth, brush, tin or shoe");
        return false;
    }
    const engine::Bounds b = shoe->bounds();
    const std::vector<engine::Vector3> bands = levels::rub::ZigZag({b.min().x, b.min().y, b.size().x, b.size().y}, kBand);
    const auto twice = [&](std::vector<engine::Vector3> path) {
        for (int i = 0; i < 2; ++i) path.insert(path.end(), bands.begin(), bands.end());
        return path;
    };

    if (!levels::rub::HeldPath(h, cloth->gameObject(), twice({cloth->transform()->position()}),
                               [&] { return manager->polishState != S::ShoesPolishState::Cloth; }) ||
        manager->polishState != S::ShoesPolishState::BrushInPolish) {
        engine::LogError("shoe solution: wiping the shoe with the cloth did not clean it");
        return false;
    }
    h.Advance(0.5f);  // the cloth glides home, the clean shoe fades in

    const engine::Vector3 grip = bristles->position();
    if (!levels::rub::HeldPath(h, harness::Target::On(brush->gameObject(), grip),
                               twice({grip, tin->transform()->position()}), [&] { return brush->completed; }) ||
        !brush->completed) {
        engine::LogError("shoe solution: brushing the shoe with polish did not make it shine");
        return false;
    }
    if (!watch.Await(3.0f)) {
        engine::LogError("shoe solution: the polished shoe did not complete the level");
        return false;
    }
    return true;
}

}  // namespace levels::solutions
