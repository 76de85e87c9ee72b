#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Core {

/// Shakes an object (usually the gameplay camera) for 2 s whenever a level raises the camera-shake
/// event. The object is pinned to its rest position with z = -10 every frame; the shake runs on
/// scaled time, so it freezes while the time scale is 0.
class ShakeBehaviour : public engine::Behaviour {
public:
    /// The transform that is moved; its own transform when scene data sets none.
    engine::Ref<engine::Transform> shakeObjectTransform;
    /// Seconds of shake left; 0 at rest.
    float shakeDuration = 0.0f;
    /// Largest offset from the rest position (world units).
    float shakeMagnitude = 0.7f;
    /// How fast the shake time runs down (multiplies the scaled frame time).
    float dampingSpeed = 1.0f;
    /// The local position the object rests at (world units).
    engine::Vector3 initialPosition{0, 0, 0};

    /// Logs "Shake Started", plays a medium haptic pulse and (re)starts a 2 s shake.
    void TriggerShake();

    static void Describe(engine::Schema<ShakeBehaviour>& s);

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace Velmora::Core
