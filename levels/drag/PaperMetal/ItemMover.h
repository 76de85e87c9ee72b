#pragma once
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "levels/drag/PaperMetal/PaperMetalManager.h"
#include "levels/drag/templates/canvasdrag/CanvasItemMover.h"

namespace engine {
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::PaperMetal {

TRICKSET_ENUM(itemType, paper = 0, metal = 1)

/// A piece of waste: an interface image with a 2D trigger, dragged in its canvas; released over
/// its own bin it is thrown in, elsewhere it slides home (the end of any contact clears
/// `brushCollided`).
class ItemMover : public CanvasDrag::CanvasItemMover<ItemMover, PaperMetalManager, itemType, SFX> {
public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    /// The tag of the container this item belongs in.
    const char* OwnTag() const { return typeOfItem == itemType::metal ? "MetalBin" : "CollisionObject"; }

    static void Describe(engine::Schema<ItemMover>& s);
};

}  // namespace Velmora::Trickset::PaperMetal
