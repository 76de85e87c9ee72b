#pragma once
// A box collider that covers every sprite an object shows, its children's included: for items
// whose picture is several stacked renderers (a food with its dirt and wet overlays).

namespace engine {

class BoxCollider2D;
class GameObject;

/// Adds a box collider to `object` fitted, in its local space, around the drawn area of every
/// active sprite renderer on it and below it. Without any sprite the box is the default unit
/// square. Returns the collider (null without an object).
BoxCollider2D* AddBoxColliderFittedToChildren(GameObject* object);

}  // namespace engine
