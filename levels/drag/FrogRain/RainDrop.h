#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/Schema.h"
#include "engine/physics/PhysicsCallbacks.h"

namespace Velmora::Trickset::FrogRain {

class RainManager;

/// One pooled raindrop: falls at a fixed velocity and goes back to the pool below the view or on
/// touching a leaf.
class RainDrop : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    engine::Ref<RainManager> manager;
    /// World units per second.
    engine::Vector2 velocity{0.0f, 0.0f};
    /// World y below which the drop is recycled.
    float recycleY = 0.0f;

    /// Deactivates the drop (back in the pool).
    void Recycle();

    static void Describe(engine::Schema<RainDrop>& s);

protected:
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace Velmora::Trickset::FrogRain
