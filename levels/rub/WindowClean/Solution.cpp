// Takes the sponge and wipes the panes in bands until one is clean enough, then lets go; the
// release completes the level after the fade and the sponge's exit.
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/rub/WindowClean/WindowCleanHandler.h"
#include "levels/rub/discovering/ScratchCardManager.h"
#include "levels/rub/templates/rub/RubSolving.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool WindowClean(harness::Harness& h) {
    using Velmora::Trickset::WindowClean::WindowCleanHandler;
    constexpr float kBand = 0.9f;  // world units between strokes; the sponge wipes 1.3 across
    if (!h.WaitForLevelReady()) return false;
    h.Advance(0.3f);  // the panes are set up and the handler accepts rubbing
    levels::rub::CompletionWatch watch(h);
    engine::GameObject* root = h.levelRoot();
    auto* handler = root ? root->GetComponent<WindowCleanHandler>() : nullptr;
    engine::GameObject* sponge = h.Find("Sponge");
    if (!handler || !sponge) {
        engine::LogError("window solution: no sponge or handler");
        return false;
    }
    std::vector<engine::Vector3> path{sponge->transform()->position()};
    for (const auto& m : handler->scratchCardManager) {
        const engine::SpriteRenderer* pane = m ? m->SpriteRendererCard.get() : nullptr;
        if (!pane) continue;
        const engine::Bounds b = pane->bounds();
        for (const engine::Vector3& p : levels::rub::ZigZag({b.min().x, b.min().y, b.size().x, b.size().y}, kBand))
            path.push_back(p);
    }
    if (!levels::rub::HeldPath(h, sponge, path, [&] { return handler->isReadyToComplete; })) return false;
    if (!watch.Await(4.0f)) {
        engine::LogError("window solution: a clean pane and the release did not complete the level");
        return false;
    }
    return true;
}

}  // namespace levels::solutions
