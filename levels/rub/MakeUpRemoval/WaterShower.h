#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "levels/rub/MakeUpRemoval/GenericMovement.h"

namespace engine {
class GameObject;
class Sprite;
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::MakeUpRemoval {

class MakeUpRemoverManager;
class SoapBubble;

/// Step 3: the shower head. Held, it sprays (its spray zone rinses the foam spots it meets).
class WaterShower : public engine::Behaviour, public IDraggable {
public:
    engine::Ref<MakeUpRemoverManager> _manager;
    engine::Ref<GenericMovement> showerMovement;
    engine::Ref<engine::SpriteRenderer> showerRenderer;
    engine::AssetRef<engine::Sprite> showerRotateSprite;
    engine::Ref<engine::Transform> showerPipeTransform;
    engine::Ref<engine::GameObject> showerParticles;
    engine::AssetRef<engine::Sprite> _initialShowerSprite;

    static constexpr float kPipeHeldX = -0.54f, kPipeRestX = -0.05f;  // hose piece, local x

    void OnPickedUp() override;
    void OnReleased() override;

    static void Describe(engine::Schema<WaterShower>& s);

protected:
    void Start() override;

private:
    void SetPipeX(float x);
};

/// The spray zone: rinses the foam spots off; the last one ends the step.
class SoapKiller : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    engine::Ref<MakeUpRemoverManager> manager;

    void HandleSoapKillerInteraction(SoapBubble* bubble);

    static void Describe(engine::Schema<SoapKiller>& s);

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    bool ended_ = false;
};

}  // namespace Velmora::Trickset::MakeUpRemoval
