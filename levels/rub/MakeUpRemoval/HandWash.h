#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/ColliderPointer.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/tween/TweenHandle.h"

class GenericMovement;

namespace engine {
class BoxCollider2D;
class GameObject;
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::MakeUpRemoval {

class MakeUpRemoverManager;
class SoapBubble;

/// Step 2: the soap bottle. Pressed, it pumps (its pump head, bones[1], goes in and out with
/// foam puffs) while its mover drags it; its generator shows the foam spots it meets.
class HandWash : public engine::Behaviour, public engine::IPointerCallbacks {
public:
    engine::Ref<MakeUpRemoverManager> _manager;
    engine::Ref<engine::SpriteRenderer> soapRenderer;
    engine::Ref<GenericMovement> movement;
    engine::Ref<engine::GameObject> bubbleParticle;
    /// Entry 1 is the pump head; at least two (checked at load).
    std::vector<engine::Ref<engine::Transform>> bones;
    bool isPumping = false;
    engine::TweenHandle pumpTween;
    engine::Vector3 _pumpOriginalPos{0.0f};
    bool _originalPosCached = false;

    static constexpr int kPumpHead = 1;

    /// One pump in and out (0.4 s); repeats while isPumping.
    void PumpAnimation();
    /// The generator met a foam spot.
    void HandleHandWashInteraction(SoapBubble* bubble);
    /// The bones hold a pump head.
    bool HasPump() const { return bones.size() > static_cast<size_t>(kPumpHead) && bones[kPumpHead]; }

    static void Describe(engine::Schema<HandWash>& s);

protected:
    void Start() override;
    void OnDisable() override;
    void OnMouseDown() override;
    void OnMouseUp() override;

private:
    bool ended_ = false;
};

/// The bottle's nozzle zone: the foam spots it meets.
class SoapGenerater : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    engine::Ref<HandWash> soapBottle;
    engine::Ref<engine::BoxCollider2D> boxCollider;

    static void Describe(engine::Schema<SoapGenerater>& s);

protected:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace Velmora::Trickset::MakeUpRemoval
