#pragma once
// Base of everything drawn among the sprites of a camera pass (SpriteRenderer, SpriteMask, and the
// effects layer's line/trail/particle/text renderers; world-space UI canvases may derive from it
// too). A subclass supplies its world bounds() and Draw(RenderContext&); the base registers with
// the per-engine RenderSystem while enabled and active, and the system decides visibility, culling,
// draw order (sorting layer rank, sorting groups, sorting order, distance) and masking. Draw is
// only called when a GL device exists and the renderer is in view; it records quads through the
// context (RenderContext::Submit applies the stencil state the system chose).
//
// Subclasses must not override OnEnable/OnDisable (they are final here); use OnRendererEnable /
// OnRendererDisable instead. Describe your fields with `s.Base<engine::Renderer>()` first so the
// sorting fields load from data.
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Bounds.h"

namespace engine {

class Camera;
class DrawFingerprint;
struct RenderContext;
template <typename T> class Schema;

namespace detail {
/// Rank of a sorting layer in ProjectSettings; that of "Default" (or 0) for an unknown name.
int SortingLayerRankOf(std::string_view name);
}  // namespace detail

/// How a renderer reacts to sprite masks.
enum class SpriteMaskInteraction {
    /// Masks do not affect it.
    None,
    /// Drawn only where a mask covers it.
    VisibleInsideMask,
    /// Drawn only where no mask covers it.
    VisibleOutsideMask,
};

/// Implemented by behaviours that want to know when a renderer on their object enters or leaves
/// the view of every camera. Sent after the frame's drawing, to active and enabled behaviours.
class IVisibilityHandler {
public:
    virtual ~IVisibilityHandler() = default;
    /// A renderer of this object became visible to some camera.
    virtual void OnBecameVisible() {}
    /// A renderer of this object is no longer visible to any camera (or was disabled).
    virtual void OnBecameInvisible() {}
};

/// Something drawn in camera passes, sorted among the other renderers.
class Renderer : public Behaviour {
public:
    /// Sorting layer by name (ranks from ProjectSettings; an unknown name sorts as "Default").
    std::string sortingLayerName = "Default";
    /// Order inside the sorting layer; higher draws later (on top).
    int sortingOrder = 0;
    /// How sprite masks affect this renderer.
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    /// True while some camera saw the renderer in the last rendered frame.
    bool isVisible() const { return visible_; }
    /// Rank of sortingLayerName in ProjectSettings (that of "Default" when the name is unknown).
    int sortingLayerRank() const;

    /// World-space axis-aligned bounds (world units); used for culling and visibility. The base
    /// gives an empty box at the transform's position.
    virtual Bounds bounds() const;
    /// Records this renderer's quads into ctx (with ctx.stencil applied).
    virtual void Draw(RenderContext& ctx) = 0;
    /// Whether this renderer takes part in `camera`'s pass at all (beyond the culling mask and
    /// bounds test); e.g. a camera-space canvas answers true only for its own camera.
    virtual bool DrawsIn(const Camera& camera) const;
    /// World point whose distance from the camera breaks sorting ties (farther draws first);
    /// the transform's position by default.
    virtual Vector3 sortingPosition() const;
    /// Adds the fields Draw reads that code may set directly (not the pose: moves raise
    /// FrameChanges); a subclass adds its own after the base's.
    virtual void AddDrawState(DrawFingerprint& print) const;

    /// Data fields: sortingLayerName, sortingOrder, maskInteraction (and enabled).
    static void Describe(Schema<Renderer>& s);

protected:
    Renderer() = default;
    Renderer(const Renderer& o);
    Renderer& operator=(const Renderer& o);

    /// Called after the renderer joined the render system (in OnEnable).
    virtual void OnRendererEnable() {}
    /// Called before the renderer leaves the render system (in OnDisable).
    virtual void OnRendererDisable() {}

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class RenderSystem;
    bool visible_ = false;
    unsigned long long seq_ = 0;  // enabling order, for stable sorting
};

}  // namespace engine
