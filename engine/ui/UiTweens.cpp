/*
 * Builds tweens that animate one property of a UI component: colour, alpha, fill or anchored
 * position. Every function rejects a null pointer, then captures a Ref in the getter and setter it
 * gives to To. Each lambda tests that Ref again, because the component may be gone by the time the
 * tween calls it. SetTarget then ties the tween to the component.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::tweens {

namespace {
// Logs the calling function's name on null; the callers then return an empty handle before a Ref
// or tween is built.
bool Check(const void* target, const char* what) {
    if (target) return true;
    LogError("tweens::{}: the target is null; no tween made", what);
    return false;
}
}  // namespace

TweenHandle Fade(Graphic* graphic, float to, float duration) {
    if (!Check(graphic, "Fade")) return {};
    Ref<Graphic> g(graphic);
    return To<float>([g] { return g ? g->color.a : 0.0f; },
                     [g](float a) {
                         // Writes alpha alone, so red, green and blue set elsewhere during the
                         // fade survive.
                         if (g) g->color.a = a;
                     },
                     to, duration)
        .SetTarget(graphic);
}

TweenHandle ColorTo(Graphic* graphic, Color to, float duration) {
    if (!Check(graphic, "ColorTo")) return {};
    Ref<Graphic> g(graphic);
    return To<Color>([g] { return g ? g->color : Color::white(); },
                     [g](Color c) {
                         if (g) g->color = c;
                     },
                     to, duration)
        .SetTarget(graphic);
}

TweenHandle FillAmount(Image* image, float to, float duration) {
    if (!Check(image, "FillAmount")) return {};
    Ref<Image> i(image);
    return To<float>([i] { return i ? i->fillAmount : 0.0f; },
                     [i](float v) {
                         // Clamps each written value rather than `to`: with a linear ease from 0
                         // to 1.5 the image is full after two thirds of the duration and stays at
                         // 1.
                         if (i) i->fillAmount = math::Clamp01(v);
                     },
                     to, duration)
        .SetTarget(image);
}

TweenHandle AnchorPos(RectTransform* rect, Vector2 to, float duration, bool snapping) {
    if (!Check(rect, "AnchorPos")) return {};
    Ref<RectTransform> r(rect);
    return To<Vector2>([r] { return r ? r->anchoredPosition() : Vector2(0.0f); },
                       [r](Vector2 p) {
                           if (r) r->SetAnchoredPosition(p);
                       },
                       to, duration)
        .SetTarget(rect)
        .SetSnapping(snapping);
}

TweenHandle AnchorPosX(RectTransform* rect, float to, float duration, bool snapping) {
    if (!Check(rect, "AnchorPosX")) return {};
    Ref<RectTransform> r(rect);
    return To<float>([r] { return r ? r->anchoredPosition().x : 0.0f; },
                     [r](float x) {
                         // Reads y afresh at each write, so AnchorPosX and AnchorPosY can run on
                         // one rect together; a y captured at the start would undo the other
                         // tween's steps.
                         if (r) r->SetAnchoredPosition({x, r->anchoredPosition().y});
                     },
                     to, duration)
        .SetTarget(rect)
        .SetSnapping(snapping);
}

TweenHandle AnchorPosY(RectTransform* rect, float to, float duration, bool snapping) {
    if (!Check(rect, "AnchorPosY")) return {};
    Ref<RectTransform> r(rect);
    return To<float>([r] { return r ? r->anchoredPosition().y : 0.0f; },
                     [r](float y) {
                         if (r) r->SetAnchoredPosition({r->anchoredPosition().x, y});
                     },
                     to, duration)
        .SetTarget(rect)
        .SetSnapping(snapping);
}

}  // namespace engine::tweens
