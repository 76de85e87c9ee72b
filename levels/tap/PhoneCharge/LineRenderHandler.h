#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class LineRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::PhoneCharge {

/// The charger cable: a line drawn through anchor points that follows them as they move (the
/// plug the player drags is the last one).
class LineRenderHandler : public engine::Behaviour {
public:
    /// The line that draws the cable; without one nothing happens.
    engine::Ref<engine::LineRenderer> lineRenderer;
    /// The anchors, in order along the cable.
    std::vector<engine::Ref<engine::Transform>> linePoints;

    static void Describe(engine::Schema<LineRenderHandler>& s);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Velmora::Trickset::PhoneCharge
