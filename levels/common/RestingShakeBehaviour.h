#pragma once
// The camera shake a level keeps as its own `ShakeBehaviour` where only its code starts a shake
// (a missed stop): the fields under their usual names, a 2 s shake with a medium pulse, stepped
// after every Update, and the shaken object put back at rest when the level ends.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/Schema.h"

namespace engine { class Transform; }

namespace Velmora::Trickset::Common {

class RestingShakeBehaviour : public engine::Behaviour {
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

    /// A medium haptic pulse and 2 s of shake.
    void TriggerShake();
    /// One frame of shake, or the rest position while none runs.
    void ShakeEffect();

protected:
    void Start() override;
    // After every Update, so it wins over the gameplay camera's own pin to rest.
    void LateUpdate() override { ShakeEffect(); }
    void OnDestroy() override;
};

/// A copy's Describe: the fields in their order.
template <typename T>
void DescribeRestingShake(engine::Schema<T>& s) {
    s.template Base<engine::Behaviour>();
    s.Field("shakeObjectTransform", &T::shakeObjectTransform);
    s.Field("shakeDuration", &T::shakeDuration);
    s.Field("shakeMagnitude", &T::shakeMagnitude);
    s.Field("dampingSpeed", &T::dampingSpeed);
    s.Field("initialPosition", &T::initialPosition);
}

}  // namespace Velmora::Trickset::Common
