// Walks each ant through the tunnel along its middle, the finger 0.75 below the ant, out of the
// exit; then waits for the third ant's walk to complete the level.
#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "levels/drag/AntsTunnel/AntManager.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

namespace {
constexpr float kStep = 0.2f;  // world units of finger travel a frame

/// The finger down on the ant, along `path` (ant positions) and up again.
bool Walk(harness::Harness& h, engine::GameObject* ant, const std::vector<engine::Vector3>& path, float lift) {
    engine::Vector3 finger = ant->transform()->position();
    if (!h.touchDown(0, finger)) return false;
    h.Step();
    for (const engine::Vector3& at : path) {
        const engine::Vector3 to = at - engine::Vector3(0.0f, lift, 0.0f);
        const engine::Vector3 d = to - finger;
        const int steps = std::max(1, static_cast<int>(glm::length(d) / kStep));
        for (int k = 1; k <= steps; ++k) {
            if (!h.touchMove(0, finger + d * (static_cast<float>(k) / static_cast<float>(steps)))) return false;
            h.Step();
        }
        finger = to;
    }
    const bool up = h.touchUp(0);
    h.Step();
    return up;
}
}  // namespace

bool AntsTunnel(harness::Harness& h) {
    using Velmora::Trickset::AntsTunnel::AntManager;
    using Velmora::Trickset::AntsTunnel::AntsInfo;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* manager = root ? root->GetComponent<AntManager>() : nullptr;
    if (!manager) {
        engine::LogError("ants solution: no ant manager on the level root");
        return false;
    }
    const harness::CompletionWatch completion(h);
    // The tunnel's middle line, from below its entry to its exit.
    const std::vector<engine::Vector3> tunnel = {{-3.0f, -8.15f, 0.0f}, {-3.0f, -2.0f, 0.0f}, {3.0f, -2.0f, 0.0f},
                                                 {3.0f, 2.5f, 0.0f},    {-3.0f, 2.5f, 0.0f}, {-3.0f, 6.6f, 0.0f}};
    for (AntsInfo* ant : root->GetComponentsInChildren<AntsInfo>()) {
        std::vector<engine::Vector3> path = {{ant->transform()->position().x, -8.15f, 0.0f}};
        path.insert(path.end(), tunnel.begin(), tunnel.end());
        if (!Walk(h, ant->gameObject(), path, manager->yOffset)) return false;
        if (!ant->IsDelivered()) {
            engine::LogError("ants solution: ant '{}' walked the tunnel and was not delivered", ant->gameObject()->name);
            return false;
        }
        h.Advance(0.3f);
    }
    if (!h.AdvanceUntil([&] { return completion.completed(); }, 2.5f)) {
        engine::LogError("ants solution: three ants delivered and no completion within 2.5 s");
        return false;
    }
    return true;
}

}  // namespace levels::solutions
