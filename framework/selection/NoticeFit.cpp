/*
 * Measures the notice against the level widgets of a page in world space and, on an overlap, moves
 * it below the lowest of them. Only the position is written for good; the caller applies the
 * returned scale.
 */
#include "framework/selection/NoticeFit.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/selection/WidgetInfo.h"

namespace Velmora::Trickset {

namespace {

constexpr float kGap = 20.0f;  // world units (canvas pixels) kept free around the notice

// Starts inside out, so the first corner replaces all four limits.
struct Span {
    float bottom = std::numeric_limits<float>::max(), top = std::numeric_limits<float>::lowest();
    float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
};

Span WorldSpan(const engine::RectTransform& r) {
    engine::Vector3 corners[4];
    r.GetWorldCorners(corners);
    Span s;
    for (const engine::Vector3& c : corners) {
        s.bottom = std::min(s.bottom, c.y);
        s.top = std::max(s.top, c.y);
        s.left = std::min(s.left, c.x);
        s.right = std::max(s.right, c.x);
    }
    return s;
}

}  // namespace

float FitNoticeUnderLastRow(engine::RectTransform& notice, const engine::RectTransform& page,
                            const engine::RectTransform* floor) {
    // The notice is measured at its shown scale.
    notice.transform()->SetLocalScale(engine::Vector3(1.0f));
    const Span at = WorldSpan(notice);
    float lowestRow = std::numeric_limits<float>::max();
    bool covers = false;
    for (engine::Transform* child : page.transform()->children()) {
        // Inactive children and those without a WidgetInfo, such as other decorations, neither
        // push the notice down nor count as covered.
        if (!child->gameObject()->activeSelf() || !child->gameObject()->GetComponent<WidgetInfo>()) continue;
        const auto* widget = child->gameObject()->GetComponent<engine::RectTransform>();
        if (!widget) continue;
        const Span w = WorldSpan(*widget);
        lowestRow = std::min(lowestRow, w.bottom);
        // Strict comparisons: boxes that only touch do not overlap.
        covers = covers || (w.top > at.bottom && w.bottom < at.top && w.right > at.left && w.left < at.right);
    }
    if (!covers) return 1.0f;

    const float height = at.top - at.bottom, width = at.right - at.left;
    const float top = lowestRow - kGap;
    const float bottom = floor ? WorldSpan(*floor).top + kGap : top - height;
    // With a height of 200, the last row at 400 and the floor's top at 200, the room runs from 380
    // down to 220, giving 160 / 200 = 0.8. Room of 80 gives 0.4 and hides the notice, as does
    // negative room. Without a floor the scale is 1.
    const float scale = std::min(1.0f, (top - bottom) / height);
    if (scale < kMinNoticeScale) return 0.0f;
    // Scaled about its own pivot: place its box's bottom-left, then let the pivot follow.
    const engine::Vector2 pivot = notice.pivot();
    const float newLeft = at.left + width * (1.0f - scale) * 0.5f, newBottom = top - height * scale;
    engine::Vector3 p = notice.transform()->position();
    p.x = newLeft + pivot.x * width * scale;
    p.y = newBottom + pivot.y * height * scale;
    notice.transform()->SetPosition(p);
    return scale;
}

}  // namespace Velmora::Trickset
