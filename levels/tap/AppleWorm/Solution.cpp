// Waits for each worm to peek fully out and taps it there, four times; the completion comes 2 s
// after the fourth catch.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "levels/tap/AppleWorm/WormHandler.h"
#include "levels/tap/AppleWorm/WormManager.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

namespace {

using Velmora::Trickset::AppleWorm::WormHandler;
using Velmora::Trickset::AppleWorm::WormManager;

constexpr float kOutNear = 0.05f;  // world units from the out position: fully out

// The free worm standing fully out of its hole now, if any.
WormHandler* PeekingWorm(const WormManager& manager) {
    for (const engine::Ref<WormHandler>& ref : manager.handlers) {
        WormHandler* worm = ref.get();
        if (!worm || !worm->gameObject()->activeInHierarchy() ||
            worm->wormState != Velmora::Trickset::AppleWorm::wormState::vacent)
            continue;
        const engine::Vector3 d = worm->transform()->localPosition() - worm->OutPosition();
        if (std::hypot(d.x, d.y) <= kOutNear) return worm;
    }
    return nullptr;
}

}  // namespace

bool AppleWorm(harness::Harness& h) {
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* manager = root ? root->GetComponent<WormManager>() : nullptr;
    if (!manager) {
        engine::LogError("apple solution: no worm manager on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    int lastCatch = -1;
    while (manager->wormCounter < WormManager::kCatches) {
        // A peek comes at most 2.7 s after the last one ends, or 1 s after a catch.
        WormHandler* worm = nullptr;
        if (!h.AdvanceUntil([&] { return (worm = PeekingWorm(*manager)) != nullptr; }, 4.0f)) {
            engine::LogError("apple solution: no worm came out within 4 s ({} caught)", manager->wormCounter);
            return false;
        }
        const int before = manager->wormCounter;
        if (!h.tap(worm->gameObject())) return false;
        if (manager->wormCounter != before + 1) {
            engine::LogError("apple solution: the tap on {} caught nothing", worm->gameObject()->name);
            return false;
        }
        lastCatch = h.frame() - 2;
    }
    if (!watch.Await(3.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - lastCatch) * h.config().frameSeconds;
    if (std::abs(seconds - 2.0f) > 2.5f * h.config().frameSeconds) {
        engine::LogError("apple solution: the completion came {:.3f} s after the fourth catch, not 2 s", seconds);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
