/*
 * Keeps brushCollided true while the item touches a collider with its own container's tag.
 */
#include "levels/drag/kawaiSpooky/ItemMover.h"

#include "engine/core/GameObject.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"

namespace Velmora::Trickset::kawaiSpooky {

void ItemMover::OnTriggerStay2D(engine::Collider2D* other) {
    if (other && other->gameObject()->CompareTag(OwnTag())) brushCollided = true;
}

// Leaving a collider with another tag changes nothing, so brushing past the wrong container keeps
// the flag.
void ItemMover::OnTriggerExit2D(engine::Collider2D* other) {
    if (other && other->gameObject()->CompareTag(OwnTag())) brushCollided = false;
}

void ItemMover::Describe(engine::Schema<ItemMover>& s) {
    DescribeItem(s);
    s.Field("placeParent", &ItemMover::placeParent);
}

}  // namespace Velmora::Trickset::kawaiSpooky
