#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class Sprite;
template <typename T> class Schema;

/// Which point of the text block sits at the object's origin.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

/// How lines of different widths line up inside the block.
enum class TextAlignment { Left, Center, Right };

/// Text drawn in the world, sorted among the other renderers. Each line is rasterised once (in
/// DejaVu Sans, white) when the text, font size or boldness changes, and tinted with `color` when
/// drawn, so colour changes and fades cost nothing. Size: a font-size pixel is characterSize / 10
/// world units, so fontSize 100 with characterSize 0.1 gives lines about 1 unit tall.
/// Data: {"type": "TextMesh", "text": "0", "fontSize": 64, "characterSize": 0.1, "color": "#000",
/// "anchor": "MiddleCenter", "alignment": "Center"}.
class TextMesh : public Renderer {
public:
    /// The words; '\n' starts a new line.
    std::string text;
    /// Font size in pixels (the resolution the text is rasterised at; 1..512).
    int fontSize = 32;
    /// World units per ten font pixels (see the class comment).
    float characterSize = 1.0f;
    /// Tint (straight colour with alpha) applied when drawn.
    Color color = Color::white();
    /// DejaVu Sans Bold instead of DejaVu Sans.
    bool bold = false;
    /// Which point of the block sits at the object's origin.
    TextAnchor anchor = TextAnchor::UpperLeft;
    /// How lines line up inside the block.
    TextAlignment alignment = TextAlignment::Left;

    /// Size of the whole text block in local units (before the transform's scale).
    Vector2 size();
    /// World bounds of the rasterised lines.
    Bounds bounds() const override;
    /// Records one sprite per line.
    void Draw(RenderContext& ctx) override;
    void AddDrawState(DrawFingerprint& print) const override;

    /// Data fields: the public fields above (and the renderer's sorting fields).
    static void Describe(Schema<TextMesh>& s);

private:
    /// One laid-out line: its picture (null for an empty line), local centre and size.
    struct Line {
        std::shared_ptr<Sprite> sprite;
        Vector2 center{0.0f};
        Vector2 size{0.0f};
    };
    /// Rasterises the lines again when the text, size or boldness changed since the last time.
    void Refresh();
    /// Places the lines for the anchor, alignment and character size.
    std::vector<Line> Layout();

    std::vector<std::shared_ptr<Sprite>> lines_;
    std::vector<Vector2> linePixels_;
    std::string builtText_;
    int builtSize_ = -1;
    bool builtBold_ = false;
};

}  // namespace engine
