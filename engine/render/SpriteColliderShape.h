#pragma once
// Gives 2D colliders added at run time the shape of their object's sprite: the sprite's bounds for
// a box, the outline of its opaque pixels for a polygon.

namespace engine {

/// Installs the sprite-shape hook of the physics layer (process-wide; idempotent).
void InstallSpriteColliderShapes();

}  // namespace engine
