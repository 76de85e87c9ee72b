/*
 * Carries the world boxes of the enabled sprite renderers at and below an object into that
 * object's frame, and sizes one new box collider around them all.
 */
#include "engine/render/FitBoxCollider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

BoxCollider2D* AddBoxColliderFittedToChildren(GameObject* object) {
    if (!object) return nullptr;
    Transform* frame = object->transform();
    bool any = false;
    Vector2 lo{0.0f}, hi{0.0f};
    for (SpriteRenderer* r : object->GetComponentsInChildren<SpriteRenderer>()) {
        if (!r->enabled()) continue;
        const Bounds b = r->bounds();
        if (b.extents.x <= 0.0f && b.extents.y <= 0.0f) continue;
        // The world box's corners in the object's own frame.
        const Vector3 c0 = b.min(), c1 = b.max();
        // Two corners would not do: once the object is rotated, the extremes in its frame can come
        // from the other two.
        for (const Vector3 corner : {c0, Vector3(c1.x, c0.y, c0.z), Vector3(c0.x, c1.y, c0.z), c1}) {
            const Vector2 p(frame->InverseTransformPoint(corner));
            if (!any) lo = hi = p;
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
            any = true;
        }
    }
    auto* box = object->AddComponent<BoxCollider2D>();
    if (any && box) {
        // Corners spanning (-1, 0) to (3, 2) give size (4, 2) and offset (1, 1).
        box->SetSize(hi - lo);
        box->SetOffset((hi + lo) * 0.5f);
    }
    return box;
}

}  // namespace engine
