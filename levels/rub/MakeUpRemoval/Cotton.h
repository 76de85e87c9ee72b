#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "levels/rub/MakeUpRemoval/GenericMovement.h"

namespace engine {
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::MakeUpRemoval {

class MakeUpRemoverManager;

/// Step 1: the cotton pad. Held, it switches the make-up layer's input on (every finger then
/// erases); touching a pimple fades the pimples in, and with 95 % of the make-up off the step ends.
class Cotton : public engine::Behaviour, public IDraggable, public engine::IPhysicsCallbacks {
public:
    engine::Ref<MakeUpRemoverManager> _manager;
    engine::Ref<GenericMovement> cottonMovement;
    engine::Ref<engine::SpriteRenderer> cottonRenderer;

    static constexpr float kCleanAt = 0.95f;  // erased fraction that ends the step
    static constexpr float kLogCleanAt = 0.97f;

    void OnPickedUp() override;
    void OnReleased() override;
    /// One contact with a pimple.
    void HandleCotton();

    static void Describe(engine::Schema<Cotton>& s);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    void OnProgress(float progress);
    bool ended_ = false;
};

}  // namespace Velmora::Trickset::MakeUpRemoval
