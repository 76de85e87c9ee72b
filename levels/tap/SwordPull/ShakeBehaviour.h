#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::SwordPull {

/// The sword level's camera shake: every press (on the sword or not) buzzes the phone and shakes
/// the gameplay camera for 2 s, flat at z = -10. The camera goes back to rest when the level ends.
class ShakeBehaviour : public engine::Behaviour {
public:
    /// What shakes; the gameplay camera when the data names none (its rest position is then
    /// recorded at the start).
    engine::Ref<engine::Transform> shakeObjectTransform;
    /// Seconds of shake left.
    float shakeDuration = 0.0f;
    /// Radius of the random offset (world units).
    float shakeMagnitude = 0.7f;
    /// How fast the shake time runs down (seconds per second).
    float dampingSpeed = 1.0f;
    /// The rest local position (world units).
    engine::Vector3 initialPosition{0.0f};

    /// A medium haptic pulse and a 2 s shake.
    void TriggerShake();
    /// One frame of the shake.
    void ShakeEffect();

    static void Describe(engine::Schema<ShakeBehaviour>& s);

protected:
    void Start() override;
    // After the camera's own pin to rest in its Update.
    void LateUpdate() override;
    void OnDestroy() override;
};

}  // namespace Velmora::Trickset::SwordPull
