#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/gl/DrawState.h"

namespace engine {

class Camera;
class Canvas;
class DrawFingerprint;
class RectTransform;
struct ClipPlane;
struct RenderContext;
template <typename T> class Schema;
namespace gl {
struct SpriteFrame;
class Texture;
}  // namespace gl

/// What a graphic draws with: the pass, its canvas, and the alpha of the canvas groups above it.
struct UiDrawContext {
    /// The pass quads go to.
    RenderContext& ctx;
    /// The canvas being drawn (a root, or a nested canvas overriding sorting).
    const Canvas& canvas;
    /// Alpha of the canvas groups above the graphic.
    float groupAlpha = 1.0f;
    /// Set while a Shadow copy is drawn: quads move by `shadowOffset` (local units) and take
    /// `shadowColor` (its alpha times the graphic's).
    bool shadow = false;
    Vector2 shadowOffset{0.0f};
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.5f};
    /// World-space half-planes quads are clipped to (a UiClipMask above the graphic); null: none.
    const std::vector<ClipPlane>* clip = nullptr;
};

/// Base of everything drawn on a canvas (Image, Text): a colour, whether pointer ray casts hit
/// it, and the element's rectangle. Widgets tint it (a colour multiplier) and fade it (an alpha
/// multiplier) without touching `color`, so code can fade the colour and a button can tint it at
/// once. An object that gets a graphic gets a RectTransform too if it has none.
class Graphic : public Behaviour {
public:
    /// Straight colour; alpha fades the graphic.
    Color color = Color::white();
    /// Pointer ray casts hit this graphic (even at alpha 0, so a clear image blocks touches).
    bool raycastTarget = true;

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    /// Tint multiplier set by a Selectable's colour transition.
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }
    /// Alpha multiplier set by widgets (a toggle's check mark); applied at once.
    float fadeAlpha() const { return fadeAlpha_; }
    void CrossFadeAlpha(float a) { fadeAlpha_ = a; }
    /// The colour drawn: color x tint, alpha times the fade and `groupAlpha`.
    Color DrawColor(float groupAlpha) const;

    /// The element's rect transform (null only if it was removed).
    RectTransform* rectTransform() const;
    /// The nearest enabled canvas above (or on) this object, or null.
    Canvas* canvas() const;

    /// True when the screen point hits this graphic, seen through `camera` (null: overlay).
    virtual bool Raycast(Vector2 screenPoint, const Camera* camera) const;
    /// Records the graphic's quads.
    virtual void Draw(UiDrawContext& dc) = 0;
    /// Draws the graphic with the effects on its object (a Shadow first).
    void DrawWithEffects(UiDrawContext& dc);
    /// Adds the fields Draw reads that code may set directly, its effects' included (not the
    /// rectangle: rect transform changes raise FrameChanges); subclasses add theirs after.
    virtual void AddDrawState(DrawFingerprint& print) const;

    /// Data fields: color, raycastTarget (and enabled).
    static void Describe(Schema<Graphic>& s);

protected:
    Graphic() = default;
    void Awake() override;
    /// Tell the UI layer its graphic lists changed (subclasses overriding these call them).
    void OnEnable() override;
    void OnDisable() override;

    /// Draws a rectangle of the element's local space with a texture rectangle (uv 0..1); a
    /// material's mask spans the rectangle.
    static void SubmitRect(UiDrawContext& dc, const Matrix4& localToWorld, const std::shared_ptr<gl::Texture>& texture,
                           Rect local, Rect uv, Color color, const gl::Material& material = {});
    /// Draws a quad of local points (bottom-left, bottom-right, top-right, top-left) with uvs.
    static void SubmitQuad(UiDrawContext& dc, const Matrix4& localToWorld, const std::shared_ptr<gl::Texture>& texture,
                           const Vector2 local[4], const Vector2 uv[4], Color color,
                           const gl::Material& material = {});

private:
    Color tint_ = Color::white();
    float fadeAlpha_ = 1.0f;
};

}  // namespace engine
