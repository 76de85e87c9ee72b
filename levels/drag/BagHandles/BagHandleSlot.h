#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::BagHandles {

/// One handle and where it belongs on the bag; it slides up and down between the height it had
/// when first dragged and its target's height.
struct BagHandleSlot {
    engine::Ref<engine::Transform> handleTransform;
    engine::Ref<engine::Transform> targetTransform;
    bool isLocked = false;
    /// The 2D collider on the handle, looked up on the first pick test.
    engine::Ref<engine::Collider2D> cachedCollider;
    bool hasCachedStartY = false;
    /// World Y of the handle the first time it is dragged.
    float startY = 0.0f;

    /// The handle's collider holds the point (x, y).
    bool Contains(engine::Vector2 point);
    /// startY, taken from the handle the first time.
    float GetStartY();

    static void Describe(engine::Schema<BagHandleSlot>& s);
};

}  // namespace Velmora::Trickset::BagHandles
