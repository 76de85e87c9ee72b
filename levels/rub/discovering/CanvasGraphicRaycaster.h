#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::DiscoveringItem {

/// Put on a canvas object: casts interface rays through that canvas's graphic raycaster (added
/// when missing) and returns the hits top-most first.
class CanvasGraphicRaycaster : public engine::Behaviour {
public:
    /// Hits of the canvas's raycast-target graphics under a screen point (pixels), sorted.
    std::vector<engine::RaycastResult> Raycast(engine::Vector2 screenPoint);

    static void Describe(engine::Schema<CanvasGraphicRaycaster>& s);
};

}  // namespace Velmora::Trickset::DiscoveringItem
