/*
 * Adds a circle collider and, when the object's own renderer has a sprite with a size, moves and
 * scales the circle to it.
 */
#include "engine/render/FitCircleCollider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

CircleCollider2D* AddCircleColliderFittedToSprite(GameObject* object) {
    if (!object) return nullptr;
    auto* circle = object->AddComponent<CircleCollider2D>();
    const SpriteRenderer* renderer = object->GetComponent<SpriteRenderer>();
    const Sprite* sprite = renderer ? renderer->sprite.get() : nullptr;
    if (!circle || !sprite) return circle;
    const Vector2 size = sprite->size();
    if (size.x <= 0.0f && size.y <= 0.0f) return circle;
    // The bounds' centre relative to the pivot, mirrored as the renderer flips the picture.
    const Vector2 flip(renderer->flipX ? -1.0f : 1.0f, renderer->flipY ? -1.0f : 1.0f);
    // The pivot is a fraction of the size: for size (2, 4) and pivot (0.5, 0) the offset is (0,
    // 2), or (0, -2) with flipY, and the radius is 2.
    circle->SetOffset((Vector2(0.5f, 0.5f) - sprite->pivot()) * size * flip);
    circle->SetRadius(0.5f * std::max(size.x, size.y));
    return circle;
}

}  // namespace engine
