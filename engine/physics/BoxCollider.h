#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

template <typename T> class Schema;

/// A 3D box for the one 3D ray cast (Physics::Raycast): an oriented box in its transform's space
/// (position, rotation and scale all apply). Takes no part in the 2D simulation.
class BoxCollider : public Behaviour {
public:
    /// Centre of the box, local units.
    Vector3 center{0, 0, 0};
    /// Full size of the box, local units.
    Vector3 size{1, 1, 1};
    /// Kept for data; trigger boxes are hit like solid ones.
    bool isTrigger = false;

    ~BoxCollider() override;

    static void Describe(Schema<BoxCollider>& s);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
