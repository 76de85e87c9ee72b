#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace gl { struct SpriteFrame; }
class Sprite;

/// Where text (or a grid's children) sits inside a rectangle.
enum class UiAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
/// Text weight.
enum class UiFontStyle { Normal, Bold };

/// A line (or lines, split at '\n') of DejaVu Sans on a canvas, placed in the element's
/// rectangle by `alignment`. The words are rasterised only when the text, size or style change
/// (or the canvas's scale moves a step), at the screen's pixel size; `color` tints the raster.
class Text : public Graphic {
public:
    Text() { color = Color(0.196f, 0.196f, 0.196f, 1.0f); }

    /// The words (UTF-8; '\n' starts a line).
    std::string text;
    /// Font size of a text whose data gives none (canvas units).
    static constexpr int kDefaultFontSize = 14;
    /// Font size in canvas units.
    int fontSize = kDefaultFontSize;
    UiFontStyle fontStyle = UiFontStyle::Normal;
    UiAnchor alignment = UiAnchor::UpperLeft;

    /// How many times this text was rasterised (or looked up in the art cache) so far.
    int rasterisations() const { return rasterisations_; }

    /// The art id a text of `fontSize` canvas units in `style` is drawn from on a root canvas of
    /// scale `canvasScale` (so its art can be made ahead of the screen that shows it).
    static std::string ArtId(const std::string& words, int fontSize, UiFontStyle style, float canvasScale);

    void Draw(UiDrawContext& dc) override;
    void AddDrawState(DrawFingerprint& print) const override;

    /// Data fields: the Graphic ones, text, fontSize, fontStyle, alignment.
    static void Describe(Schema<Text>& s);

private:
    const gl::SpriteFrame* Raster(float pixelScale);

    std::string rasterText_;
    int rasterSize_ = 0;
    UiFontStyle rasterStyle_ = UiFontStyle::Normal;
    std::shared_ptr<Sprite> raster_;  // holding it keeps the art; dropping it lets the art go
    float rasterScale_ = 1.0f;
    int rasterisations_ = 0;
};

/// Draws the graphic on its object a second time behind itself, offset and recoloured.
class Shadow : public Behaviour {
public:
    /// Shadow colour; its alpha is multiplied by the graphic's.
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    /// Offset in the element's local units (x right, y up).
    Vector2 effectDistance{1.0f, -1.0f};

    /// Data fields: effectColor, effectDistance.
    static void Describe(Schema<Shadow>& s);
};

}  // namespace engine
