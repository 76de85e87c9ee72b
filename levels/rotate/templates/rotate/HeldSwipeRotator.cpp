/*
 * Follows one finger from press to release and adds its turn about the pivot, step by step, to
 * `desiredRotationZ` within the copy's limits. `isPointerDown` means the part is held;
 * `isDragging` means `previousDirection` is set, which a step needs.
 */
#include "levels/rotate/templates/rotate/HeldSwipeRotator.h"

#include <cmath>
#include <limits>

#include "levels/rotate/templates/rotate/RotatorAngles.h"

namespace Velmora::Trickset::Rotate {

void HeldSwipeRotator::HandleInput() {
    ReadFingers({
        .begin = [this](engine::Vector2 screen, int finger) { TryBeginInteraction(screen, finger); },
        .update = [this](engine::Vector2 screen) { UpdateInteraction(screen); },
        // A release counts only for the part held; a tap elsewhere must not swing this one.
        .end = [this] {
            if (isPointerDown) EndInteraction();
        },
        .holding = [this] { return isPointerDown; },
    });
}

void HeldSwipeRotator::TryBeginInteraction(engine::Vector2 screenPosition, int fingerId) {
    if (isPointerDown || isCompleted || isCompleting || !MayTake()) return;
    engine::Vector2 offset;
    if (!PressOnPart(PointerCamera(), screenPosition, offset)) return;
    const bool outOfCentre = OutOfCentre(offset);
    if (!outOfCentre && !TapTurns()) return;
    hasDragMoved = false;
    isPointerDown = true;
    isDragging = false;
    activeFingerId = fingerId;
    Taken();
    if (outOfCentre) BeginDrag(offset);
}

void HeldSwipeRotator::BeginDrag(engine::Vector2 dragDirection) {
    isDragging = true;
    previousDirection = DirectionOf(dragDirection);
}

void HeldSwipeRotator::UpdateInteraction(engine::Vector2 screenPosition) {
    if (!PointerCamera()) return;
    const engine::Vector2 offset = PivotOffset(PointerCamera(), screenPosition);
    // Directions near the pivot are skipped but the last one is kept, so a finger crossing the
    // centre gets the turn between entry and exit as one step.
    if (!OutOfCentre(offset)) return;
    // A press taken near the pivot starts its drag at the first position out of the centre.
    if (!isDragging) {
        BeginDrag(offset);
        return;
    }
    const engine::Vector2 direction = DirectionOf(offset);
    const float step = SignedStepAngle(previousDirection, direction);
    // Written as a negated comparison so that a NaN step is dropped as well as a zero one.
    if (!(std::abs(step) > std::numeric_limits<float>::denorm_min())) return;
    // Set even if the limit then holds the part still, so such a drag does not pass for a tap.
    hasDragMoved = true;
    desiredRotationZ = LimitSetAngle(desiredRotationZ + step * rotationMultiplier);
    previousDirection = direction;
}

void HeldSwipeRotator::EndInteraction() {
    // Read first, because ReleasePointer clears the flag. A tap completes from any angle; a drag
    // must end within `completeWindow`.
    const bool moved = hasDragMoved;
    ReleasePointer();
    Released();
    if ((TapTurns() && !moved) || AngleToTarget(desiredRotationZ) <= completeWindow) StartCompleteAnimation();
}

void HeldSwipeRotator::ReleasePointer() {
    isPointerDown = isDragging = hasDragMoved = false;
    activeFingerId = -1;
}

}  // namespace Velmora::Trickset::Rotate
