#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::WormApple {

/// Keeps its object at the worm's position plus `offset`, unturned, after every update of the
/// frame, so it wins over any other driver of the same camera.
class WormFellowCamera : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> worm;
    /// World units from the worm.
    engine::Vector3 offset{0.0f};

    static void Describe(engine::Schema<WormFellowCamera>& s);

protected:
    void LateUpdate() override;
};

}  // namespace Velmora::Trickset::WormApple
