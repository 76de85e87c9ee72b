#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/ColliderPointer.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Camera;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::Shaving {

class Hair;
class ShavingManager;

/// The trimmer, pressed on its own collider: it hums from the start, vibrates and follows the
/// finger while held, and springs back to its place when let go.
class Trimmer : public engine::Behaviour, public engine::IPointerCallbacks {
public:
    /// What shakes while the trimmer is held.
    engine::Ref<engine::Transform> target;
    engine::Vector3 _offset{0.0f, 0.0f, 0.0f};
    bool _isPressed = false;
    engine::Vector3 _initialPosition{0.0f, 0.0f, 0.0f};
    engine::Ref<engine::Camera> _mainCamera;
    engine::TweenHandle _vibrationTween;

    static void Describe(engine::Schema<Trimmer>& s);

protected:
    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void OnMouseUp() override;

private:
    engine::Vector3 PointerWorld() const;
    void StartVibration();
};

/// The trimmer's head: a hair it touches hops 0.2 up in 0.1 s, then falls below the screen in
/// 1 s and is counted off; every second hair plays "Hair".
class TrimmerCollision : public engine::Behaviour {
public:
    engine::Ref<ShavingManager> shavingManager;
    /// World units the hair hops up.
    float jumpHeight = 0.2f;
    /// Seconds of the hop.
    float jumpDuration = 0.1f;
    /// Seconds of the fall.
    float fallDuration = 1.0f;
    /// The hair falls to this world y less 1.
    float fallThreshold = -10.0f;
    int hairCounter = 0;

    void OnCollidedWithHair(Hair* hair);

    static void Describe(engine::Schema<TrimmerCollision>& s);
};

}  // namespace Velmora::Trickset::Shaving
