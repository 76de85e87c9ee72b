#pragma once
// Slot-drag copies whose pieces keep their parent: the pick point is local, a miss glides back
// locally with the collider off (no pick on the way), and a placement lets go of the slot at once
// and moves and turns the piece onto the slot's local position. The piece's parent and the slot's
// parent must share one frame (local positions are copied between them).
#include "levels/drag/templates/slotdrag/SlotDragManager.h"

namespace Velmora::Trickset {

class KeptParentSlotDrag : public SlotDragManager {
protected:
    /// The row's pickLayer (TopSharpen or Keep), placementClip and placeEase apply; the slot is
    /// let go at placement and the parent kept.
    explicit KeptParentSlotDrag(SlotDragOptions row);

    /// selectedItem, the local pick point, isDragging, Held(), the slot, the lift.
    void PickItem(engine::GameObject* item) override;
    /// Collider off, a local glide to the pick point (z 0) in 0.5 s, then GlidedBack() and the
    /// collider on again.
    void Miss(engine::GameObject* item) override;
    /// PlacementStarted(), then a local move and a world turn onto the slot in 0.5 s with
    /// PlaceEase(); when the turn ends, isPlacable = false and the landing.
    void StartPlacementTweens(engine::GameObject* item, engine::GameObject* slot) override;

    /// Right after the pick point is taken.
    virtual void Held(engine::GameObject* /*item*/) {}
    /// When a glide back ends, before the collider is on again.
    virtual void GlidedBack(engine::GameObject* /*item*/) {}
    /// At a placement, after the count, before the tweens.
    virtual void PlacementStarted(engine::GameObject* /*item*/, engine::GameObject* /*slot*/) {}
};

}  // namespace Velmora::Trickset
