#pragma once
#include <limits>

#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ray.h"

namespace engine {

class BoxCollider;

/// The hit of a 3D ray cast; true when something was hit.
struct RaycastHit {
    Ref<BoxCollider> collider;
    /// World point where the ray entered the box.
    Vector3 point{0, 0, 0};
    /// Unit outward normal of the face hit.
    Vector3 normal{0, 0, 0};
    /// World units from the ray's origin.
    float distance = 0;

    explicit operator bool() const { return collider.get() != nullptr; }
};

/// The 3D ray cast against enabled BoxColliders of the current engine (a slab test; no physics
/// simulation). A ray that starts inside a box does not hit that box.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    /// True when the ray hits a box on `layerMask` within `maxDistance` world units.
    static bool Raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = LayerMask::DefaultRaycastLayers);
    /// The same, filling `hit` with the nearest hit (reset when there is none).
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = LayerMask::DefaultRaycastLayers);
};

}  // namespace engine
