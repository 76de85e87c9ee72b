#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// One point of a polyline to build: where it is (world units, x-y plane), how wide the line is
/// there (world units) and its colour there.
struct LinePoint {
    /// World units, x-y plane.
    Vector2 position{0.0f};
    /// Full width there, world units.
    float width = 1.0f;
    /// Colour there.
    Color color = Color::white();
};

/// How a polyline is closed and rounded.
struct LineStyle {
    /// Joins the last point back to the first.
    bool loop = false;
    /// 0: mitred joins (neighbouring quads share their corners); n > 0: every segment keeps its
    /// own square ends and each join gets a round fan of n triangles (at most 64) on its outer side.
    int cornerVertices = 0;
    /// n > 0: a half-disc of n triangles (at most 64) at each open end.
    int capVertices = 0;
};

/// One quad of a built line: corners in the order bottom-left, bottom-right, top-right, top-left
/// of the strip (start-right, end-right, end-left, start-left), texture coordinates 0..1 (u along
/// the line's length, v across it) and one colour. A triangle repeats its last corner.
struct LineQuad {
    /// Corners, world units.
    Vector2 corners[4];
    /// Texture coordinates of the corners, 0..1.
    Vector2 uvs[4];
    /// Straight colour of the whole quad.
    Color color = Color::white();
};

/// Builds the quads of a polyline. Consecutive points closer than 1e-5 units count as one; fewer
/// than two distinct points give nothing. A segment whose two ends differ in colour is split into
/// several quads so the colour steps stay small (a quad has one colour).
std::vector<LineQuad> BuildLineQuads(const std::vector<LinePoint>& points, const LineStyle& style);

}  // namespace engine
