#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ValueEvent.h"

namespace engine {

class RectTransform;

/// Drags `content` around inside `viewport` (its own rectangle when unset) on the allowed axes.
/// Past the edges the content is held back (Clamped), pulled back with a spring (Elastic) or left
/// alone (Unrestricted); released content glides on with decaying speed when `inertia` is set.
/// Runs on unscaled time.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    /// What is dragged, and the area it shows through (this object's rectangle when unset).
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    /// Axes the content moves on.
    bool horizontal = true;
    bool vertical = true;
    /// What happens past the content's edges.
    MovementType movementType = MovementType::Elastic;
    /// Elastic: seconds the spring takes (roughly) to pull the content back.
    float elasticity = 0.1f;
    bool inertia = true;
    /// Fraction of the speed kept after one second of gliding.
    float decelerationRate = 0.135f;
    /// Raised with normalizedPosition whenever the content moves.
    ValueEvent<Vector2> onValueChanged;

    /// Where the view is over the content: 0 at the left/bottom edge, 1 at the right/top edge.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 1); }
    /// Content speed in canvas units per second.
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = Vector2(0.0f); }
    bool dragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    /// Data fields: every field above.
    static void Describe(Schema<ScrollRect>& s);

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Box {
        Vector2 min{0.0f}, max{0.0f};
        Vector2 size() const { return max - min; }
    };
    RectTransform* viewRect() const;
    bool Bounds(Box& view, Box& contentBox) const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPositionAxis(float value, int axis);

    Vector2 pointerStartLocal_{0.0f};
    Vector2 contentStart_{0.0f};
    Vector2 previousPosition_{0.0f};
    Vector2 previousNormalized_{0.0f};
    bool hasPrevious_ = false;
    Vector2 velocity_{0.0f};
    bool dragging_ = false;
};

}  // namespace engine
