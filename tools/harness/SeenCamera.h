#pragma once
// The camera whose picture the player sees: a level may draw itself through a camera of its own
// over the scene's main camera (a view that follows a flight), and a player aims through that.

namespace engine {
class Camera;
}  // namespace engine

namespace harness {

/// The last-drawn enabled camera that paints the whole screen (no render texture, a full
/// viewport, cleared to a solid colour), so every camera drawn before it is hidden; the scene's
/// main camera when none is drawn after it; null when there is no camera at all.
engine::Camera* SeenCamera();

}  // namespace harness
