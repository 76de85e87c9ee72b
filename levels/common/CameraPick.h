#pragma once
// The camera-ray pick of the second collection: the camera's screen ray through the pointer, then
// a 2D ray cast of unlimited length from the ray origin's x, y along the ray direction's x, y (zero
// for the orthographic gameplay camera, so a test at the pointer's world point) on a layer mask;
// the first collider hit is the one picked.
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class Collider2D;
}  // namespace engine

namespace Velmora::Trickset::Common {

/// Every layer but the ignore-ray-cast layer (layer 2).
inline constexpr int kEveryLayerButIgnoreRaycast = engine::LayerMask::DefaultRaycastLayers;

/// The mask as given, or kEveryLayerButIgnoreRaycast when it names no layer (for the levels
/// whose empty mask stands for every layer).
int MaskOrEveryLayer(const engine::LayerMask& mask);

/// The first collider on `layerMask` under the screen point (pixels); null without a camera or
/// on a miss.
engine::Collider2D* CameraPick(const engine::Camera* camera, engine::Vector2 screen, int layerMask);

/// The pointer's world point: the screen point at `depth` world units in front of the camera
/// (10 for the gameplay camera at z = -10); zero without a camera.
engine::Vector3 PointerWorld(const engine::Camera* camera, engine::Vector2 screen, float depth = 10.0f);

/// The primary pointer's world point at the depth of `object`'s own screen position (the drag
/// point of the tools that follow the finger); `object` itself without a camera.
engine::Vector3 PointerWorldAtDepthOf(const engine::Camera* camera, engine::Vector3 object);

}  // namespace Velmora::Trickset::Common
