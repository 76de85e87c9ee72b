#pragma once
#include "engine/core/Object.h"

namespace engine {
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::DeadBug {

/// One bug circling the roach.
struct CirclingBug {
    engine::Ref<engine::Transform> bugTransform;
    /// Degrees about z, counter-clockwise from +x.
    float orbitAngle = 0.0f;

    static void Describe(engine::Schema<CirclingBug>& s);
};

}  // namespace Velmora::Trickset::DeadBug
