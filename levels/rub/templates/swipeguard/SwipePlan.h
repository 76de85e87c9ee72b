#pragma once
// What a swipe level tells the family's solver: the next swipe a player would make, on the
// object meant, until the level needs none.
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Velmora::Trickset::SwipeGuard {

/// One swipe of the finger, pressed on its target.
struct Swipe {
    enum class Kind {
        /// Straight up, quickly and far enough to pull the target off.
        Up,
        /// Left and right, drifting sideways, until the target comes out.
        Wiggle,
    };
    Kind kind = Kind::Up;
    engine::Ref<engine::GameObject> target;
};

/// Implemented by the manager of each level of the family.
class SwipePlan {
public:
    virtual ~SwipePlan() = default;
    /// The swipe still to make, or none when the level has what it needs.
    virtual std::optional<Swipe> NextSwipe() const = 0;
    /// The level has started its completion.
    virtual bool Completed() const = 0;
};

}  // namespace Velmora::Trickset::SwipeGuard
