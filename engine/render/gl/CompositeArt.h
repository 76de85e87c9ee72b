#pragma once
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gl/ArtDescriptor.h"
#include "engine/render/gl/Image.h"

namespace engine::gl {

/// One layer of a composite picture.
struct CompositeLayer {
    /// What the layer shows (emoji, shape, picture or text).
    ArtDescriptor art;
    /// Centre of the layer in canvas pixels (origin bottom-left, y up).
    Vector2 position{0.0f};
    /// Box the layer fills, in pixels; unset: the layer's own size.
    std::optional<Vector2> size;
    /// Degrees counter-clockwise about the layer's centre.
    float rotation = 0.0f;
    /// 0..1, multiplies the layer.
    float opacity = 1.0f;
};

/// A parsed `*.sprite.json` file (format at the top of CompositeArt.cpp).
struct CompositeSpec {
    /// Canvas size in pixels.
    int width = 0, height = 0;
    /// Straight colour filling the canvas under the layers.
    Color background = Color::clear();
    /// Pivot, pixels per unit and border the file gives its sprite.
    SpriteSettings sprite;
    /// Drawn in order, later ones on top.
    std::vector<CompositeLayer> layers;
};

/// Parses composite JSON. Nothing when the file is unusable (not JSON, no valid size); a bad
/// layer is left out. Every problem is appended to `errors` as one readable line.
std::optional<CompositeSpec> ParseComposite(std::string_view json, std::vector<std::string>& errors);

/// Canvas rows a layer is drawn into: [first, second), within the canvas; empty (first >= second)
/// when the picture misses the canvas or cannot be drawn.
struct RowSpan {
    int first = 0, second = 0;
};

/// The canvas rows DrawLayer touches for this picture, centre (pixels) and rotation (degrees).
RowSpan LayerRows(const Image& canvas, const Image& picture, Vector2 centre, float rotationDegrees);

/// Draws a premultiplied picture over `canvas` (premultiplied "over"), centred at `centre`,
/// rotated by `rotationDegrees` and multiplied by `opacity`. Unrotated pictures snap to whole
/// pixels, so they stay sharp. Only canvas rows in [rowBegin, rowEnd) are drawn, so a large layer
/// can be drawn a band at a time with the same result.
void DrawLayer(Image& canvas, const Image& picture, Vector2 centre, float rotationDegrees, float opacity,
               int rowBegin = 0, int rowEnd = std::numeric_limits<int>::max());

}  // namespace engine::gl
