#pragma once
// A circle collider added at run time that takes its object's sprite: centred on the sprite's
// bounds, its radius half their larger side, as game engines fit a freshly added circle.

namespace engine {

class CircleCollider2D;
class GameObject;

/// Adds a circle collider to `object` fitted, in its local space, to the sprite of its own
/// SpriteRenderer. Without a sprite it keeps the default radius (0.5 local units) about the
/// origin. Returns the collider (null without an object).
CircleCollider2D* AddCircleColliderFittedToSprite(GameObject* object);

}  // namespace engine
