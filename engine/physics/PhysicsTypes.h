#pragma once

namespace engine {

/// Registers the physics layer for scene data: the components "Rigidbody2D", "Collider2D" (the
/// base, for references), "BoxCollider2D", "CircleCollider2D", "CapsuleCollider2D",
/// "PolygonCollider2D", "EdgeCollider2D", "WheelJoint2D", "SpringJoint2D" and "BoxCollider"; the
/// enumerations they use; and "PhysicsMaterial2D" as a data asset. Call once at start-up;
/// calling again is harmless.
void RegisterPhysicsTypes();

}  // namespace engine
