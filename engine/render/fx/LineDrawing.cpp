#include "engine/render/fx/LineDrawing.h"

#include <cmath>

#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"

namespace engine {

void SubmitLineQuads(RenderContext& ctx, const std::vector<LineQuad>& quads) {
    if (quads.empty()) return;
    const std::shared_ptr<Sprite> white = Sprite::White();
    if (!white || !white->frame().valid()) return;
    const gl::SpriteFrame& frame = white->frame();
    // Every texel of the white sprite is white: sample its centre so filtering cannot reach out.
    const Vector2 uv(frame.uv.x + 0.5f * frame.uv.width, frame.uv.y + 0.5f * frame.uv.height);
    const Vector2 uvs[4] = {uv, uv, uv, uv};
    for (const LineQuad& q : quads) ctx.SubmitQuad(frame.texture, q.corners, uvs, q.color);
}

Bounds LinePointBounds(const std::vector<LinePoint>& points, Vector3 fallback) {
    if (points.empty()) return Bounds(fallback, Vector3(0.0f));
    Vector2 lo(INFINITY), hi(-INFINITY);
    float half = 0.0f;
    for (const LinePoint& p : points) {
        lo = glm::min(lo, p.position);
        hi = glm::max(hi, p.position);
        half = std::fmax(half, 0.5f * std::fabs(p.width));
    }
    // Mitred corners reach out further than half the width; allow for the mitre limit.
    const Vector2 pad(half * 4.0f);
    lo -= pad;
    hi += pad;
    return Bounds(Vector3((lo + hi) * 0.5f, fallback.z), Vector3(hi - lo, 0.0f));
}

}  // namespace engine
