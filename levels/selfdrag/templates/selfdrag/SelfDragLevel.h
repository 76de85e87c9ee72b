#pragma once
// What a self-drag level tells its family's solver: the next move a player who knows the goal
// would make now, read from the level's state (never from its code's private shortcuts). The
// solver plays each move through input and asks again once the level has settled.
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Velmora::Trickset {

/// One gesture: a tap on an object, or a drag from an object (or a world point) to an object
/// (or a world point) over `seconds`; `via` points are passed on the way, in order.
struct SelfDragMove {
    enum class Kind { Tap, Drag };
    Kind kind = Kind::Drag;
    engine::Ref<engine::GameObject> from;
    engine::Vector3 fromPoint{0.0f};
    engine::Ref<engine::GameObject> to;
    engine::Vector3 toPoint{0.0f};
    float seconds = 0.3f;
    /// Seconds to keep the pointer still on the end point before the release.
    float hold = 0.0f;

    static SelfDragMove Tap(engine::GameObject* object) {
        SelfDragMove m;
        m.kind = Kind::Tap;
        m.from = object;
        return m;
    }
    static SelfDragMove Drag(engine::GameObject* item, engine::GameObject* onto, float seconds = 0.3f) {
        SelfDragMove m;
        m.from = item;
        m.to = onto;
        m.seconds = seconds;
        return m;
    }
    static SelfDragMove DragTo(engine::GameObject* item, engine::Vector3 point, float seconds = 0.3f) {
        SelfDragMove m;
        m.from = item;
        m.toPoint = point;
        m.seconds = seconds;
        return m;
    }
    static SelfDragMove DragPoints(engine::Vector3 from, engine::Vector3 to, float seconds = 0.3f) {
        SelfDragMove m;
        m.fromPoint = from;
        m.toPoint = to;
        m.seconds = seconds;
        return m;
    }
};

/// Implemented by each self-drag level's manager.
class SelfDragLevel {
public:
    virtual ~SelfDragLevel() = default;
    /// The next move towards the goal; nothing while the level is busy (a walk, a cut) or done.
    virtual std::optional<SelfDragMove> NextMove() = 0;
    /// True once the level's own goal state is reached (every item served, placed, eaten...).
    virtual bool GoalReached() const = 0;
    /// Seconds the completion may take after the move that reached the goal.
    virtual float CompletionSeconds() const { return 1.0f; }
};

}  // namespace Velmora::Trickset
