#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class SpringJoint2D;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::Pinata {

/// The rope's spring cycle after a hit: its length shortens by 1.5 over 1 s (the piñata is pulled
/// up), then eases back to the rest length, ever faster, within 2 s, and rests.
class SpringJointController : public engine::Behaviour {
public:
    engine::Ref<engine::SpringJoint2D> springJoint;
    /// Rest length (world units); 6 on a tablet.
    float originalDistance = 2.0f;
    /// Seconds into the current phase.
    float elapsedTime = 0.0f;
    /// Easing back (true) or pulling up / resting (false).
    bool clicked = false;

    static void Describe(engine::Schema<SpringJointController>& s);

protected:
    void Start() override;
    void Update() override;

private:
    void SpringJointUpward();
    void UpdateSpringJointDistance();
};

}  // namespace Velmora::Trickset::Pinata
