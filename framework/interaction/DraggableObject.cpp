/*
 * Takes one draggable piece from pick to placement. The dragging itself is done by the caller;
 * OnDrag only corrects the result, and OnDrop chooses between snapping, going back and staying
 * put. A snap ends in HandleDropPlacementComplete, which makes the optional swap, turns the
 * collider off and raises onComplete. dropTween holds either the snap or the way back, and
 * KillTweens clears it together with isCompleting before another movement starts.
 */
#include "framework/interaction/DraggableObject.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"

using engine::Vector3;

// A snapping piece cannot be picked. The way back does not set isCompleting, so a returning piece
// can be caught, and OnPick then stops its tween.
bool DraggableObject::CanInteract() const { return isActiveAndEnabled() && !isCompleting; }

engine::Transform* DraggableObject::DragTarget() const {
    engine::Transform* t = dragTarget.get();
    return t ? t : transform();
}

engine::SpriteRenderer* DraggableObject::SortingRenderer() const {
    engine::SpriteRenderer* r = sortingRenderer.get();
    return r ? r : GetComponent<engine::SpriteRenderer>();
}

// Taken at each enable, so a piece that was moved, disabled and enabled again starts from its new
// place.
void DraggableObject::OnEnable() { startPosition_ = DragTarget()->position(); }

// Stopping a snap here also clears isCompleting; otherwise CanInteract would refuse the piece
// after it is enabled again.
void DraggableObject::OnDisable() { KillTweens(); }

void DraggableObject::OnPick(const engine::RaycastHit2D& /*hit*/) { KillTweens(); }

// The parameter is ignored: the clamp works on the position DragTarget already has, so the caller
// must move it first.
void DraggableObject::OnDrag(Vector3 /*worldPosition*/) {
    if (!enableClamp) return;
    engine::Transform* t = DragTarget();
    Vector3 p = t->position();
    // std::clamp needs its lower bound not to exceed the upper one. With min 2 and max 0 the upper
    // bound becomes 2, so x is pinned to 2.
    p.x = std::clamp(p.x, minClampX, std::max(minClampX, maxClampX));
    p.y = std::clamp(p.y, minClampY, std::max(minClampY, maxClampY));
    t->SetPosition(p);
}

void DraggableObject::OnDrop(const engine::RaycastHit2D& /*hit*/) {
    engine::Transform* target = dropTarget.get();
    // Without a target the reset flag is not consulted either, and the piece stays where it was
    // let go.
    if (!target) return;
    engine::Transform* t = DragTarget();
    // Depth is left out: (0, 0, -1) and (0.5, 0, 5) are 0.5 apart, which still snaps at the
    // default threshold.
    const float d = glm::distance(engine::Vector2(t->position()), engine::Vector2(target->position()));
    if (d <= dropDistanceThreshold) {
        MoveToDropTarget();
    } else if (resetToInitialPositionOnCancel) {
        KillTweens();
        dropTween = engine::tweens::Move(t, startPosition_, dropMoveDuration).SetLink(gameObject());
    }
}

void DraggableObject::OnCancel() {
    KillTweens();
    if (resetToInitialPositionOnCancel) DragTarget()->SetPosition(startPosition_);
}

void DraggableObject::MoveToDropTarget() {
    KillTweens();
    // Set after KillTweens, which clears it.
    isCompleting = true;
    if (tapAudioSource && tapSoundEffect)  // nothing to play otherwise; spares finding the service
        if (auto* sound = Velmora::Core::ServiceManager::instance()->soundManager.get())
            sound->PlayOneShotSound(tapAudioSource.get(), tapSoundEffect, 1.0f);
    engine::Ref<DraggableObject> self(this);
    dropTween = engine::tweens::Move(DragTarget(), GetDropTargetPosition(), dropMoveDuration)
                    .SetEase(dropEase)
                    .SetLink(gameObject())
                    .OnComplete([self] {
                        if (self) self->HandleDropPlacementComplete();
                    });
}

// Keeping its own z leaves the piece's depth unchanged: a target at (3, 2, 0) and a piece at z -1
// give (3, 2, -1). Without a target the result is the current position, so nothing moves.
Vector3 DraggableObject::GetDropTargetPosition() const {
    const engine::Transform* target = dropTarget.get();
    const Vector3 own = DragTarget()->position();
    if (!target) return own;
    const Vector3 p = target->position();
    return Vector3(p.x, p.y, own.z);
}

void DraggableObject::HandleDropPlacementComplete() {
    // Emptied before the swap, because deactivating the object leads to OnDisable, which would
    // otherwise kill this tween from within its own callback.
    dropTween = {};
    isCompleting = false;
    // The target's position is read again, so a target that moved during the tween is still met
    // exactly.
    DragTarget()->SetPosition(GetDropTargetPosition());
    if (enableTarget) {
        engine::GameObject* shown = dropTarget ? dropTarget->gameObject() : nullptr;
        gameObject()->SetActive(false);
        if (shown) shown->SetActive(true);
    }
    // With isCompleting false again, CanInteract no longer holds the piece back; the disabled
    // collider is what keeps it from being hit.
    DisableInput();
    // Raised last, so listeners find the swap made and the collider off.
    onComplete.Invoke();
}

void DraggableObject::DisableInput() {
    if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
}

void DraggableObject::KillTweens() {
    dropTween.Kill();
    dropTween = {};
    isCompleting = false;
}

void DraggableObject::Describe(engine::Schema<DraggableObject>& s) {
    s.Base<engine::Behaviour>();
    s.Field("dragTarget", &DraggableObject::dragTarget);
    s.Field("enableClamp", &DraggableObject::enableClamp);
    s.Field("minClampX", &DraggableObject::minClampX);
    s.Field("maxClampX", &DraggableObject::maxClampX);
    s.Field("minClampY", &DraggableObject::minClampY);
    s.Field("maxClampY", &DraggableObject::maxClampY);
    s.Field("resetToInitialPositionOnCancel", &DraggableObject::resetToInitialPositionOnCancel);
    s.Field("dropTarget", &DraggableObject::dropTarget);
    s.Field("dropDistanceThreshold", &DraggableObject::dropDistanceThreshold);
    s.Field("dropMoveDuration", &DraggableObject::dropMoveDuration);
    s.Field("dropEase", &DraggableObject::dropEase);
    s.Field("enableTarget", &DraggableObject::enableTarget);
    s.Field("onComplete", &DraggableObject::onComplete);
    s.Field("sortingRenderer", &DraggableObject::sortingRenderer);
    s.Field("tapAudioSource", &DraggableObject::tapAudioSource);
    s.Field("tapSoundEffect", &DraggableObject::tapSoundEffect);
    s.Field("isCompleting", &DraggableObject::isCompleting);
    s.Property("StartPosition", &DraggableObject::StartPosition, &DraggableObject::SetStartPosition);
    s.Property("PickedSortingLayer", &DraggableObject::PickedSortingLayer, &DraggableObject::SetPickedSortingLayer);
    s.Property("PickedSortingOrder", &DraggableObject::PickedSortingOrder, &DraggableObject::SetPickedSortingOrder);
    // Called by name, this snaps the piece from any distance, since the threshold is tested only
    // in OnDrop.
    s.Method("MoveToDropTarget", &DraggableObject::MoveToDropTarget);
    s.Method("HandleDropPlacementComplete", &DraggableObject::HandleDropPlacementComplete);
    s.Method("DisableInput", &DraggableObject::DisableInput);
    s.Method("KillTweens", &DraggableObject::KillTweens);
}
