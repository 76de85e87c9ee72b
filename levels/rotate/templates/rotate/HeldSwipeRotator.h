#pragma once
// The rotator copies whose pointer holds the part before it turns it (a press near the pivot may
// be a tap that swings the part home): the held-press input, the turn by each step within the
// copy's own limits, and the release. A copy answers the hooks with its own rules and sounds.
#include "levels/rotate/templates/rotate/SwipeRotator.h"

namespace Velmora::Trickset::Rotate {

class HeldSwipeRotator : public SwipeRotator {
public:
    /// A pointer holds the part, turning it or not.
    bool isPointerDown = false;
    /// The held pointer has turned it.
    bool hasDragMoved = false;

    template <typename T>
    static void DescribeShared(engine::Schema<T>& s) {
        SwipeRotator::DescribeShared(s);
        s.Field("isPointerDown", &HeldSwipeRotator::isPointerDown);
        s.Field("hasDragMoved", &HeldSwipeRotator::hasDragMoved);
    }

protected:
    HeldSwipeRotator() = default;

    /// The camera the copy reads the pointer through.
    virtual engine::Camera* PointerCamera() const = 0;
    /// A press near the pivot holds the part (its release swings it home).
    virtual bool TapTurns() const = 0;
    /// Whether a press may take the part now (beyond its own state).
    virtual bool MayTake() const { return true; }
    /// The press was taken.
    virtual void Taken() {}
    /// The drag began at `dragDirection` from the pivot.
    virtual void BeginDrag(engine::Vector2 dragDirection);
    /// The set angle after a turn to `angle`, degrees.
    virtual float LimitSetAngle(float angle) const = 0;
    /// The pointer let go (before the window check).
    virtual void Released() {}
    virtual void StartCompleteAnimation() = 0;

    void HandleInput();
    void TryBeginInteraction(engine::Vector2 screenPosition, int fingerId);
    void UpdateInteraction(engine::Vector2 screenPosition);
    void EndInteraction();
    /// Pointer flags off, no finger.
    void ReleasePointer();
};

}  // namespace Velmora::Trickset::Rotate
