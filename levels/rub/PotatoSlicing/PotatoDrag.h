#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::PotatoSlicing {

/// The potato: dragged up and down only.
class PotatoDrag : public engine::Behaviour {
public:
    bool isDragging = false;

    static void Describe(engine::Schema<PotatoDrag>& s);
};

/// Carries the potato in y (kept inside 0..4) while the finger is down.
class DragManager : public engine::Behaviour {
public:
    engine::Vector3 _dragOffset{0.0f, 0.0f, 0.0f};
    engine::Ref<PotatoDrag> _currentPotato;
    /// The potato's layers.
    engine::LayerMask layerMask;

    static void Describe(engine::Schema<DragManager>& s);

protected:
    void Update() override;
};

}  // namespace Velmora::Trickset::PotatoSlicing
