/*
 * Turns a rectangle and an optional cut into half-planes and trims polygons against them.
 * WorldPlanes moves the planes from local to world space, and Clip applies them one after another
 * to a polygon's corners. The cut is stored in local space, so it follows the object's transform.
 */
#include "engine/ui/UiClipMask.h"

#include <cmath>
#include <limits>

#include "engine/core/FrameChanges.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/DrawFingerprint.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void UiClipMask::SetCut(Vector2 normal, float offset) {
    hasCut_ = true;
    cut_ = {normal, offset};
    FrameChanges::MarkCurrent();
}

// No finite point reaches an infinite offset, so Clip drops every corner.
void UiClipMask::HideAll() { SetCut({1.0f, 0.0f}, std::numeric_limits<float>::infinity()); }

void UiClipMask::ClearCut() {
    hasCut_ = false;
    FrameChanges::MarkCurrent();
}

std::vector<ClipPlane> UiClipMask::WorldPlanes() const {
    const RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return {};
    const Rect r = rt->rect();
    // Upper bounds are written as negated lower bounds: x = 10 and width 30 give x >= 10 and -x >=
    // -40.
    std::vector<ClipPlane> local = {{{1, 0}, r.x}, {{-1, 0}, -(r.x + r.width)}, {{0, 1}, r.y}, {{0, -1}, -(r.y + r.height)}};
    if (hasCut_) local.push_back(cut_);
    // World p = A x + t, so dot(n, x) >= c becomes dot(A^-T n, p) >= c + dot(A^-T n, t).
    const Matrix4& m = transform()->localToWorldMatrix();
    const glm::mat2 a{Vector2(m[0]), Vector2(m[1])};
    const float det = glm::determinant(a);
    // An empty result means nothing can show, yet Clip with no planes returns the polygon whole,
    // so callers must test for it first.
    if (std::fabs(det) < 1e-12f) return {};
    const glm::mat2 invT = glm::transpose(glm::inverse(a));
    const Vector2 t(m[3]);
    std::vector<ClipPlane> world;
    world.reserve(local.size());
    for (const ClipPlane& p : local) {
        // The normal is not made unit length again; Clip needs only signs and ratios. With scale 2
        // and shift 5, local x >= 10 becomes 0.5 * x >= 12.5, that is world x >= 25.
        const Vector2 n = invT * p.normal;
        world.push_back({n, p.offset + glm::dot(n, t)});
    }
    return world;
}

void UiClipMask::AddDrawState(DrawFingerprint& print) const {
    // hasCut_ is added too, because ClearCut leaves the old cut_ values in place.
    print.Add(static_cast<const void*>(this), hasCut_, cut_.normal.x, cut_.normal.y, cut_.offset);
}

std::vector<ClipVertex> UiClipMask::Clip(std::vector<ClipVertex> polygon, const std::vector<ClipPlane>& planes) {
    std::vector<ClipVertex> out;
    for (const ClipPlane& plane : planes) {
        if (polygon.empty()) break;
        out.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const ClipVertex& a = polygon[i];
            const ClipVertex& b = polygon[(i + 1) % polygon.size()];
            const float da = glm::dot(plane.normal, a.position) - plane.offset;
            const float db = glm::dot(plane.normal, b.position) - plane.offset;
            if (da >= 0) out.push_back(a);
            // A corner on the line is kept above and needs no crossing point.
            if (((da > 0 && db < 0) || (da < 0 && db > 0)) && std::isfinite(da) && std::isfinite(db)) {
                // Share of the way from a to b where the edge meets the line: da = 3 and db = -1
                // give 0.75. Infinite distances are kept out above, as they would make this NaN.
                const float k = da / (da - db);
                out.push_back({glm::mix(a.position, b.position, k), glm::mix(a.uv, b.uv, k), glm::mix(a.quad, b.quad, k)});
            }
        }
        polygon.swap(out);
    }
    return polygon;
}

void UiClipMask::OnEnable() {
    if (UiSystem* ui = UiSystem::find()) ui->MarkDirty();
}

void UiClipMask::OnDisable() {
    if (UiSystem* ui = UiSystem::find()) ui->MarkDirty();
}

void UiClipMask::Describe(Schema<UiClipMask>& s) { s.Base<Behaviour>(); }

}  // namespace engine
