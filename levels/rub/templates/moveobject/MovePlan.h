#pragma once
// What a move-object level tells the family's solver: the tool to press and the objects to carry
// it over, in order, until the level needs no more.
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Velmora::Trickset::MoveObject {

/// One held drag of the tool.
struct Move {
    /// Pressed where it is seen; the finger then goes on from it.
    engine::Ref<engine::GameObject> tool;
    /// Passed over in order, straight from one to the next; released on the last.
    std::vector<engine::Ref<engine::GameObject>> over;
    /// Frames of the finger from one object to the next (a lagging tool needs a slow finger).
    int framesPerTarget = 8;
};

/// Implemented by the controller of each level of the family.
class MovePlan {
public:
    virtual ~MovePlan() = default;
    /// The drag still to make, or none when the level has what it needs.
    virtual std::optional<Move> NextMove() const = 0;
    /// The level reported its completion.
    virtual bool Completed() const = 0;
};

}  // namespace Velmora::Trickset::MoveObject
