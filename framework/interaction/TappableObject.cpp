/*
 * Turns the release of a pick into a short scale animation whose callbacks do the real work.
 * OnDrop starts CompleteTap, which builds the sequence; at the top of the punch it calls
 * ApplyTapCompletionState for picture and sound, and at its end HandleTapComplete for the count,
 * the event and the finish. isCompleting is set while the sequence runs and makes CanInteract
 * refuse. KillTweens clears it together with the handle, so an interrupted tap is not counted.
 */
#include "framework/interaction/TappableObject.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

bool TappableObject::CanInteract() const { return isActiveAndEnabled() && !isCompleting; }

engine::Transform* TappableObject::DragTarget() const {
    engine::Transform* t = dragTarget.get();
    return t ? t : transform();
}

engine::SpriteRenderer* TappableObject::SortingRenderer() const {
    engine::SpriteRenderer* r = sortingRenderer.get();
    return r ? r : GetComponent<engine::SpriteRenderer>();
}

// A punch cut off by disabling must also release isCompleting, or CanInteract would still refuse
// after the object is enabled again.
void TappableObject::OnDisable() { KillTweens(); }

void TappableObject::OnPick(const engine::RaycastHit2D& /*hit*/) { KillTweens(); }

void TappableObject::OnDrag(engine::Vector3 /*worldPosition*/) {}

// The hit is ignored, so a release away from the object counts as a tap too.
void TappableObject::OnDrop(const engine::RaycastHit2D& /*hit*/) { CompleteTap(); }

void TappableObject::OnCancel() { KillTweens(); }

void TappableObject::CompleteTap() {
    KillTweens();
    // Set after KillTweens, which clears it; the other order would leave the object open to input
    // during the punch.
    isCompleting = true;
    engine::Transform* t = DragTarget();
    // This is the scale the way back returns to. With a scale of 1, tapPunchScale 0.2 and a
    // duration of 0.25, the target grows to 1.2 in 0.125 s and returns to 1 in another 0.125 s.
    const engine::Vector3 s = t->localScale();
    const float half = tapAnimationDuration / 2.0f;
    // The callbacks run on later frames, so they hold a Ref and test it instead of using a raw
    // this.
    engine::Ref<TappableObject> self(this);
    auto seq = engine::tweens::Sequence();
    seq.Append(engine::tweens::Scale(t, s * (1.0f + tapPunchScale), half).SetEase(tapEase))
        .AppendCallback([self] {
            if (self) self->ApplyTapCompletionState();
        })
        .Append(engine::tweens::Scale(t, s, half).SetEase(engine::Ease::InOutSine));
    seq.SetLink(gameObject()).OnComplete([self] {
        if (self) self->HandleTapComplete();
    });
    tapTween = seq;
}

void TappableObject::ApplyTapCompletionState() {
    engine::SpriteRenderer* renderer = tapSpriteRenderer.get();
    // The lookup goes from tapSpriteRenderer to sortingRenderer to the sprite renderer on the own
    // object, and may still end in null.
    if (!renderer) renderer = SortingRenderer();
    if (renderer && tappedSprite) renderer->sprite = tappedSprite;
    if (auto* source = tapAudioSource.get(); source && tapSoundEffect) source->PlayOneShot(tapSoundEffect.shared());
}

void TappableObject::HandleTapComplete() {
    // The handle and the flag are reset and the count raised before onComplete, so listeners see
    // the finished tap and an object that is no longer completing.
    tapTween = {};
    isCompleting = false;
    ++currentTapCount;
    onComplete.Invoke();
    // With targetTapCount 3, taps 1 and 2 return here and the third goes on. The max makes 0 or a
    // negative target act as 1.
    if (enableMultiTap && currentTapCount < std::max(targetTapCount, 1)) return;  // more taps are taken
    if (enableTarget) {
        // Null when no target is set; this object is then hidden with nothing shown in its place.
        engine::GameObject* shown = dropTarget ? dropTarget->gameObject() : nullptr;
        gameObject()->SetActive(false);
        if (shown) shown->SetActive(true);
    }
    // Reached with or without the swap, so a hidden object that is activated again later comes
    // back with its collider off.
    DisableInput();
}

bool TappableObject::HasReachedTargetTapCount() const {
    // Uses the same limit as HandleTapComplete. Without multi-tap it is true even before the first
    // tap.
    return !enableMultiTap || currentTapCount >= std::max(targetTapCount, 1);
}

void TappableObject::DisableInput() {
    if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
}

void TappableObject::KillTweens() {
    tapTween.Kill();
    tapTween = {};
    // The completion callback does not run for a killed punch, so the flag has to be cleared here.
    isCompleting = false;
}

void TappableObject::Describe(engine::Schema<TappableObject>& s) {
    s.Base<engine::Behaviour>();
    s.Field("dragTarget", &TappableObject::dragTarget);
    s.Field("tapSpriteRenderer", &TappableObject::tapSpriteRenderer);
    s.Field("tappedSprite", &TappableObject::tappedSprite);
    s.Field("tapPunchScale", &TappableObject::tapPunchScale);
    s.Field("tapAnimationDuration", &TappableObject::tapAnimationDuration);
    s.Field("tapEase", &TappableObject::tapEase);
    s.Field("enableMultiTap", &TappableObject::enableMultiTap);
    s.Field("targetTapCount", &TappableObject::targetTapCount);
    s.Field("dropTarget", &TappableObject::dropTarget);
    s.Field("enableTarget", &TappableObject::enableTarget);
    s.Field("onComplete", &TappableObject::onComplete);
    s.Field("sortingRenderer", &TappableObject::sortingRenderer);
    s.Field("tapAudioSource", &TappableObject::tapAudioSource);
    s.Field("tapSoundEffect", &TappableObject::tapSoundEffect);
    s.Field("isCompleting", &TappableObject::isCompleting);
    s.Field("currentTapCount", &TappableObject::currentTapCount);
    // These two values are private, so they are bound through getter and setter instead of as
    // fields.
    s.Property("PickedSortingLayer", &TappableObject::PickedSortingLayer, &TappableObject::SetPickedSortingLayer);
    s.Property("PickedSortingOrder", &TappableObject::PickedSortingOrder, &TappableObject::SetPickedSortingOrder);
    s.Method("CompleteTap", &TappableObject::CompleteTap);
    s.Method("ApplyTapCompletionState", &TappableObject::ApplyTapCompletionState);
    s.Method("HandleTapComplete", &TappableObject::HandleTapComplete);
    s.Method("DisableInput", &TappableObject::DisableInput);
    s.Method("KillTweens", &TappableObject::KillTweens);
}
