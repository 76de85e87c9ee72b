/*
 * Turns a queue of timed positions into a tapering, colour-blended ribbon. LateUpdate ages and
 * extends the history; Points then derives width and colour from each point's age. BuildQuads and
 * bounds both start from Points, so the drawn shape and its bounds come from the same data. No
 * styled result is kept: a call works from the current clock and fields.
 */
#include "engine/render/fx/TrailRenderer.h"

#include "engine/core/FrameChanges.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/DrawFingerprint.h"
#include "engine/render/fx/ColorMath.h"
#include "engine/render/fx/LineDrawing.h"

namespace engine {

Vector3 TrailRenderer::GetPosition(int index) const {
    // Tested before the cast, which would turn a negative index into a huge one.
    if (index < 0 || index >= positionCount()) return Vector3(0.0f);
    return history_.points()[static_cast<size_t>(index)].position;
}

void TrailRenderer::OnRendererEnable() { history_.Clear(); }

void TrailRenderer::LateUpdate() {
    history_.Update(Time::timeAsDouble(), transform()->position(), emitting, time, minVertexDistance);
    if (history_.count() > 0) FrameChanges::MarkCurrent();  // its points age: width and colour move
}

std::vector<LinePoint> TrailRenderer::Points() const {
    const double now = Time::timeAsDouble();
    const float w0 = startWidth * widthMultiplier, w1 = endWidth * widthMultiplier;
    auto style = [&](Vector3 p, double age) {
        // Share of its life a point has used: with `time` 2 and age 0.5, f is 0.25, so widths 1
        // and 0 give 0.75. A `time` of zero or less takes the end style instead of dividing by it.
        const float f = time > 0.0f ? math::Clamp01(static_cast<float>(age / time)) : 1.0f;
        return LinePoint{Vector2(p), w0 + (w1 - w0) * f, Lerp(startColor, endColor, f)};
    };
    std::vector<LinePoint> out;
    // One extra slot for the live end at the object.
    out.reserve(history_.points().size() + 1);
    for (const TrailHistory::Point& p : history_.points()) out.push_back(style(p.position, now - p.time));
    // The newest piece reaches the object itself while it emits, not just its last point.
    if (emitting && !out.empty()) out.push_back(style(transform()->position(), 0.0));
    return out;
}

std::vector<LineQuad> TrailRenderer::BuildQuads() const {
    return BuildLineQuads(Points(), {false, numCornerVertices, numCapVertices});
}

Bounds TrailRenderer::bounds() const { return LinePointBounds(Points(), transform()->position()); }

void TrailRenderer::Draw(RenderContext& ctx) { SubmitLineQuads(ctx, BuildQuads()); }

void TrailRenderer::Describe(Schema<TrailRenderer>& s) {
    s.Base<Renderer>();
    s.Field("time", &TrailRenderer::time);
    s.Field("minVertexDistance", &TrailRenderer::minVertexDistance);
    s.Field("startWidth", &TrailRenderer::startWidth);
    s.Field("endWidth", &TrailRenderer::endWidth);
    s.Field("widthMultiplier", &TrailRenderer::widthMultiplier);
    s.Field("startColor", &TrailRenderer::startColor);
    s.Field("endColor", &TrailRenderer::endColor);
    s.Field("emitting", &TrailRenderer::emitting);
    s.Field("numCornerVertices", &TrailRenderer::numCornerVertices);
    s.Field("numCapVertices", &TrailRenderer::numCapVertices);
    s.ExecutionOrder(kExecutionOrder);
}

// Point positions and ages aren't added here; LateUpdate marks the frame as changed while points
// remain.
void TrailRenderer::AddDrawState(DrawFingerprint& print) const {
    Renderer::AddDrawState(print);
    print.Add(history_.count(), startWidth, endWidth, widthMultiplier, startColor, endColor, emitting,
              numCornerVertices, numCapVertices);
}

}  // namespace engine
