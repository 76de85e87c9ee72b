#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::DiscoveringItem {

class Broom;

/// Picks the broom under a press, carries it with its bristles under the finger and lets it go.
class BroomDragManager : public engine::Behaviour {
public:
    /// Layers that can be picked.
    engine::LayerMask layerMask;
    engine::Vector3 _dragOffset{0.0f};
    engine::Ref<Broom> _currentBroom;
    /// Read by nothing.
    float _flipThreshold = -2.0f;

    static void Describe(engine::Schema<BroomDragManager>& s);

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Pick(Broom& broom, engine::Vector3 hit);
    void Drop();
};

}  // namespace Velmora::Trickset::DiscoveringItem
