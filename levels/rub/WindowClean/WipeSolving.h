#pragma once
// The window, mirror and hair-dye levels' solution: take the tool and wipe the surfaces in bands
// until one is done enough, then let go; the release completes the level after the fade and the
// tool's exit.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/rub/WindowClean/WindowCleanHandler.h"
#include "levels/rub/discovering/ScratchCardManager.h"
#include "levels/rub/templates/rub/RubSolving.h"

namespace levels::rub {

/// Wipes with `tool` (the object taken, the surfaces rubbed under the finger offset by
/// `reach`, world units) in bands `band` apart.
inline bool WipeUntilReady(harness::Harness& h, const std::string& tool, float band,
                           engine::Vector2 reach = engine::Vector2(0.0f)) {
    using Velmora::Trickset::WindowClean::WindowCleanHandler;
    if (!h.WaitForLevelReady()) return false;
    h.Advance(0.3f);  // the surfaces are set up and the handler accepts rubbing
    CompletionWatch watch(h);
    engine::GameObject* root = h.levelRoot();
    auto* handler = root ? root->GetComponent<WindowCleanHandler>() : nullptr;
    engine::GameObject* grip = h.Find(tool);
    if (!handler || !grip) {
        engine::LogError("wipe solution: no '{}' or handler", tool);
        return false;
    }
    std::vector<engine::Vector3> path{grip->transform()->position()};
    for (const auto& m : handler->scratchCardManager) {
        const engine::SpriteRenderer* surface = m ? m->SpriteRendererCard.get() : nullptr;
        if (!surface) continue;
        const engine::Bounds b = surface->bounds();
        for (const engine::Vector3& p : ZigZag({b.min().x, b.min().y, b.size().x, b.size().y}, band))
            path.push_back(p - engine::Vector3(reach, 0.0f));
    }
    if (!HeldPath(h, grip, path, [&] { return handler->isReadyToComplete; })) return false;
    if (!watch.Await(4.0f)) {
        engine::LogError("wipe solution: a surface done and the release did not complete the level");
        return false;
    }
    return true;
}

}  // namespace levels::rub
