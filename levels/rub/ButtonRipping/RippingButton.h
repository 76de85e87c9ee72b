#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsCallbacks.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::ButtonRipping {

class ButtonsRippingManager;

/// A button sewn on: kinematic until anything strikes it, then it snaps off with a sound and flies
/// up under physics, and 2 s later tells the manager.
class RippingButton : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    /// Sorting order a flying button takes, over everything of the level.
    static constexpr int kFlyingOrder = 100;
    /// Seconds (unscaled) from the rip to the manager's count.
    static constexpr float kReportDelay = 2.0f;

    engine::Ref<ButtonsRippingManager> buttonsRippingManager;
    bool isRipped = false;

    void RipButton();

    static void Describe(engine::Schema<RippingButton>& s);

protected:
    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    engine::Ref<engine::Collider2D> collider_;
    engine::Ref<engine::SpriteRenderer> renderer_;
    engine::Ref<engine::Rigidbody2D> body_;
};

}  // namespace Velmora::Trickset::ButtonRipping
