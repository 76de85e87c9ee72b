#pragma once
#include <memory>

#include "engine/data/AssetRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A picture on a canvas: a sprite (white without one) tinted by `color`, stretched over the
/// element's rectangle, 9-sliced, or partly filled.
class Image : public Graphic {
public:
    /// How the sprite covers the rectangle.
    enum class Type {
        /// Stretched over the rectangle (or fitted inside it with preserveAspect).
        Simple,
        /// 9-slice: the sprite's border keeps its size (in canvas units: border pixels times
        /// the canvas's reference pixels per unit over the sprite's), the rest stretches.
        Sliced,
        /// Only `fillAmount` of the picture is drawn, growing as `fillMethod` says.
        Filled,
    };
    /// How a filled image grows.
    enum class FillMethod {
        /// From the left edge (fillOrigin 0) or the right edge (1).
        Horizontal,
        /// From the bottom edge (fillOrigin 0) or the top edge (1).
        Vertical,
        /// A sweep around the centre starting at the bottom (fillOrigin 0), right (1), top (2) or
        /// left (3), clockwise unless `fillClockwise` is false.
        Radial360,
    };

    /// The picture; a plain white rectangle without one.
    AssetRef<Sprite> sprite;
    /// How the sprite covers the rectangle ("imageType" in data, where "type" names the component).
    Type type = Type::Simple;
    /// Simple and Filled: fit the sprite's aspect inside the rectangle, centred on the pivot side.
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Radial360;
    /// Part drawn, 0..1 (Filled).
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    /// Edge or side the fill starts from (see FillMethod).
    int fillOrigin = 0;
    /// Simple images: a mask texture multiplied into the picture, spanning the drawn rectangle
    /// (null: none); with invertMask, 1 - mask (hidden where the mask is full).
    std::shared_ptr<gl::Texture> maskTexture;
    bool invertMask = false;

    /// Sets the sprite from code.
    void SetSprite(std::shared_ptr<Sprite> s) { sprite = AssetRef<Sprite>(std::move(s), {}); }
    /// Sizes the rectangle to the sprite's pixels (in canvas units).
    void SetNativeSize();
    /// The local rectangle drawn: the element's rectangle, fitted to the sprite's aspect when
    /// preserveAspect is set (Simple and Filled).
    Rect drawnRect() const;

    void Draw(UiDrawContext& dc) override;
    void AddDrawState(DrawFingerprint& print) const override;

    /// Data fields: the Graphic ones, sprite, imageType, preserveAspect, fillMethod, fillAmount,
    /// fillClockwise, fillOrigin.
    static void Describe(Schema<Image>& s);

private:
    void DrawFilled(UiDrawContext& dc, const gl::SpriteFrame& frame, const Matrix4& m, Rect r, Color c);
};

}  // namespace engine
