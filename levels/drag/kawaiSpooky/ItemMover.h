#pragma once
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "levels/drag/kawaiSpooky/KawaiSpookyManager.h"
#include "levels/drag/templates/canvasdrag/CanvasItemMover.h"

namespace engine {
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::kawaiSpooky {

TRICKSET_ENUM(itemType, spooky = 0, kawaii = 1)

/// A draggable item: an interface image with a 2D trigger, dragged in its canvas; released over
/// its own container it is dropped in, elsewhere it slides home.
class ItemMover : public CanvasDrag::CanvasItemMover<ItemMover, KawaiSpookyManager, itemType, SFX> {
public:
    /// The item's container: it takes the item and dips at the end.
    engine::Ref<engine::Transform> placeParent;

    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    /// The tag of the container this item belongs in.
    const char* OwnTag() const { return typeOfItem == itemType::kawaii ? "MetalBin" : "CollisionObject"; }

    static void Describe(engine::Schema<ItemMover>& s);
};

}  // namespace Velmora::Trickset::kawaiSpooky
