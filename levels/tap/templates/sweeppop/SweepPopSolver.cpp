// The sweep-pop family's solver: one held stroke a row, snaking over the objects the counter
// would still count, until the target is reached; a round that misses some (a shaken board) is
// followed by another over what is left. Its goal: the counter stops exactly at the target and the
// completion comes 1 s after the winning pop.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "levels/tap/templates/sweeppop/SweepPopCounter.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::families {

namespace {

constexpr int kMaxRounds = 4;
constexpr float kRowTolerance = 0.4f;  // world units: objects this close in y share a row

/// The objects in reading order, every other row right to left, as a finger snakes over a board.
std::vector<harness::Target> SnakeOrder(std::vector<engine::GameObject*> objects) {
    const auto y = [](engine::GameObject* g) { return g->transform()->position().y; };
    const auto x = [](engine::GameObject* g) { return g->transform()->position().x; };
    std::stable_sort(objects.begin(), objects.end(), [&](auto* a, auto* b) { return y(a) > y(b); });
    std::vector<harness::Target> order;
    bool rightwards = true;
    for (size_t start = 0; start < objects.size();) {
        size_t end = start + 1;
        while (end < objects.size() && std::abs(y(objects[end]) - y(objects[start])) < kRowTolerance) ++end;
        std::vector<engine::GameObject*> row(objects.begin() + start, objects.begin() + end);
        std::sort(row.begin(), row.end(), [&](auto* a, auto* b) { return rightwards ? x(a) < x(b) : x(a) > x(b); });
        for (engine::GameObject* g : row) order.emplace_back(g);
        rightwards = !rightwards;
        start = end;
    }
    return order;
}

}  // namespace

bool SweepPop(harness::Harness& h) {
    using Velmora::Trickset::SweepPopCounter;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* counter = root ? root->GetComponent<SweepPopCounter>() : nullptr;
    if (!counter) {
        engine::LogError("sweep-pop solver: no sweep-pop counter on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    for (int round = 0; round < kMaxRounds && !counter->Reached(); ++round) {
        const std::vector<harness::Target> order = SnakeOrder(counter->Countable());
        if (order.empty()) break;
        if (!h.sweep(order)) return false;
        h.Step();
    }
    if (!counter->Reached() || h.haptics().empty()) {
        engine::LogError("sweep-pop solver: {} of {} pops after {} rounds", counter->counter, counter->options.target,
                         kMaxRounds);
        return false;
    }
    // Input is off from the winning pop on, so the last pulse is that pop's.
    const int popFrame = h.haptics().back().frame;
    if (!watch.Await(2.0f)) {
        engine::LogError("sweep-pop solver: no completion after the target was reached");
        return false;
    }
    const float seconds = static_cast<float>(watch.frame() - popFrame) * h.config().frameSeconds;
    bool ok = true;
    if (std::abs(seconds - 1.0f) > 2.5f * h.config().frameSeconds) {
        engine::LogError("sweep-pop solver: the completion came {:.3f} s after the winning pop, not 1 s", seconds);
        ok = false;
    }
    if (counter->counter != counter->options.target) {
        engine::LogError("sweep-pop solver: the counter went past its target ({} of {})", counter->counter,
                         counter->options.target);
        ok = false;
    }
    return ok;
}

}  // namespace levels::families
