/*
 * Rewrites an element's layout relative to its parent through two operations that Describe exposes
 * by name. Both first call ResolveRects, which fills in whichever of the two transforms is unset.
 */
#include "framework/devaids/GUITest.h"

#include "engine/core/Log.h"
#include "engine/data/Schema.h"

void GUITest::ResolveRects() {
    // t comes first because pt is derived from it; references already set are kept.
    if (!t) t = GetComponent<engine::RectTransform>();
    if (!pt && t) pt = t->parentRectTransform();
}

void GUITest::SetAnchors() {
    ResolveRects();
    engine::RectTransform* element = t.get();
    engine::RectTransform* parent = pt.get();
    if (!element || !parent) return;
    const engine::Rect pr = parent->rect();
    if (pr.width == 0.0f || pr.height == 0.0f) {
        engine::LogError("GUITest on '{}': the parent rectangle has no size; anchors left alone", name());
        return;
    }
    const engine::Vector2 parentSize(pr.width, pr.height);
    // Offsets become fractions of the parent: width 400, anchor 0.5 and offset -100 give 0.25.
    // Both corners are computed before anything is set, since they read the old anchors and
    // offsets.
    const engine::Vector2 min = element->anchorMin() + element->offsetMin() / parentSize;
    const engine::Vector2 max = element->anchorMax() + element->offsetMax() / parentSize;
    element->SetAnchors(min, max);
    element->SetOffsetMin(engine::Vector2(0.0f));
    element->SetOffsetMax(engine::Vector2(0.0f));
}

void GUITest::SetWidthHeightAbove() {
    ResolveRects();
    // Repeated calls compound: 100 becomes 200, then 400.
    if (engine::RectTransform* element = t.get()) element->SetSizeDelta(element->sizeDelta() * 2.0f);
}

void GUITest::Describe(engine::Schema<GUITest>& s) {
    s.Base<engine::Behaviour>();
    s.Field("t", &GUITest::t);
    s.Field("pt", &GUITest::pt);
    s.Method("SetAnchors", &GUITest::SetAnchors);
    s.Method("SetWidthHeightAbove", &GUITest::SetWidthHeightAbove);
}
