/*
 * Shared helpers that choose the children a layout group handles and place each one along an axis.
 */
#include "engine/ui/LayoutPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine::layout {

void SetChildAlongAxis(RectTransform& rt, int axis, float pos, float size) {
    // Anchors come first, because size delta and anchored position are relative to them. Each
    // setter is called only when its value changes.
    if (rt.anchorMin() != Vector2(0, 1) || rt.anchorMax() != Vector2(0, 1)) rt.SetAnchors({0, 1}, {0, 1});
    Vector2 sd = rt.sizeDelta();
    sd[axis] = size;
    if (sd != rt.sizeDelta()) rt.SetSizeDelta(sd);
    Vector2 ap = rt.anchoredPosition();
    const Vector2 pivot = rt.pivot();
    // The anchored position locates the pivot, and y points up, so downward offsets are negative:
    // pos 10, size 40 and pivot.y 0.5 give -10 - 20 = -30.
    ap[axis] = axis == 0 ? pos + size * pivot.x : -pos - size * (1.0f - pivot.y);
    if (ap != rt.anchoredPosition()) rt.SetAnchoredPosition(ap);
}

std::vector<RectTransform*> LaidOutChildren(const Transform& parent) {
    std::vector<RectTransform*> children;
    for (Transform* c : parent.children()) {
        if (!c->gameObject()->activeSelf() || LayoutElement::Ignores(c->gameObject())) continue;
        if (auto* rt = c->gameObject()->GetComponent<RectTransform>()) children.push_back(rt);
    }
    return children;
}

}  // namespace engine::layout
