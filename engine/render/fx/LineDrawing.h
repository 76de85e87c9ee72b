#pragma once
// Shared by the line and trail renderers: how built line quads reach the batch.
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/render/fx/LineGeometry.h"

namespace engine {

struct RenderContext;

/// Submits line quads in the engine's white sprite (so they batch with atlas art).
void SubmitLineQuads(RenderContext& ctx, const std::vector<LineQuad>& quads);
/// World bounds of points widened by half the widest width; `fallback` when there is no point.
Bounds LinePointBounds(const std::vector<LinePoint>& points, Vector3 fallback);

}  // namespace engine
