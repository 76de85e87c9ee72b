/*
 * Carries a piece through pick, miss and landing while it stays under its own parent. The pick
 * stores a local position in lastPosition, which a miss glides back to; a placement tweens the
 * piece onto the slot and then hands over to FinishLanding. Tween callbacks hold Refs and test
 * them, since the manager or piece may be gone by then.
 */
#include "levels/drag/templates/slotdrag/KeptParentSlotDrag.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace Velmora::Trickset {

namespace {
constexpr float kGlideSeconds = 0.5f;
// Move and turn share this length because the landing waits on the turn alone.
constexpr float kPlaceSeconds = 0.5f;

// Overwrites both flags whatever the caller's row says, before the base class receives it.
SlotDragOptions Kept(SlotDragOptions row) {
    row.releaseSlotAtPlacement = true;
    row.keepParent = true;
    return row;
}
}  // namespace

KeptParentSlotDrag::KeptParentSlotDrag(SlotDragOptions row) : SlotDragManager(Kept(row)) {}

void KeptParentSlotDrag::PickItem(engine::GameObject* item) {
    selectedItem = item;
    lastPosition = engine::Vector2(item->transform()->localPosition());
    isDragging = true;
    // The hook runs before activeRenderer and the sorting layer are updated for this item.
    Held(item);
    activeRenderer = SlotOf(item);
    if (options.pickLayer == SlotPickLayer::TopSharpen)
        if (auto* renderer = item->GetComponent<engine::SpriteRenderer>()) renderer->sortingLayerName = "TopSharpen";
}

void KeptParentSlotDrag::Miss(engine::GameObject* item) {
    if (auto* collider = item->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    activeRenderer.reset();
    const engine::Ref<KeptParentSlotDrag> self(this);
    const engine::Ref<engine::GameObject> piece(item);
    engine::tweens::LocalMove(item->transform(), engine::Vector3(lastPosition, 0.0f), kGlideSeconds)
        .OnComplete([self, piece] {
            // The piece is tested apart from the manager, so its collider comes back on even if
            // the manager is gone.
            if (!piece) return;
            if (self) self->GlidedBack(piece.get());
            if (auto* c = piece->GetComponent<engine::Collider2D>()) c->SetEnabled(true);
        });
}

void KeptParentSlotDrag::StartPlacementTweens(engine::GameObject* item, engine::GameObject* slot) {
    PlacementStarted(item, slot);
    engine::Transform* t = item->transform();
    engine::tweens::LocalMove(t, slot->transform()->localPosition(), kPlaceSeconds).SetEase(PlaceEase());
    const engine::Ref<KeptParentSlotDrag> self(this);
    const engine::Ref<engine::GameObject> placed(item), place(slot);
    engine::tweens::Rotate(t, slot->transform()->eulerAngles(), kPlaceSeconds)
        .SetEase(PlaceEase())
        .OnComplete([self, placed, place] {
            if (!self) return;
            // Cleared even when the piece has vanished, in which case no landing follows.
            self->isPlacable = false;
            if (placed) self->FinishLanding(placed.get(), place.get());
        });
}

}  // namespace Velmora::Trickset
