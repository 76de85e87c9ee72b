#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::HairDrying {

class Dryer;

/// Carries the dryer (kept inside x -5..5, y -4..3), mirrored left of _flipThreshold, and sends
/// it back to where it was picked when let go.
class DragHandler : public engine::Behaviour {
public:
    engine::Vector3 _dragOffset{0.0f, 0.0f, 0.0f};
    engine::Ref<Dryer> _currentDryer;
    /// The dryer's position when it was picked.
    engine::Vector3 _initialPosition{0.0f, 0.0f, 0.0f};
    /// The dryer's layers.
    engine::LayerMask layerMask;
    /// World x left of which the dryer is shown mirrored.
    float _flipThreshold = 0.0f;

    static void Describe(engine::Schema<DragHandler>& s);

protected:
    void Update() override;

private:
    void Pick(engine::Vector2 screen);
    void Drag(engine::Vector2 screen);
    void Drop();
    /// The dryer's x scale signed, the air particle the dryer's scale negated.
    void Face(bool mirrored);
};

}  // namespace Velmora::Trickset::HairDrying
