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

namespace Velmora::Trickset::ShawarmaMaking {

class ShawarmaManager;

/// The knife, pressed on its own collider: held, it tilts and follows the finger, and each
/// downward stroke with the blade on the meat shaves a piece (one per 0.05 s at most) while the
/// meat pulses; let go, it glides home and straightens.
class KnifeController : public engine::Behaviour, public engine::IPointerCallbacks {
public:
    /// Seconds between pieces at least.
    static constexpr float SPAWN_DELAY = 0.05f;

    engine::Ref<ShawarmaManager> shawarmaManager;
    /// The meat cone, which pulses while cut.
    engine::Ref<engine::Transform> meat;
    engine::Vector3 _initialKnifePosition{0.0f, 0.0f, 0.0f};
    bool _isCutting = false;
    engine::Ref<engine::Camera> _mainCamera;
    /// Knife position minus the pointer's world point at the press.
    engine::Vector3 _offset{0.0f, 0.0f, 0.0f};
    engine::TweenHandle _poppingTween;
    engine::Vector3 _previousKnifePosition{0.0f, 0.0f, 0.0f};
    /// The pulse runs because of cutting.
    bool _isKnifeMoving = false;
    /// Game time (seconds) of the last piece.
    float _lastSpawnTime = 0.0f;

    void MeatPoppingAnimation();
    void StopMeatPoppingAnimation();
    void ResetKnife();

    static void Describe(engine::Schema<KnifeController>& s);

protected:
    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

private:
    engine::Vector3 PointerWorld() const;
};

}  // namespace Velmora::Trickset::ShawarmaMaking

/// The knife's blade: tells the manager whether it overlaps the meat (a collider tagged
/// "CollisionObject").
class KnifeCollision : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    engine::Ref<Velmora::Trickset::ShawarmaMaking::ShawarmaManager> shawarmaManager;

    static void Describe(engine::Schema<KnifeCollision>& s);

protected:
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
};
