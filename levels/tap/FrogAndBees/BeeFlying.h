#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::FrogAndBees {

/// A bee bobbing about its start: hop after hop up by `flyHeight` and back down, each to a new
/// random sideways offset, turned to face its way; until it is tapped.
class BeeFlying : public engine::Behaviour {
public:
    /// The object that flies: its own object, set at the start.
    engine::Ref<engine::GameObject> mosquito;
    /// How far each hop rises (world units).
    float flyHeight = 0.0f;
    /// Seconds of the rise and of the fall.
    float duration = 0.5f;
    /// Largest sideways offset from the start (world units).
    float xRange = 1.0f;
    /// Seconds of the turn to face the flight.
    float rotateDuration = 0.2f;
    /// World position at the start: the hop centre.
    engine::Vector3 originalPosition{0.0f};
    engine::SequenceHandle flySequence;

    /// Starts one hop; the next follows when it ends.
    void FlyUpAndDown();

    static void Describe(engine::Schema<BeeFlying>& s);

protected:
    void Start() override;
};

}  // namespace Velmora::Trickset::FrogAndBees
