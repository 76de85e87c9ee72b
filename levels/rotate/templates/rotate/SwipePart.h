#pragma once
// What the rotate family's solver asks of each part a finger turns about its pivot: every
// rotator copy of the family answers it, under the level's own names.

namespace Velmora::Trickset::Rotate {

class SwipePart {
public:
    virtual ~SwipePart() = default;
    /// True while a press can start a turn (not snapping, not done, its collider on).
    virtual bool TakesTurn() const = 0;
    /// The signed turn the set angle still needs to reach the right angle by the way the part
    /// allows, degrees.
    virtual float TurnToGo() const = 0;
    /// Positions nearer the pivot than this are ignored, world units.
    virtual float DeadRadius() const = 0;
    /// True once the part has locked at its right angle.
    virtual bool Locked() const = 0;

protected:
    SwipePart() = default;
    SwipePart(const SwipePart&) = default;
    SwipePart& operator=(const SwipePart&) = default;
};

}  // namespace Velmora::Trickset::Rotate
