#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Camera;
class Graphic;
class GraphicRaycaster;

/// One element under a screen point, found by a graphic raycaster.
struct RaycastResult {
    /// The element hit (the graphic's object); null for "nothing".
    Ref<GameObject> gameObject;
    /// The graphic that was hit.
    Ref<Graphic> graphic;
    /// The raycaster (and so the canvas) that found it.
    Ref<GraphicRaycaster> module;
    /// The camera the canvas is seen through; null for a screen-space overlay.
    Ref<Camera> camera;
    /// Distance along the camera ray (world units; 0 on overlays).
    float distance = 0.0f;
    /// Where the ray met the element, world space.
    Vector3 worldPosition{0.0f};
    /// The screen point cast (pixels, origin bottom-left).
    Vector2 screenPosition{0.0f};
    /// Sorting layer rank and sorting order of the element's canvas.
    int sortingLayer = 0;
    int sortingOrder = 0;
    /// Draw position of the element inside its canvas (higher is drawn later, on top).
    int depth = 0;
    /// Position in the sorted hit list (0 is top-most).
    int index = 0;

    /// True when something was hit.
    bool isValid() const { return gameObject.get() != nullptr; }

    /// Ordering keys between canvases (filled by the raycaster): drawn in the overlay pass, the
    /// camera's depth, and the canvas's enabling order.
    bool overlay = true;
    float cameraDepth = 0.0f;
    unsigned long long canvasSequence = 0;
};

/// A pointer (a finger, or the mouse) as the event system tracks it; handed to every pointer
/// handler. Positions are screen pixels, origin bottom-left.
struct PointerEventData {
    /// Finger id of a touch, or -1 for the left mouse button.
    int pointerId = -1;
    /// Where the pointer is now and how far it moved since the last frame.
    Vector2 position{0.0f};
    Vector2 delta{0.0f};
    /// Where it went down.
    Vector2 pressPosition{0.0f};
    /// Unscaled time of the last press, and presses in quick succession on the same element.
    float clickTime = 0.0f;
    int clickCount = 0;

    /// The element under the pointer (top-most raycast hit), or null.
    Ref<GameObject> pointerEnter;
    /// The element that received the press (the down handler, else the click handler), or null.
    Ref<GameObject> pointerPress;
    /// The element pressed last time (for click counting).
    Ref<GameObject> lastPress;
    /// The top-most element under the press, whether or not it handles presses.
    Ref<GameObject> rawPointerPress;
    /// The element that receives drag events.
    Ref<GameObject> pointerDrag;
    /// The click handler found at the press.
    Ref<GameObject> pointerClick;
    /// Elements the pointer is inside (the enter target and its parents that got enter events).
    std::vector<Ref<GameObject>> hovered;

    /// Hit under the pointer this frame, and the hit at the press.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    /// Release still counts as a click (cleared when a drag takes over).
    bool eligibleForClick = false;
    /// A drag has begun.
    bool dragging = false;
    /// Drags begin only after the event system's pixel threshold (a handler may clear it in
    /// OnInitializePotentialDrag to drag at once).
    bool useDragThreshold = true;

    /// The camera of the canvas under the pointer / under the press (null for overlays).
    Camera* enterEventCamera() const { return pointerCurrentRaycast.camera.get(); }
    Camera* pressEventCamera() const { return pointerPressRaycast.camera.get(); }
    /// True when the pointer moved this frame.
    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

}  // namespace engine
