#pragma once
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;
class RectTransform;

/// Where a canvas draws.
enum class RenderMode {
    /// Over everything, in screen pixels; the canvas fills the screen.
    ScreenSpaceOverlay,
    /// On a plane `planeDistance` in front of `worldCamera`, filling its view and sorted among
    /// that camera's sprites. Without a camera it behaves as an overlay.
    ScreenSpaceCamera,
    /// A rectangle in the world like any sprite, seen by every camera.
    WorldSpace,
};

/// The root of a UI tree: the graphics below it are drawn in hierarchy order (later on top) and hit
/// by its GraphicRaycaster. A root canvas in a screen-space mode drives its own rect transform:
/// size = screen (or camera) pixels / scaleFactor, centred on the screen or the camera's view.
/// A world-space canvas keeps the pose and size it is given (switching to it at run time keeps
/// the pose the canvas had). Canvases sort by sorting layer, then sorting order (the Renderer
/// fields); a nested canvas draws as part of its parent unless it overrides sorting.
class Canvas : public Renderer {
public:
    /// Where the canvas draws; may change at run time.
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// The camera of ScreenSpaceCamera mode, and the event camera of WorldSpace mode (the main
    /// camera when unset).
    Ref<Camera> worldCamera;
    /// Distance of a ScreenSpaceCamera canvas in front of its camera (world units).
    float planeDistance = 100.0f;
    /// A nested canvas with its own sorting layer and order.
    bool overrideSorting = false;
    /// Sprite pixels per canvas unit at a sprite's own pixels per unit (sliced borders, native size).
    float referencePixelsPerUnit = 100.0f;

    /// Canvas units to screen pixels (set by a CanvasScaler, else `SetScaleFactor`; 1 in world space).
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f) { scaleFactor_ = f > 0.0001f ? f : 0.0001f; }

    /// No enabled canvas above this one.
    bool isRootCanvas() const;
    /// The outermost enabled canvas of this tree (this one for a root).
    Canvas* rootCanvas() const;
    /// Draws its own graphics as one unit: a root, or a nested canvas overriding sorting.
    bool sortsOwnGraphics() const { return isRootCanvas() || overrideSorting; }
    /// The render mode in effect (the root's).
    RenderMode effectiveRenderMode() const;
    /// True when drawn in the screen overlay pass (overlay mode, or camera mode without a camera).
    bool drawsAsOverlay() const;
    /// The camera events on this canvas are seen through: null for overlays, the world camera in
    /// camera mode, the world camera or the main camera in world space.
    Camera* eventCamera() const;
    /// The canvas's rect transform.
    RectTransform* rectTransform() const;
    /// Order in which canvases were enabled (later sorts on top at equal keys).
    unsigned long long sequence() const { return sequence_; }

    /// Sets the root's scale factor, size and pose for its render mode (the layout pass does this
    /// each frame before laying out the tree).
    void UpdateRootLayout();

    // Renderer
    Bounds bounds() const override;
    void Draw(RenderContext& ctx) override;
    void AddDrawState(DrawFingerprint& print) const override;
    bool DrawsIn(const Camera& camera) const override;

    /// Data fields: the Renderer ones, renderMode, worldCamera, planeDistance, overrideSorting,
    /// referencePixelsPerUnit, scaleFactor.
    static void Describe(Schema<Canvas>& s);

protected:
    void Awake() override;
    void OnRendererEnable() override;
    void OnRendererDisable() override;

private:
    float scaleFactor_ = 1.0f;
    unsigned long long sequence_ = 0;
};

}  // namespace engine
