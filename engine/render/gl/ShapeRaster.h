#pragma once
#include <memory>

#include "engine/render/gl/ArtDescriptor.h"
#include "engine/render/gl/Image.h"

namespace engine::gl {

/// Rasterises a shape into a premultiplied RGBA picture of the shape's size (a polygon: its
/// bounding box). Edges are anti-aliased from the signed distance to the edge (coverage of a
/// pixel = 0.5 - distance, clamped); the outline is a band of outlineWidth inside the edge.
Image RasteriseShape(const ShapeSpec& shape);

/// The same picture made a few rows at a time, so a large shape can be spread over frames.
class ShapeRasteriser {
public:
    explicit ShapeRasteriser(const ShapeSpec& shape);
    ~ShapeRasteriser();
    ShapeRasteriser(ShapeRasteriser&&) noexcept;
    ShapeRasteriser& operator=(ShapeRasteriser&&) noexcept;

    /// The picture's size in pixels.
    int width() const;
    int height() const;
    /// Rows made so far, from the bottom.
    int rowsMade() const { return next_; }
    bool done() const { return next_ >= height(); }
    /// Makes the next `rows` rows (fewer at the top).
    void Rows(int rows);
    /// Makes what is left and gives the picture; the rasteriser is spent.
    Image Take();

private:
    struct State;
    std::unique_ptr<State> state_;
    int next_ = 0;
};

/// Signed distance in pixels from point `p` (picture pixels, y up) to the shape's edge:
/// negative inside. Exposed for tests and hit-testing.
float ShapeDistance(const ShapeSpec& shape, Vector2 p);

}  // namespace engine::gl
