#pragma once
#include "engine/render/gl/ArtDescriptor.h"
#include "engine/render/gl/Image.h"

namespace engine::gl {

/// Rasterises a shape into a premultiplied RGBA picture of the shape's size (a polygon: its
/// bounding box). Edges are anti-aliased from the signed distance to the edge (coverage of a
/// pixel = 0.5 - distance, clamped); the outline is a band of outlineWidth inside the edge.
Image RasteriseShape(const ShapeSpec& shape);

/// Signed distance in pixels from point `p` (picture pixels, y up) to the shape's edge:
/// negative inside. Exposed for tests and hit-testing.
float ShapeDistance(const ShapeSpec& shape, Vector2 p);

}  // namespace engine::gl
