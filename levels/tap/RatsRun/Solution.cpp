// Catches the rats one by one: each is tapped while it runs through the open middle of the view
// (clear of the buttons and the banner), near the middle of that region. The level completes
// 0.5 s after the last caught rat has faded out, 1.6 s after its tap.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "levels/tap/RatsRun/Rat.h"
#include "levels/tap/RatsRun/RatsRunManager.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"
#include "tools/harness/TapInRegion.h"

namespace levels::solutions {

namespace {

constexpr float kSideMargin = 1.2f;    // world units kept clear of the view's sides
constexpr float kTopMargin = 3.0f;     // the Home and Skip buttons
constexpr float kBottomMargin = 2.5f;  // the banner
constexpr float kCatchToComplete = 0.9f + 0.7f + 0.5f;  // stun, fade, delay

/// The open middle of the main camera's view.
engine::Rect OpenView() {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return {};
    const engine::Vector3 c = cam->transform()->position();
    const float h = cam->orthographicSize;
    const float w = h * cam->aspect();
    return {c.x - w + kSideMargin, c.y - h + kBottomMargin, 2.0f * (w - kSideMargin),
            2.0f * h - kBottomMargin - kTopMargin};
}

}  // namespace

bool RatsRun(harness::Harness& h) {
    using namespace Velmora::Trickset::RatsRun;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponentInChildren<RatsRunManager>() : nullptr;
    if (!level || level->aliveRatsList.empty()) {
        engine::LogError("rats solution: no rats on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    const std::vector<engine::Ref<Rat>> rats = level->aliveRatsList;
    int lastCatch = h.frame();
    for (const auto& rat : rats) {
        if (!rat || rat->isDead) continue;
        // The rats move in the tween pass, before the level reads the press: one frame of lag.
        const harness::TapRegion open{harness::PositionOf(rat->gameObject()), OpenView(), 1};
        if (!harness::TapInRegion(h, rat->gameObject(), open, 40.0f)) return false;
        h.Step();
        if (!rat->isDead) {
            engine::LogError("rats solution: the tap on {} did not catch it", rat->gameObject()->name);
            return false;
        }
        lastCatch = h.frame() - 1;
    }
    if (!watch.Await(4.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - lastCatch) * h.config().frameSeconds;
    if (std::abs(seconds - kCatchToComplete) > 4.5f * h.config().frameSeconds) {
        engine::LogError("rats solution: the completion came {:.3f} s after the last catch, not {:.1f} s", seconds,
                         kCatchToComplete);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
