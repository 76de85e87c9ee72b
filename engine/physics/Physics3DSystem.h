#pragma once
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"

namespace engine {

/// The current engine's enabled BoxColliders, in the order they were enabled.
class Physics3DSystem final : public EngineSystem {
public:
    void Add(BoxCollider& box);
    void Remove(BoxCollider& box);
    /// Nearest hit along the ray (ties: the earliest enabled); false when none.
    bool Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit) const;

private:
    std::vector<BoxCollider*> boxes_;
};

}  // namespace engine
