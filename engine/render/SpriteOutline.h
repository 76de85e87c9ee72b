#pragma once
// Traces the outlines of the solid cells of a coarse alpha grid, concave parts kept, for colliders
// that fit a sprite's shape.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// The outer outlines of the solid cells of a `width` x `height` grid (`solid` row by row from
/// the bottom, non-zero for solid), in grid units (cell corners at whole numbers, y up): one
/// simple counter-clockwise loop per separate solid region of at least `minCells` cells, the
/// stair steps smoothed to within `tolerance` cells. Holes are left out (a collider's paths are
/// solids). Cells that touch only at a corner belong to separate loops.
std::vector<std::vector<Vector2>> TraceOutlines(const std::vector<uint8_t>& solid, int width, int height,
                                                float tolerance = 0.75f, int minCells = 4);

/// The counter-clockwise simple `loop` with its shallow notches filled: corners that turn inward
/// go, shallowest first, while the outline they leave lies less than `depth` (loop units) inside
/// the new edge and the loop stays simple. The loop only grows, by less than `depth` anywhere;
/// deep notches stay. Fewer inward corners make far fewer convex pieces for physics.
std::vector<Vector2> FillShallowNotches(std::vector<Vector2> loop, float depth);

/// True when no two edges of the closed loop cross or touch, apart from neighbours at their
/// shared corner.
bool IsSimpleLoop(const std::vector<Vector2>& loop);

}  // namespace engine
