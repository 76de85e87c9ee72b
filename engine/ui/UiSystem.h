#pragma once
// The per-engine UI layer (UiSystem::current()). Canvases, graphic raycasters and event systems
// register themselves while enabled. Each frame:
//  - EarlyUpdate (right after the input layer, which the UI system makes sure runs first): the
//    layout pass (root canvases sized and placed, rect transforms brought up to date, grid
//    layouts applied, top-down) unless the last frame's drawing did it and nothing was enabled,
//    disabled or resized since (pointers then hit what was drawn), then the current event
//    system's pointer processing;
//  - when the render system draws: the layout pass again (once per frame), then camera and
//    world-space canvases draw as renderers sorted among sprites, and screen overlay canvases draw
//    through the overlay hook in sorting layer / order / enabling order.
// Each layout pass also records every canvas's graphics in draw order (with their canvas-group
// alpha and ray-cast blocking); ray casts and drawing use those lists, gathered again whenever a
// graphic, canvas, group or raycaster is enabled or disabled in between. An element re-parented
// into another canvas mid-frame joins that canvas's lists at the next pass.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/ICanvasDrawer.h"

namespace engine {

class Canvas;
class EventSystem;
class Graphic;
class GraphicRaycaster;
class ModalDialog;
class RenderSystem;
class UiClipMask;

/// A graphic of a canvas in draw order, as the last walk over the canvases found it.
struct CanvasGraphic {
    Ref<Graphic> graphic;
    /// Alpha of the canvas groups above it.
    float groupAlpha = 1.0f;
    /// No canvas group above it lets ray casts through.
    bool blocksRaycasts = true;
    /// The canvas whose raycaster answers for it (the nearest one with an enabled raycaster).
    Ref<Canvas> raycastCanvas;
    /// Position in its canvas's draw order.
    int depth = 0;
    /// The nearest enabled clip mask on it or above it, or null.
    Ref<UiClipMask> clipMask;
};

/// The graphics one canvas draws itself (a root, or a nested canvas overriding sorting).
struct CanvasUnit {
    /// The canvas, and its graphics in draw order.
    Ref<Canvas> canvas;
    std::vector<CanvasGraphic> graphics;
};

class UiSystem : public EngineSystem, public ICanvasDrawer {
public:
    /// Makes sure the input and render systems exist (and run first) and joins the render system
    /// as its canvas drawer.
    UiSystem();
    ~UiSystem() override;

    /// The current engine's UI system (created on first use); null without an engine.
    static UiSystem* current();
    /// The current engine's UI system if it exists.
    static UiSystem* find();

    /// Registration, done by the components themselves while enabled.
    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    void AddEventSystem(EventSystem* system);
    void RemoveEventSystem(EventSystem* system);
    void AddRaycaster(GraphicRaycaster* raycaster);
    void RemoveRaycaster(GraphicRaycaster* raycaster);
    void AddModalDialog(ModalDialog* dialog);
    void RemoveModalDialog(ModalDialog* dialog);

    /// Enabled canvases, in enabling order.
    std::vector<Canvas*> canvases();
    /// Enabled graphic raycasters, in enabling order.
    std::vector<GraphicRaycaster*> raycasters();
    /// True while an enabled modal dialog is registered.
    bool modalDialogShowing();
    /// The first enabled event system.
    EventSystem* eventSystem();
    /// Next enabling sequence number for a canvas.
    unsigned long long NextSequence() { return ++sequence_; }

    /// Lays out every root canvas now (see the file comment) and gathers their graphics.
    void UpdateLayout();
    /// The canvases' graphics in draw order, gathered again when a graphic, canvas, group or
    /// raycaster was enabled or disabled since the last walk (and by every layout pass).
    const std::vector<CanvasUnit>& units();
    /// The unit a canvas draws, or null when it draws none (nested without overriding sorting).
    const CanvasUnit* UnitOf(const Canvas& canvas);
    /// Something that changes which graphics a canvas has was enabled or disabled.
    void MarkDirty() { dirty_ = true; }
    /// Lays out once per frame before drawing (the first drawing call of a frame does it).
    void LayoutOncePerFrame();
    /// Draws one canvas's graphics into a pass (those outside the pass's view are skipped).
    void DrawCanvas(Canvas& canvas, RenderContext& ctx);

    void EarlyUpdate() override;
    void DrawCamera(Camera& camera, RenderContext& ctx) override;
    void DrawOverlay(RenderContext& ctx) override;
    /// Lays out (once per frame) and adds every canvas's graphics, their order, group alpha and
    /// drawn fields.
    void AddDrawState(DrawFingerprint& print) override;

private:
    void Walk(bool layout);

    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<EventSystem>> eventSystems_;
    std::vector<Ref<GraphicRaycaster>> raycasters_;
    std::vector<Ref<ModalDialog>> modalDialogs_;
    RenderSystem* render_ = nullptr;
    unsigned long long sequence_ = 0;
    int drawLayoutFrame_ = -1;
    int laidOutWidth_ = 0, laidOutHeight_ = 0;  // screen pixels at the last layout pass
    std::vector<CanvasUnit> units_;
    bool dirty_ = true;
    unsigned long long walks_ = 0;  // walks so far, so a draw notices its lists were gathered again
};

}  // namespace engine
