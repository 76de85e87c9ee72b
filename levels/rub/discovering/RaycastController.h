#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

namespace Velmora::Trickset::DiscoveringItem {

class CanvasGraphicRaycaster;

/// Tells whether an interface element covers a screen point on the canvases that block a card's
/// strokes: the surface's own canvas (when the surface is an interface graphic) and the listed
/// ones.
class RaycastController {
public:
    /// The surface object; a hit on it does not block.
    engine::Ref<engine::GameObject> scratchSurface;
    /// One per blocking canvas.
    std::vector<engine::Ref<CanvasGraphicRaycaster>> canvasRaycasters;

    /// Puts a CanvasGraphicRaycaster (added when missing) on the surface's canvas and on every
    /// listed canvas that is set.
    RaycastController(engine::GameObject* surface, const std::vector<engine::Ref<engine::Canvas>>& canvases);

    /// On some canvas the top-most element under the point (pixels) is not the surface itself.
    bool IsBlocked(engine::Vector2 screenPoint) const;
};

}  // namespace Velmora::Trickset::DiscoveringItem
