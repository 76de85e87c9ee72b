// Takes the knife, dips it into the jar, spreads the jam over the slice in bands until enough is
// covered, then lets go; the slice folds and the level completes.
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/rub/SliceJam/JamManager.h"
#include "levels/rub/discovering/ScratchCardManager.h"
#include "levels/rub/templates/rub/RubSolving.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool SliceJam(harness::Harness& h) {
    using Velmora::Trickset::SliceJam::JamManager;
    constexpr float kBand = 0.8f;  // world units between strokes; the knife spreads 1.1 across
    if (!h.WaitForLevelReady()) return false;
    levels::rub::CompletionWatch watch(h);
    engine::GameObject* root = h.levelRoot();
    auto* manager = root ? root->GetComponent<JamManager>() : nullptr;
    engine::GameObject* knife = h.Find("Knife");
    engine::GameObject* jar = h.Find("Jar/JamTop");
    const engine::SpriteRenderer* bread =
        manager && manager->scratchCardManager ? manager->scratchCardManager->SpriteRendererCard.get() : nullptr;
    if (!manager || !knife || !jar || !bread) {
        engine::LogError("jam solution: no knife, jar, slice or jam manager");
        return false;
    }
    std::vector<engine::Vector3> path{knife->transform()->position(), jar->transform()->position()};
    const engine::Bounds b = bread->bounds();
    for (const engine::Vector3& p : levels::rub::ZigZag({b.min().x, b.min().y, b.size().x, b.size().y}, kBand))
        path.push_back(p);
    if (!levels::rub::HeldPath(h, knife, path, [&] { return manager->isReadyToComplete; })) return false;
    if (!watch.Await(4.0f)) {
        engine::LogError("jam solution: a covered slice and the release did not complete the level");
        return false;
    }
    return true;
}

}  // namespace levels::solutions
