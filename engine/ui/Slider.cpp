/*
 * Keeps a number within a range and shows it by moving the anchors of the fill and handle inside
 * their parents. Pointer input takes the opposite path: UpdateDrag converts a screen point to a
 * fraction of the parent area, and SetNormalizedValue maps that to the range. Set then stores the
 * clamped result, refreshes the visuals and notifies, in that order.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Schema.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
RectTransform* ParentRect(const Ref<RectTransform>& r) { return r ? r->parentRectTransform() : nullptr; }
}  // namespace

// The bounds are sorted first, so a range given as 10 to 0 still clamps to 0..10.
float Slider::ClampValue(float v) const {
    v = math::Clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::round(v) : v;
}

// Clamped again on reading, because the limits can change after value_ was stored.
float Slider::value() const { return ClampValue(value_); }

float Slider::normalizedValue() const {
    // Equal limits would make the divisor below zero. Descending ranges do work: for 10 to 0, a
    // value of 4 gives -6 / -10 = 0.6.
    if (math::Approximately(minValue, maxValue)) return 0.0f;
    return math::Clamp01((value() - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float v) { SetValue(minValue + (maxValue - minValue) * math::Clamp01(v)); }

void Slider::Set(float v, bool notify) {
    const float clamped = ClampValue(v);
    // Setting the same value again neither touches the visuals nor notifies, which also stops a
    // listener that sets the value it was just given from looping.
    if (value_ == clamped) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(clamped);
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.get(); fill && ParentRect(fillRect)) {
        Vector2 min{0.0f}, max{1.0f};
        // At n = 0.25 the fill spans 0..0.25 of its parent, or 0.75..1 when reversed; the other
        // axis stays fully stretched.
        if (reversed()) min[a] = 1.0f - n;
        else max[a] = n;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.get(); handle && ParentRect(handleRect)) {
        Vector2 min{0.0f}, max{1.0f};
        // Equal anchors pin the handle to a single point along the axis, so its length there comes
        // from its size delta alone.
        min[a] = max[a] = reversed() ? 1.0f - n : n;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    // The fill's parent is the track, with the handle's parent as fallback; with neither, dragging
    // does nothing.
    RectTransform* area = ParentRect(fillRect);
    if (!area) area = ParentRect(handleRect);
    if (!area) return;
    const int a = axis();
    const Rect r = area->rect();
    const float size = a == 0 ? r.width : r.height;
    if (size <= 0) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, e.position, e.pressEventCamera(), local)) return;
    // Local coordinates are relative to the pivot, so this measures from the lower-left corner. In
    // an area 200 wide with r.x at -100, a pointer at -50 becomes 50, and t is 0.25.
    local -= Vector2(r.x, r.y);
    const float t = math::Clamp01((local - offset_)[a] / size);
    SetNormalizedValue(reversed() ? 1.0f - t : t);
}

// onPointerDown is raised even when MayDrag refuses the press; the pressed state and value are
// left alone then.
void Slider::OnPointerDown(PointerEventData& e) {
    onPointerDown.Invoke();
    if (!MayDrag()) return;
    Selectable::OnPointerDown(e);
    offset_ = Vector2(0.0f);
    // Pressing the handle keeps it under the finger; pressing elsewhere jumps there.
    RectTransform* handle = handleRect.get();
    // The grab point relative to the handle's pivot is kept for UpdateDrag to subtract, so the
    // value does not jump when the drag starts.
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, e.position, e.pressEventCamera())) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, e.position, e.pressEventCamera(), local))
            offset_ = local;
    } else {
        UpdateDrag(e);
    }
}

// The base call clears the pressed state first, so listeners already see the slider released.
void Slider::OnPointerUp(PointerEventData& e) {
    Selectable::OnPointerUp(e);
    onPointerUp.Invoke();
}

void Slider::OnDrag(PointerEventData& e) {
    if (MayDrag()) UpdateDrag(e);
}

// Without the threshold, even a small movement adjusts the value.
void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings a value loaded from data into range without raising onValueChanged.
    value_ = ClampValue(value_);
    UpdateVisuals();
}

void Slider::Describe(Schema<Slider>& s) {
    RegisterEnum<Direction>({{"LeftToRight", Direction::LeftToRight},
                             {"RightToLeft", Direction::RightToLeft},
                             {"BottomToTop", Direction::BottomToTop},
                             {"TopToBottom", Direction::TopToBottom}});
    s.Base<Selectable>();
    s.Field("fillRect", &Slider::fillRect);
    s.Field("handleRect", &Slider::handleRect);
    s.Field("direction", &Slider::direction);
    s.Field("minValue", &Slider::minValue);
    s.Field("maxValue", &Slider::maxValue);
    s.Field("wholeNumbers", &Slider::wholeNumbers);
    s.Field("value", &Slider::value_);
    s.Field("onValueChanged", &Slider::onValueChanged);
    s.Field("onPointerDown", &Slider::onPointerDown);
    s.Field("onPointerUp", &Slider::onPointerUp);
    s.Method("SetValue", &Slider::SetValue);
}

}  // namespace engine
