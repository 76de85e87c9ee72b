/*
 * Runs one drag from press to landing: the pointer callbacks end in Press and Release, and between
 * them Follow moves the item, either from Update or from the drag callback as the options choose.
 * The pressed flag links these stages, and the offset taken at the press is reused by each follow
 * step. Release hands over to Released, which picks Snap or Miss; both move the item by tween and
 * finish their state in the completion callback, just before the matching hook runs.
 */
#include "levels/selfdrag/templates/selfdrag/SelfDragItem.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/events/GameBase.h"

namespace Velmora::Trickset {

void SelfDragItem::Awake() {
    // A renderer that is already set is kept. The start order, position and scale are read here,
    // so later moves do not change where a miss returns to.
    if (!renderer) renderer = GetComponent<engine::SpriteRenderer>();
    startSortingOrder = renderer ? renderer->sortingOrder : 0;
    startPosition = transform()->position();
    startScale = transform()->localScale();
    if (options_.camera == SelfDragCamera::MainAtCreation) camera = SelfDrag::MainCamera();
}

engine::Camera* SelfDragItem::ConversionCamera() const {
    if (options_.camera == SelfDragCamera::MainEachConversion) return SelfDrag::MainCamera();
    // Reached for the other two camera modes; an unset or destroyed camera falls back to the
    // current main camera.
    if (engine::Camera* c = camera.get()) return c;
    return SelfDrag::MainCamera();
}

engine::Vector3 SelfDragItem::PointerWorldPosition() const {
    return SelfDrag::PointerWorldAt(ConversionCamera(), transform()->position());
}

engine::TweenHandle SelfDragItem::Own(engine::TweenHandle tween) {
    return tween.SetTarget(this).SetLink(gameObject());
}

void SelfDragItem::SetOrder(int order) {
    if (renderer) renderer->sortingOrder = order;
}

void SelfDragItem::Follow() {
    transform()->SetPosition(PointerWorldPosition() + offset);
    Dragged();
}

float SelfDragItem::DistanceTo(engine::Vector3 target) const {
    const engine::Vector3 at = transform()->position();
    // With radius 1, an item at (0, 0, 0) and a target at (0.6, 0, 5) measure 0.6 when planar and
    // can snap, but about 5.04 in three dimensions, which misses.
    if (options_.planar) return glm::distance(engine::Vector2(at), engine::Vector2(target));
    return glm::distance(at, target);
}

void SelfDragItem::OnMouseDown() { Press(); }

void SelfDragItem::OnMouseDrag() {
    if (options_.follow == SelfDragFollow::DragCallback && pressed && !GameBase::isInternetPanel) Follow();
}

void SelfDragItem::OnMouseUp() { Release(); }

void SelfDragItem::Update() {
    // The follow mode is tested here and in OnMouseDrag, so an item moves through one of the two
    // paths, not both.
    if (options_.follow != SelfDragFollow::EachFrame || !pressed || GameBase::isInternetPanel) return;
    if (options_.followNeedsInput && GameBase::isInputDisabled) return;
    Follow();
}

void SelfDragItem::Press() {
    if (GameBase::isInternetPanel) return;
    if (options_.pressNeedsClickable && !clickable) return;
    if (options_.pressNeedsInput && GameBase::isInputDisabled) return;
    if (!PressAllowed()) return;
    // A press during the move home takes the item where it is: the move would fight the drag.
    returnTween_.Kill();
    pressed = true;
    // Keeps the grabbed point under the pointer: item x 3 with pointer x 2.5 gives 0.5, so a
    // pointer at 4 later puts the item at 4.5. It must follow the kill above, since it reads the
    // item's position.
    offset = transform()->position() - PointerWorldPosition();
    // With start order 3 and pressOrder 15, the relative form gives 18 and the absolute form 15.
    if (options_.raiseOrder) SetOrder(options_.orderRelative ? startSortingOrder + options_.pressOrder : options_.pressOrder);
    if (options_.pickScale > 0.0f)
        Own(engine::tweens::Scale(transform(), options_.pickScale, options_.pickScaleSeconds)).SetEase(engine::Ease::Linear);
    if (options_.pickClip) SelfDrag::PlayClip(options_.pickChannel, options_.pickClip);
    Pressed();
}

void SelfDragItem::Release() {
    if (!pressed) return;
    if (GameBase::isInternetPanel) {
        // The notice holds the level: the drag ends, nothing lands.
        pressed = false;
        // Goes straight to the miss, so an overridden Released does not run on this path.
        Miss();
        return;
    }
    if (options_.releaseNeedsClickable && !clickable) return;
    if (options_.releaseNeedsInput && GameBase::isInputDisabled) return;
    if (!ReleaseAllowed()) return;
    pressed = false;
    Released();
}

void SelfDragItem::Released() {
    engine::Vector3 target;
    // The comparison is strict: a distance equal to the radius is a miss. TargetPosition must come
    // first because it fills the target.
    if (TargetPosition(target) && DistanceTo(target) < options_.radius) Snap(target);
    else Miss();
}

void SelfDragItem::Snap(engine::Vector3 target) {
    // Cleared before the move starts, so a press gated on clickable is refused while the item is
    // still travelling.
    clickable = false;
    if (options_.snapClip && !options_.snapClipAtEnd) SelfDrag::PlayClip(options_.snapChannel, options_.snapClip);
    SnapStarted();
    // The callback holds a Ref and checks it, because the item may be gone by the time the tween
    // completes.
    engine::Ref<SelfDragItem> self(this);
    Own(engine::tweens::Move(transform(), target, options_.snapSeconds))
        .SetEase(options_.snapEase)
        .OnComplete([self] {
            SelfDragItem* item = self.get();
            if (!item) return;
            if (item->options_.snapClip && item->options_.snapClipAtEnd)
                SelfDrag::PlayClip(item->options_.snapChannel, item->options_.snapClip);
            // Order and placed are set before the hook, so an override of Snapped sees the
            // finished state.
            item->SetOrder(item->startSortingOrder);
            item->placed = true;
            item->Snapped();
        });
}

void SelfDragItem::Miss() {
    // Runs for both miss modes; with Stay it is the only step, and the item keeps its position and
    // raised order.
    MissStarted();
    if (options_.miss == SelfDragMiss::Stay) return;
    if (options_.restoreOrderFirst) SetOrder(startSortingOrder);
    engine::Ref<SelfDragItem> self(this);
    // Kept in a member so that Press can kill the move and Returning can report it.
    returnTween_ = Own(engine::tweens::Move(transform(), startPosition, options_.returnSeconds))
                       .SetEase(options_.returnEase)
                       .OnComplete([self] {
                           SelfDragItem* item = self.get();
                           if (!item) return;
                           if (!item->options_.restoreOrderFirst) item->SetOrder(item->startSortingOrder);
                           item->placed = false;
                           item->Returned();
                       });
}

}  // namespace Velmora::Trickset
