/*
 * Answers whether a point lies on a bag handle and what height the handle started at, looking up
 * both lazily and keeping them.
 */
#include "levels/drag/BagHandles/BagHandleSlot.h"

#include "engine/core/GameObject.h"
#include "engine/data/Schema.h"

namespace Velmora::Trickset::BagHandles {

void BagHandleSlot::Describe(engine::Schema<BagHandleSlot>& s) {
    s.Field("handleTransform", &BagHandleSlot::handleTransform);
    s.Field("targetTransform", &BagHandleSlot::targetTransform);
    s.Field("isLocked", &BagHandleSlot::isLocked);
    s.Field("cachedCollider", &BagHandleSlot::cachedCollider);
    s.Field("hasCachedStartY", &BagHandleSlot::hasCachedStartY);
    s.Field("startY", &BagHandleSlot::startY);
}

bool BagHandleSlot::Contains(engine::Vector2 point) {
    if (!handleTransform) return false;
    // A failed lookup is not remembered, so it is repeated on the next call until a collider turns
    // up.
    if (!cachedCollider) cachedCollider = handleTransform->gameObject()->GetComponent<engine::Collider2D>();
    return cachedCollider && cachedCollider->isActiveAndEnabled() && cachedCollider->OverlapPoint(point);
}

float BagHandleSlot::GetStartY() {
    // The first call fixes the height, so it has to come before the handle is moved. Without a
    // handle, startY is returned as it stands and nothing is marked as cached.
    if (!hasCachedStartY && handleTransform) {
        startY = handleTransform->position().y;
        hasCachedStartY = true;
    }
    return startY;
}

}  // namespace Velmora::Trickset::BagHandles
