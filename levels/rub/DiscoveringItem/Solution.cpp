// Picks the broom up and sweeps each dirt patch in bands with the bristles under the finger,
// until every hidden thing is found; the completion follows 1.5 s after the last.
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/rub/DiscoveringItem/DiscoveringItemManager.h"
#include "levels/rub/DiscoveringItem/Item.h"
#include "levels/rub/discovering/ScratchCard.h"
#include "levels/rub/discovering/ScratchCardManager.h"
#include "levels/rub/templates/rub/RubSolving.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool DiscoveringItem(harness::Harness& h) {
    namespace D = Velmora::Trickset::DiscoveringItem;
    constexpr float kBand = 0.8f;  // world units between strokes; the brush is 1.1 across
    if (!h.WaitForLevelReady()) return false;
    levels::rub::CompletionWatch watch(h);
    engine::GameObject* root = h.levelRoot();
    auto* manager = root ? root->GetComponent<D::DiscoveringItemManager>() : nullptr;
    engine::GameObject* broom = h.Find("Broom");
    if (!manager || !broom) {
        engine::LogError("sweeping solution: no broom or item manager");
        return false;
    }
    std::vector<engine::Vector3> path{broom->transform()->position()};
    for (const auto& item : manager->items) {
        const D::ScratchCardManager* card = item ? item->scratchCardManager.get() : nullptr;
        const engine::SpriteRenderer* dirt = card ? card->SpriteRendererCard.get() : nullptr;
        if (!dirt) continue;
        const engine::Bounds b = dirt->bounds();
        for (const engine::Vector3& p : levels::rub::ZigZag({b.min().x, b.min().y, b.size().x, b.size().y}, kBand))
            path.push_back(p);
    }
    if (!levels::rub::HeldPath(h, broom, path, [&] { return manager->IsAllItemsCleaned(); })) return false;
    if (!watch.Await(3.0f)) {
        engine::LogError("sweeping solution: sweeping every patch did not complete the level");
        return false;
    }
    return true;
}

}  // namespace levels::solutions
