#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::AppleWorm {

/// The apple level's shake: a tap that hits a collider of `layerMask` buzzes the phone and shakes
/// `shakeObjectTransform` (the gameplay camera when none is named) for 2 s. What shook goes back
/// to its rest position when the level ends.
class ShakeBehaviour : public engine::Behaviour {
public:
    /// What shakes; the gameplay camera when the data names none (its rest position is then
    /// recorded at the start; another object brings `initialPosition` in the data).
    engine::Ref<engine::Transform> shakeObjectTransform;
    /// Seconds of shake left.
    float shakeDuration = 0.0f;
    /// Largest offset from rest on each axis (world units).
    float shakeMagnitude = 0.7f;
    /// How fast the shake time runs down (times the frame time).
    float dampingSpeed = 1.0f;
    /// The rest local position (world units).
    engine::Vector3 initialPosition{0.0f, 0.0f, 0.0f};
    engine::LayerMask layerMask;

    static void Describe(engine::Schema<ShakeBehaviour>& s);

protected:
    void Start() override;
    // After the frame's picks, so a tap is judged against the picture that was drawn (the gameplay
    // camera also pins itself to rest in its own Update).
    void LateUpdate() override;
    void OnDestroy() override;
};

}  // namespace Velmora::Trickset::AppleWorm
