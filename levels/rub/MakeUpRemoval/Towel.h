/*
 * Declares the towel as both a draggable tool and a receiver of physics callbacks: dragging leads
 * to OnPickedUp and OnReleased, and trigger contacts lead to HandleTowel.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "levels/rub/MakeUpRemoval/GenericMovement.h"

namespace engine {
class Sprite;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::MakeUpRemoval {

class MakeUpRemoverManager;
class WaterDropRemover;

/// Step 4: the towel dries the water drops it meets; the last one ends the step.
class Towel : public engine::Behaviour, public IDraggable, public engine::IPhysicsCallbacks {
public:
    engine::Ref<MakeUpRemoverManager> _manager;
    engine::Ref<engine::SpriteRenderer> towelRenderer;
    engine::AssetRef<engine::Sprite> openTowelSprite;
    engine::Ref<GenericMovement> towelMovement;
    // Filled in Start and left out of Describe, so it is not scene data.
    engine::AssetRef<engine::Sprite> _initialTowelSprite;

    void OnPickedUp() override;
    void OnReleased() override;
    void HandleTowel(WaterDropRemover* drop);

    static void Describe(engine::Schema<Towel>& s);

protected:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    // Goes true when the drops are gone and is not reset, so the ending runs a single time.
    bool ended_ = false;
};

}  // namespace Velmora::Trickset::MakeUpRemoval
