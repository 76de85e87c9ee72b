// The self-drag family's solver: asks the level for the move a player who knows the goal would
// make now, plays it through input, waits for the level to settle and asks again, until the
// level says its goal is reached; then the completion must follow within the time the level
// gives. One error names what went wrong: no level, a move refused, no move while the goal is
// still open, or no completion.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/events/EventsManager.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragLevel.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"

namespace levels::families {

namespace {
constexpr int kMaxMoves = 120;
constexpr float kBusyPoll = 0.25f;     // seconds between asks while the level is busy
constexpr float kBusyLimit = 12.0f;    // seconds without a move before giving up
constexpr float kSettleLimit = 12.0f;  // seconds a move may take to settle

using Velmora::Trickset::SelfDragLevel;
using Velmora::Trickset::SelfDragMove;

SelfDragLevel* FindLevel(engine::GameObject* root, engine::Ref<engine::Behaviour>& alive) {
    if (!root) return nullptr;
    for (engine::Behaviour* b : root->GetComponents<engine::Behaviour>())
        if (auto* level = dynamic_cast<SelfDragLevel*>(b)) {
            alive = b;
            return level;
        }
    return nullptr;
}

harness::Target From(const SelfDragMove& m) {
    if (m.from) return harness::Target(m.from.get());
    return harness::Target(m.fromPoint);
}
harness::Target To(const SelfDragMove& m) {
    if (m.to) return harness::Target(m.to.get());
    return harness::Target(m.toPoint);
}

/// A drag that rests on its end point for `hold` seconds before the finger lifts.
bool HeldDrag(harness::Harness& h, const SelfDragMove& m) {
    h.SetPointer(harness::PointerDevice::Touch);
    const harness::Target from = From(m), to = To(m);
    const std::optional<engine::Vector3> a = h.WorldPoint(from), b = h.WorldPoint(to);
    if (!a || !b || !h.touchDown(0, from)) return false;
    h.Step();
    const float frame = h.config().frameSeconds;
    const int frames = std::max(1, static_cast<int>(std::ceil(m.seconds / frame)));
    for (int k = 1; k <= frames; ++k) {
        const float f = static_cast<float>(k) / static_cast<float>(frames);
        if (!h.touchMove(0, *a + (*b - *a) * f)) return false;
        h.Step();
    }
    const int still = static_cast<int>(std::ceil(m.hold / frame));
    for (int k = 0; k < still; ++k) {
        if (!h.touchMove(0, *b)) return false;
        h.Step();
    }
    const bool lifted = h.touchUp(0);
    h.Step();
    return lifted;
}

bool Play(harness::Harness& h, const SelfDragMove& m) {
    if (m.kind == SelfDragMove::Kind::Tap) return h.tap(From(m));
    if (m.hold > 0.0f) return HeldDrag(h, m);
    return h.drag(From(m), To(m), m.seconds);
}
}  // namespace

bool SelfDrag(harness::Harness& h) {
    using Velmora::Trickset::EventsManager;
    if (!h.WaitForLevelReady()) return false;
    engine::Ref<engine::Behaviour> alive;
    SelfDragLevel* level = FindLevel(h.levelRoot(), alive);
    if (!level) {
        engine::LogError("self-drag solver: the level root has no self-drag level manager");
        return false;
    }
    const harness::CompletionWatch completion(h);

    int moves = 0;
    float busy = 0.0f;
    while (alive && !level->GoalReached()) {
        if (moves >= kMaxMoves) {
            engine::LogError("self-drag solver: {} moves played and the goal is still open", moves);
            return false;
        }
        if (!h.WaitUntilIdle(kSettleLimit) || !alive) return false;
        const std::optional<SelfDragMove> move = level->NextMove();
        if (!move) {
            if (level->GoalReached()) break;
            if (busy >= kBusyLimit) {
                engine::LogError("self-drag solver: no move for {:.0f} s and the goal is still open", busy);
                return false;
            }
            h.Advance(kBusyPoll);
            busy += kBusyPoll;
            continue;
        }
        busy = 0.0f;
        if (!Play(h, *move)) {
            engine::LogError("self-drag solver: move {} could not be played", moves + 1);
            return false;
        }
        ++moves;
    }
    if (!alive) return false;
    const float wait = level->CompletionSeconds() + 1.0f;
    if (!h.AdvanceUntil([&] { return completion.completed(); }, wait)) {
        engine::LogError("self-drag solver: the goal was reached but no completion came within {:.1f} s", wait);
        return false;
    }
    return true;
}

}  // namespace levels::families
