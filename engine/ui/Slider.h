#pragma once
#include "engine/data/SceneEvent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ValueEvent.h"

namespace engine {

class RectTransform;

/// A value between minValue and maxValue set by pressing or dragging along the fill (or handle)
/// area, shown by stretching `fillRect` and moving `handleRect`. onValueChanged runs whenever
/// the value changes (from the pointer or from code); onPointerDown and onPointerUp run on every
/// press and release of the slider (also while not interactable), so a screen can tell them
/// apart from value changes.
class Slider : public Selectable,
               public IDragHandler,
               public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    /// Stretched from the start edge to the value (its parent is the area pressed).
    Ref<RectTransform> fillRect;
    /// Moved to the value (its parent is the area pressed when there is no fill).
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    /// Round the value to whole numbers.
    bool wholeNumbers = false;
    ValueEvent<float> onValueChanged;
    SceneEvent onPointerDown;
    SceneEvent onPointerUp;

    /// The value, clamped to the range (and rounded with wholeNumbers).
    float value() const;
    /// Sets the value (clamped, rounded when wholeNumbers); notifies when it changes.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    /// The value as 0..1 between min and max.
    float normalizedValue() const;
    void SetNormalizedValue(float v);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    /// Data fields: every field above and "value"; scene-callable SetValue.
    static void Describe(Schema<Slider>& s);

protected:
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    float ClampValue(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);
    bool MayDrag() const { return isActiveAndEnabled() && IsInteractable(); }
    int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

    float value_ = 0.0f;
    Vector2 offset_{0.0f};
};

}  // namespace engine
