/*
 * Keeps brushCollided in step with trigger contacts: only a collider carrying the item's own bin
 * tag sets it, so metal entering the paper bin leaves it unchanged.
 */
#include "levels/drag/PaperMetal/ItemMover.h"

#include "engine/core/GameObject.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"

namespace Velmora::Trickset::PaperMetal {

void ItemMover::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other && other->gameObject()->CompareTag(OwnTag())) brushCollided = true;
}

void ItemMover::OnTriggerExit2D(engine::Collider2D*) { brushCollided = false; }

void ItemMover::Describe(engine::Schema<ItemMover>& s) {
    DescribeItem(s);
}

}  // namespace Velmora::Trickset::PaperMetal
