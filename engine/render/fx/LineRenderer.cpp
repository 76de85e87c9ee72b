/*
 * Turns a list of points into coloured quads and submits them for drawing. WorldPoints brings the
 * points into world space, StylePoints gives each one a width and colour by its distance along the
 * line, and BuildLineQuads makes the geometry. Nothing is cached: drawing and bounds both run from
 * the public fields on each call, so an edit to a field shows the next time either is asked for.
 */
#include "engine/render/fx/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/DrawFingerprint.h"
#include "engine/render/fx/ColorMath.h"
#include "engine/render/fx/LineDrawing.h"

namespace engine {

// A negative count is taken as 0 before the cast, because as size_t it would wrap to a huge size.
// Points below the new count keep their values.
void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<size_t>(count < 0 ? 0 : count), Vector3(0.0f)); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        LogError("LineRenderer on '{}': SetPosition({}) is outside the {} positions", gameObject()->name, index,
                 positionCount());
        return;
    }
    positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        LogError("LineRenderer on '{}': GetPosition({}) is outside the {} positions", gameObject()->name, index,
                 positionCount());
        return Vector3(0.0f);
    }
    return positions[static_cast<size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
    if (useWorldSpace) return positions;
    std::vector<Vector3> out;
    out.reserve(positions.size());
    for (const Vector3& p : positions) out.push_back(transform()->TransformPoint(p));
    return out;
}

namespace {

// Length is measured in x-y only, so z has no effect on the blend. For points (0,0), (3,0), (3,1),
// the distances are 0, 3, 4 and t is 0, 0.75, 1; widths from 1 to 3 then come out as 1, 2.5, 3. A
// loop's closing segment is not part of the length, so it runs from the end style back to the
// start style.
std::vector<LinePoint> StylePoints(const std::vector<Vector3>& world, float w0, float w1, Color c0, Color c1) {
    std::vector<float> along(world.size(), 0.0f);
    for (size_t i = 1; i < world.size(); ++i)
        along[i] = along[i - 1] + glm::length(Vector2(world[i]) - Vector2(world[i - 1]));
    // An empty list has no last element to read, hence the separate case.
    const float total = world.empty() ? 0.0f : along.back();
    std::vector<LinePoint> out;
    out.reserve(world.size());
    for (size_t i = 0; i < world.size(); ++i) {
        // Along the length; a line of coincident points spreads by index instead.
        const float t = total > 0.0f ? along[i] / total
                                     : (world.size() > 1 ? static_cast<float>(i) / static_cast<float>(world.size() - 1) : 0.0f);
        out.push_back({Vector2(world[i]), w0 + (w1 - w0) * t, Lerp(c0, c1, t)});
    }
    return out;
}

}  // namespace

std::vector<LineQuad> LineRenderer::BuildQuads() const {
    const auto points = StylePoints(WorldPoints(), startWidth * widthMultiplier, endWidth * widthMultiplier, startColor, endColor);
    return BuildLineQuads(points, {loop, numCornerVertices, numCapVertices});
}

Bounds LineRenderer::bounds() const {
    const auto world = WorldPoints();
    const auto points = StylePoints(world, startWidth * widthMultiplier, endWidth * widthMultiplier, startColor, endColor);
    // Without points there is no front to pass, so the object's own position stands in.
    return LinePointBounds(points, world.empty() ? transform()->position() : world.front());
}

void LineRenderer::Draw(RenderContext& ctx) { SubmitLineQuads(ctx, BuildQuads()); }

// The strings are the keys used in data, so renaming one changes which data can be read.
void LineRenderer::Describe(Schema<LineRenderer>& s) {
    s.Base<Renderer>();
    s.Field("positions", &LineRenderer::positions);
    s.Field("useWorldSpace", &LineRenderer::useWorldSpace);
    s.Field("loop", &LineRenderer::loop);
    s.Field("startWidth", &LineRenderer::startWidth);
    s.Field("endWidth", &LineRenderer::endWidth);
    s.Field("widthMultiplier", &LineRenderer::widthMultiplier);
    s.Field("startColor", &LineRenderer::startColor);
    s.Field("endColor", &LineRenderer::endColor);
    s.Field("numCornerVertices", &LineRenderer::numCornerVertices);
    s.Field("numCapVertices", &LineRenderer::numCapVertices);
}

// Covers the same fields as Describe. BuildQuads depends on them all, so a new field that alters
// the quads has to be added here as well.
void LineRenderer::AddDrawState(DrawFingerprint& print) const {
    Renderer::AddDrawState(print);
    print.Add(positions, useWorldSpace, loop, startWidth, endWidth, widthMultiplier, startColor, endColor,
              numCornerVertices, numCapVertices);
}

}  // namespace engine
