#pragma once
#include "engine/core/Math.h"
#include "levels/rub/scratch/Triangle.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Rubwick::Core {

/// What a scratch surface needs to turn a screen point into a picture position; both scratch
/// engines map their pointers through it.
struct SurfaceMapping {
    /// The view camera (may be null on an overlay canvas).
    engine::Camera* camera = nullptr;
    /// The surface object.
    engine::Transform* surface = nullptr;
    /// Size of the surface in world units (local units under a perspective camera).
    engine::Vector2 boundsSize{0.0f, 0.0f};
    /// Size of its picture (pixels).
    engine::Vector2 imageSize{0.0f, 0.0f};
    /// The plane-to-picture map read under a perspective camera.
    Data::Triangle triangle;
    /// The surface lies on a screen-space-overlay canvas (screen points are world points).
    bool isCanvasOverlay = false;

    /// A screen point (pixels) as a picture position (pixels, origin bottom-left); (0, 0) when it
    /// cannot be mapped (no surface or camera, a ray parallel to or behind the plane).
    engine::Vector2 Map(engine::Vector2 screenPoint) const;
};

}  // namespace Rubwick::Core
