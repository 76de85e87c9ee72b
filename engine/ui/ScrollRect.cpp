/*
 * Pointer handlers turn a drag into content positions, and LateUpdate takes over after release to
 * glide the content or spring it back. Both rely on Bounds, which measures the content in the
 * view's local space, and on CalculateOffset, which tells how far a candidate position must shift
 * to cover the view again. Results go to the content's anchored position, while velocity_ carries
 * the motion of a drag into the glide. LateUpdate also compares the normalized position with the
 * last one seen, so several moves within a frame raise onValueChanged at most once.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/SmoothDamp.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Schema.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// How far content dragged `overStretching` past an edge shows, for a view of `viewSize`.
float RubberDelta(float overStretching, float viewSize) {
    // A view without size would put a zero divisor in the formula below.
    if (viewSize <= 0) return 0.0f;
    // The shown distance grows ever more slowly and stays below viewSize: 100 past the edge of a
    // 100-unit view shows 100 * (1 - 1 / 1.55), about 35.5. The sign of the overshoot is kept.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return GetComponent<RectTransform>();
}

// Returns false, with both boxes untouched, when the view or content is missing. Going through
// world corners takes in scale, rotation and any parents between the two; rotated content is
// measured by its axis-aligned extent.
bool ScrollRect::Bounds(Box& view, Box& box) const {
    RectTransform* v = viewRect();
    RectTransform* c = content.get();
    if (!v || !c) return false;
    const Rect vr = v->rect();
    view.min = {vr.x, vr.y};
    view.max = {vr.x + vr.width, vr.y + vr.height};
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    // Starts inside out so that the first corner replaces both limits.
    box.min = Vector2(1e30f);
    box.max = Vector2(-1e30f);
    for (const Vector3& w : corners) {
        const Vector2 p = Vector2(v->transform()->InverseTransformPoint(w));
        box.min = glm::min(box.min, p);
        box.max = glm::max(box.max, p);
    }
    // Content smaller than the view counts as view-sized, around its pivot.
    const Vector2 excess = view.size() - box.size();
    const Vector2 pivot = c->pivot();
    for (int i = 0; i < 2; ++i) {
        // A view of 100 with content of 60 has 40 to spare: pivot 0.5 adds 20 on each side, pivot
        // 0 adds all 40 at the max side. Callers can then rely on content at least as large as the
        // view, give or take rounding.
        if (excess[i] > 0) {
            box.min[i] -= excess[i] * pivot[i];
            box.max[i] += excess[i] * (1.0f - pivot[i]);
        }
    }
    return true;
}

// Finds the correction for content moved by `delta` from where it stands now; nothing is moved
// here. Disabled axes and unrestricted movement give zero.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{0.0f};
    if (movementType == MovementType::Unrestricted) return offset;
    Box view, box;
    if (!Bounds(view, box)) return offset;
    const bool axes[2] = {horizontal, vertical};
    for (int i = 0; i < 2; ++i) {
        if (!axes[i]) continue;
        const float lo = box.min[i] + delta[i], hi = box.max[i] + delta[i];
        const float minOffset = view.min[i] - lo, maxOffset = view.max[i] - hi;
        // With the view at 0..100 and content at 0..300, a delta of 20 leaves a gap of 20 at the
        // low edge and yields -20. The 0.001 tolerance keeps rounding noise from counting as
        // overshoot.
        if (minOffset < -0.001f) offset[i] = minOffset;
        else if (maxOffset > 0.001f) offset[i] = maxOffset;
    }
    return offset;
}

// Locked axes keep their present coordinate, and an unchanged position is not written again.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    const Vector2 now = c->anchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position != now) c->SetAnchoredPosition(position);
}

Vector2 ScrollRect::normalizedPosition() const {
    Box view, box;
    if (!Bounds(view, box)) return Vector2(0.0f);
    Vector2 out{0.0f};
    for (int i = 0; i < 2; ++i) {
        const float room = box.size()[i] - view.size()[i];
        // Padded content that fits the view leaves no room to divide by, so the answer is just one
        // end or the other.
        if (room <= 0.0f) out[i] = view.min[i] > box.min[i] ? 1.0f : 0.0f;
        else out[i] = (view.min[i] - box.min[i]) / room;
    }
    return out;
}

void ScrollRect::SetNormalizedPositionAxis(float value, int axis) {
    Box view, box;
    RectTransform* c = content.get();
    if (!c || !Bounds(view, box)) return;
    const float room = box.size()[axis] - view.size()[axis];
    // For a view at 0..100 and content 300 long, room is 200, so a value of 0.5 puts the content's
    // low edge at -100.
    const float wantedMin = view.min[axis] - value * room;
    const float delta = wantedMin - box.min[axis];
    if (std::fabs(delta) <= 0.001f) return;
    Vector2 p = c->anchoredPosition();
    p[axis] += delta;
    c->SetAnchoredPosition(p);
    // Leftover speed would otherwise carry the content away from the position just set.
    velocity_[axis] = 0.0f;
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedPositionAxis(v.x, 0);
    SetNormalizedPositionAxis(v.y, 1);
}

// A press alone stops a glide, before any drag begins.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = Vector2(0.0f); }

// The start point is taken in the view's space, which stays put while the content moves. dragging_
// is set last, so OnDrag runs only with a valid start point and content position.
void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* v = viewRect();
    if (!isActiveAndEnabled() || !v || !content) return;
    // Measured from the press, so the content stays under the finger past the drag threshold.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, e.pressPosition, e.pressEventCamera(),
                                                                  pointerStartLocal_))
        return;
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* v = viewRect();
    if (!dragging_ || !isActiveAndEnabled() || !v || !content) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, e.position, e.pressEventCamera(), local)) return;
    // Computed from the drag's start rather than added up per event, so the edge resistance below
    // does not compound.
    Vector2 position = contentStart_ + (local - pointerStartLocal_);
    // Bounds sees the content where it is now, hence the difference to the candidate position.
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Rect vr = v->rect();
        // Adding the offset put the content exactly on the edge; this lets it out again by the
        // damped amount. The offset points back inward, so subtracting moves outward.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, vr.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, vr.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    const float dt = Time::unscaledDeltaTime();
    // A frame without elapsed time has no speed to measure, and dt is a divisor further down.
    if (dt <= 0) return;
    const Vector2 offset = CalculateOffset(Vector2(0.0f));
    if (!dragging_ && (offset != Vector2(0.0f) || velocity_ != Vector2(0.0f))) {
        Vector2 position = c->anchoredPosition();
        for (int i = 0; i < 2; ++i) {
            if (movementType == MovementType::Elastic && offset[i] != 0) {
                float speed = velocity_[i];
                // SmoothDamp updates `speed` through its reference, so the glide's velocity flows
                // into the spring and back out over successive frames.
                position[i] = math::SmoothDamp(position[i], position[i] + offset[i], speed, elasticity, dt);
                velocity_[i] = std::fabs(speed) < 1.0f ? 0.0f : speed;
            } else if (inertia) {
                // Raising the rate to dt makes the decay independent of frame rate: at 0.135, two
                // half-second steps each keep about 0.367 and together keep 0.135.
                velocity_[i] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity_[i]) < 1.0f) velocity_[i] = 0.0f;
                position[i] += velocity_[i] * dt;
            } else {
                velocity_[i] = 0.0f;
            }
        }
        // The content has not moved yet, so the planned step is passed as the delta and cut back
        // at the edge.
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia) {
        // Speed is blended toward the latest measurement, a fifth of the way at dt 0.02, so one
        // uneven frame does not decide the release speed.
        const Vector2 now = (c->anchoredPosition() - previousPosition_) / dt;
        velocity_ = velocity_ + (now - velocity_) * std::min(1.0f, dt * 10.0f);
    }
    // Recorded on idle frames too, so the first frame of a drag measures from a recent position.
    previousPosition_ = c->anchoredPosition();
    const Vector2 n = normalizedPosition();
    // The first pass only stores a baseline; listeners hear of changes after it.
    if (!hasPrevious_) {
        hasPrevious_ = true;
        previousNormalized_ = n;
    } else if (n != previousNormalized_) {
        previousNormalized_ = n;
        onValueChanged.Invoke(n);
    }
}

// Ends the drag as well, so drag events arriving after a re-enable are ignored until a new
// OnBeginDrag.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2(0.0f);
}

void ScrollRect::Describe(Schema<ScrollRect>& s) {
    RegisterEnum<MovementType>({{"Unrestricted", MovementType::Unrestricted},
                                {"Elastic", MovementType::Elastic},
                                {"Clamped", MovementType::Clamped}});
    s.Base<Behaviour>();
    s.Field("content", &ScrollRect::content);
    s.Field("viewport", &ScrollRect::viewport);
    s.Field("horizontal", &ScrollRect::horizontal);
    s.Field("vertical", &ScrollRect::vertical);
    s.Field("movementType", &ScrollRect::movementType);
    s.Field("elasticity", &ScrollRect::elasticity);
    s.Field("inertia", &ScrollRect::inertia);
    s.Field("decelerationRate", &ScrollRect::decelerationRate);
    s.Field("onValueChanged", &ScrollRect::onValueChanged);
}

}  // namespace engine
