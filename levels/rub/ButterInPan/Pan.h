#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::DiscoveringItem { class ScratchCardManager; }

namespace Velmora::Trickset::ButterInPan {

/// The pan, dragged by a press anywhere within x -3..3 and y -6..0 (world units), easing a fifth
/// of the way to the finger a frame; the butter card takes input only while it is dragged.
class Pan : public engine::Behaviour {
public:
    engine::Ref<DiscoveringItem::ScratchCardManager> butterSCManager;
    float _clampMax = 3.0f;
    float _clampMin = -3.0f;
    /// Read by nothing.
    float _moveSpeed = 5.0f;
    engine::Vector3 dragOffset{0.0f};
    bool isDragging = false;

    static void Describe(engine::Schema<Pan>& s);

protected:
    void Update() override;
};

}  // namespace Velmora::Trickset::ButterInPan
