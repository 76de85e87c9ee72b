#pragma once
// The camera whose picture the player sees: a level may draw through a camera of its own above
// the gameplay camera (one that follows its hero), and gestures aim through what is seen.

namespace engine { class Camera; }

namespace harness {

/// The last-drawn enabled camera that paints the whole screen anew (no target texture, the full
/// viewport, a clear of its own, some layer drawn), so nothing drawn before it shows; the scene's
/// main camera when no camera does, or null.
engine::Camera* SeenCamera();

}  // namespace harness
