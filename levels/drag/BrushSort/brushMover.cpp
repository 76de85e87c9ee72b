/*
 * Carries one brush through press, drag and release, with state_ recording the stage it has
 * reached. A press makes it Dragged; a release leads either through Placing to Placed, or through
 * Returning to Home. The brush changes parent on the way: brushesParent while dragged,
 * placedParent once landed, its first parent when sent home. The two tween handles let a new press
 * stop a running slide, and the tween callbacks check state_ so that an outdated one changes
 * nothing.
 */
#include "levels/drag/BrushSort/brushMover.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/drag/BrushSort/BrushSortManager.h"
#include "levels/drag/BrushSort/brushCollision.h"

namespace Velmora::Trickset::BrushSort {

using Velmora::Core::AudioSources;

namespace {
constexpr float kTurnSeconds = 0.25f;   // the tilt on a press and on the way home
constexpr float kHomeSeconds = 0.25f;
constexpr float kHoldSeconds = 0.01f;   // before a slide into a slot
constexpr float kSlideSeconds = 0.5f;
}  // namespace

// Records the home pose that SendHome restores, so it has to run before the first press changes
// parent and order. The position is local, while the angles are world angles.
void brushMover::Start() {
    rectTransform = GetComponent<engine::RectTransform>();
    initPosition = transform()->localPosition();
    initRotation = transform()->eulerAngles();
    savedIndex = transform()->GetSiblingIndex();
    homeParent_ = transform()->parent();
}

void brushMover::StopSliding() {
    slide_.Kill();
    turn_.Kill();
}

void brushMover::OnPointerDown(engine::PointerEventData& eventData) {
    BrushSortManager* manager = sortManager.get();
    if (Common::InputHeld() || !manager || !rectTransform) return;
    // A brush pressed while it slides is taken from where it is; the slide that was taking it to a
    // slot is dropped with it, so it is counted only where it is placed next.
    StopSliding();
    // Set only after the checks above, so the drag and release of a refused press are ignored as
    // well.
    isClicked = true;
    state_ = State::Dragged;
    if (manager->brushesParent) transform()->SetParent(manager->brushesParent->transform(), true);
    transform()->SetAsLastSibling();
    turn_ = engine::tweens::LocalRotate(transform(), engine::Vector3(0.0f), kTurnSeconds);
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "brushClick");
    // The offset is measured after the change of parent, because an anchored position is relative
    // to the parent and OnDrag writes it under the new one. With the brush at (120, 40) and the
    // pointer at (100, 50) the offset is (20, -10), so a pointer at (200, 90) puts the brush at
    // (220, 80) without a jump.
    engine::Vector2 point;
    if (CanvasDrag::PointInCanvas(manager->brushCanvas.get(), eventData, point))
        offset = rectTransform->anchoredPosition() - point;
}

void brushMover::OnDrag(engine::PointerEventData& eventData) {
    BrushSortManager* manager = sortManager.get();
    if (!isClicked || !manager || !rectTransform) return;
    engine::Vector2 point;
    if (CanvasDrag::PointInCanvas(manager->brushCanvas.get(), eventData, point))
        rectTransform->SetAnchoredPosition(point + offset);
}

void brushMover::OnPointerUp(engine::PointerEventData&) {
    BrushSortManager* manager = sortManager.get();
    if (!isClicked || !manager) return;
    isClicked = false;
    // The holder the brush lies in by its own contact; the class-shared latest holder may be
    // another's, or none.
    const brushCollision* holder = brushCollided ? TouchedHolder() : nullptr;
    engine::Vector2 slot;
    const int index = holder ? manager->HolderIndex(holder->gameObject()) : -1;
    // The slot is tested here because MoveBrush_TowardsRect returns silently without one, which
    // would leave the brush lying where it was dropped.
    if (index >= 0 && manager->SlotOf(*this, index, slot)) {
        manager->MoveBrush_TowardsRect(*this, index);
        return;
    }
    SendHome();
}

// The parent is restored first, since the sibling index, the local rotation and the local position
// all refer to it.
void brushMover::SendHome() {
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "brushSlide");
    state_ = State::Returning;
    engine::Transform* t = transform();
    if (engine::Transform* home = homeParent_.get()) t->SetParent(home, true);
    t->SetSiblingIndex(savedIndex);
    // initRotation was taken as world angles: turn to them in the home parent's frame.
    const engine::Transform* parent = t->parent();
    const engine::Quaternion world = engine::math::Euler(initRotation);
    // Removes the parent's turn from the world rotation: with the parent at 30 degrees and the
    // brush's home at 50 about the same axis, the local turn is 20.
    const engine::Quaternion local = parent ? glm::inverse(parent->rotation()) * world : world;
    turn_ = engine::tweens::LocalRotateQuaternion(t, local, kTurnSeconds);
    const engine::Ref<brushMover> self(this);
    // Only x and y go back to the stored values; z keeps what it is after the change of parent.
    slide_ = engine::tweens::LocalMove(t, engine::Vector3(initPosition.x, initPosition.y, t->localPosition().z),
                                       kHomeSeconds)
                 .OnComplete([self] {
                     // A brush pressed again on its way home is Dragged by now and must not be
                     // marked Home.
                     if (self && self->state_ == State::Returning) self->state_ = State::Home;
                 });
}

// The brush stays Placing for 0.51 s, the 0.01 s hold plus the 0.5 s slide, and landed is called
// after that.
void brushMover::SlideTo(engine::Vector2 slot, std::function<void()> landed) {
    state_ = State::Placing;
    const engine::Ref<brushMover> self(this);
    engine::SequenceHandle seq = engine::tweens::Sequence();
    seq.AppendInterval(kHoldSeconds);
    seq.Append(engine::tweens::AnchorPos(rectTransform.get(), slot, kSlideSeconds).SetEase(engine::Ease::InOutQuad));
    seq.AppendCallback([self, landed = std::move(landed)] {
        // If the brush was picked up during the slide, its state is no longer Placing and the
        // landing is dropped. An empty landed is skipped.
        if (self && self->state_ == State::Placing && landed) landed();
    });
    seq.SetLink(gameObject());
    // Kept so that StopSliding can end the whole sequence, its callback included, on the next
    // press.
    slide_ = seq;
}

void brushMover::Land() {
    state_ = State::Placed;
    BrushSortManager* manager = sortManager.get();
    if (manager && manager->placedParent) transform()->SetParent(manager->placedParent->transform(), true);
}

// Keeps each holder once, in the order of contact with the newest last; TouchedHolder relies on
// that order.
void brushMover::Touching(brushCollision& holder) {
    const auto it = std::find_if(touching_.begin(), touching_.end(),
                                 [&](const engine::Ref<brushCollision>& h) { return h.get() == &holder; });
    if (it == touching_.end()) touching_.emplace_back(&holder);
}

void brushMover::Untouching(const brushCollision& holder) {
    // Also drops entries whose holder no longer exists.
    std::erase_if(touching_, [&](const engine::Ref<brushCollision>& h) { return !h || h.get() == &holder; });
}

// Searches from the newest contact back and accepts a holder only if it has this brush on record.
// With A touched before B the answer is B, or A if B holds another brush.
brushCollision* brushMover::TouchedHolder() const {
    for (auto it = touching_.rbegin(); it != touching_.rend(); ++it)
        if (*it && it->get()->BrushMover.get() == this) return it->get();
    return nullptr;
}

// state_, touching_, homeParent_ and the tween handles are not listed, as they are built up while
// the level runs.
void brushMover::Describe(engine::Schema<brushMover>& s) {
    using C = brushMover;
    s.Base<engine::Behaviour>();
    s.Field("BrushID", &C::BrushID);
    s.Field("sortManager", &C::sortManager);
    s.Field("yPosition", &C::yPosition);
    s.Field("brushCollided", &C::brushCollided);
    s.Field("rectTransform", &C::rectTransform);
    s.Field("offset", &C::offset);
    s.Field("savedIndex", &C::savedIndex);
    s.Field("offsetValue", &C::offsetValue);
    s.Field("initPosition", &C::initPosition);
    s.Field("initRotation", &C::initRotation);
    s.Field("isPlacedCorrectly", &C::isPlacedCorrectly);
    s.Field("isClicked", &C::isClicked);
}

}  // namespace Velmora::Trickset::BrushSort
