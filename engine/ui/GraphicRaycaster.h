#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Canvas;
template <typename T> class Schema;

/// Put beside a Canvas so the event system's pointer ray casts see it: finds the raycast-target
/// graphics of the canvas under a screen point (nested canvases included unless they have a
/// raycaster of their own), skipping those in a CanvasGroup that does not block ray casts.
class GraphicRaycaster : public Behaviour {
public:
    /// The canvas on this object (null without one).
    Canvas* canvas() const;
    /// The camera the canvas is seen through (null for an overlay).
    Camera* eventCamera() const;
    /// Appends the hits under `screenPoint` (pixels, origin bottom-left), unsorted.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const;

    /// Sorts hits top-most first: overlays above camera canvases, then higher camera depth, then
    /// sorting layer and order, then the later-drawn canvas, then the later-drawn graphic; sets
    /// each hit's index.
    static void Sort(std::vector<RaycastResult>& results);

    /// No data fields beyond enabled.
    static void Describe(Schema<GraphicRaycaster>& s);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
