#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine::convex {

/// Most corners a convex piece may have (Box2D's polygon limit).
constexpr int kMaxPieceVertices = 8;

/// Twice the signed area of a closed outline: positive when counter-clockwise.
float SignedArea2(const std::vector<Vector2>& outline);

/// Splits a simple polygon (either winding; duplicate and collinear corners allowed) into convex
/// pieces of at most kMaxPieceVertices corners, counter-clockwise, that together cover exactly the
/// outline: the longest convex runs of corners cut off first (ear clipping for what is left of a
/// crossing outline), then neighbours merged while the union stays convex and small enough.
/// A self-intersecting outline still gives pieces (best effort, never a hang).
/// Fewer than three distinct corners, or no area, gives none.
std::vector<std::vector<Vector2>> Decompose(const std::vector<Vector2>& outline);

/// True when p lies inside or on the counter-clockwise triangle abc.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c);

/// The convex hull of points, counter-clockwise, with points closer than `weld` merged; empty when
/// the points span no area.
std::vector<Vector2> Hull(const std::vector<Vector2>& points, float weld);

}  // namespace engine::convex
