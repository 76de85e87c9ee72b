#pragma once
// Hook through which the UI layer draws canvases. A drawer registers itself with
// RenderSystem::AddCanvasDrawer (and leaves with RemoveCanvasDrawer, e.g. in OnDisable):
//  - DrawCamera runs once per camera pass, after that camera's renderers (camera-space canvases
//    that do not need to sort among renderers);
//  - DrawOverlay runs once per frame after every camera, onto the screen, with a pixel-space
//    view-projection (screen-space overlay canvases).
// Canvases that must sort among sprites by sorting layer/order (world-space and camera-space
// canvases) are instead a Renderer subclass (see Renderer.h): their Draw is called at their place
// in the sorted order, and Renderer::DrawsIn restricts them to their camera.
#include "engine/core/FrameChanges.h"

namespace engine {

class Camera;
class DrawFingerprint;
struct RenderContext;

/// Something that draws canvases at fixed points of the frame.
class ICanvasDrawer {
public:
    virtual ~ICanvasDrawer() = default;
    /// After `camera` has drawn its renderers into ctx.target (ctx.camera == &camera).
    virtual void DrawCamera(Camera& camera, RenderContext& ctx) = 0;
    /// After every camera, onto the screen; ctx.viewProjection maps screen pixels (origin
    /// bottom-left) and ctx.camera is null.
    virtual void DrawOverlay(RenderContext& ctx) = 0;
    /// Before the frame is drawn: adds what the drawer would draw now (see DrawFingerprint), so
    /// an unchanged frame is not drawn again. The default counts every frame as changed.
    virtual void AddDrawState(DrawFingerprint&) { FrameChanges::MarkCurrent(); }
};

}  // namespace engine
