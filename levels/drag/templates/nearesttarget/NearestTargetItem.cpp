/*
 * Captures a piece's start pose and animates it back there. Cache must run before ReturnToStart or
 * SortingOrder can use the real pose and renderer; until then the return heads for the origin.
 * Sequences are tied to the movable transform, which is how KillTweens reaches them.
 */
#include "levels/drag/templates/nearesttarget/NearestTargetItem.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace Velmora::Trickset {

engine::SequenceHandle OwnedSequence(engine::Transform* t) {
    engine::SequenceHandle seq = engine::tweens::Sequence();
    seq.SetTarget(t);
    seq.SetLink(t->gameObject());
    return seq;
}

int NearestTargetItem::SortingOrder() const {
    // The smallest int ranks a piece without a renderer below others where picks overlap.
    return spriteRenderer ? spriteRenderer->sortingOrder : std::numeric_limits<int>::min();
}

void NearestTargetItem::Cache() {
    engine::Transform* t = movableTransform.get();
    if (!t) return;
    startPosition = t->position();
    startRotation = t->rotation();
    spriteRenderer = t->gameObject()->GetComponent<engine::SpriteRenderer>();
}

void NearestTargetItem::SetPosition(engine::Vector3 position) {
    if (movableTransform) movableTransform->SetPosition(position);
}

void NearestTargetItem::SetShadowActive(bool active) {
    if (shadow) shadow->SetActive(active);
}

void NearestTargetItem::KillTweens() {
    if (movableTransform) engine::tweens::Kill(movableTransform.get());
}

engine::SequenceHandle NearestTargetItem::OwnedSequence() const {
    // The qualifier selects the free function; the bare name would find this member and recurse.
    return Trickset::OwnedSequence(movableTransform.get());
}

void NearestTargetItem::AppendPose(engine::SequenceHandle& seq, engine::Vector3 to, engine::Quaternion turn,
                                   float duration, engine::Ease ease) const {
    engine::Transform* t = movableTransform.get();
    // Join runs the turn alongside the move, so a duration of 0.3 takes 0.3 seconds, not 0.6.
    seq.Append(engine::tweens::Move(t, to, duration).SetEase(ease))
        .Join(engine::tweens::RotateQuaternion(t, turn, duration).SetEase(ease));
}

void NearestTargetItem::ReturnToStart(float duration, engine::Ease ease, std::function<void()> onComplete) {
    // Ends earlier tweens first, so two moves never pull on one transform.
    KillTweens();
    if (!movableTransform) {
        // Runs before this call returns, so a caller waiting on the callback is not left stuck.
        if (onComplete) onComplete();
        return;
    }
    engine::SequenceHandle seq = OwnedSequence();
    AppendPose(seq, startPosition, startRotation, duration, ease);
    seq.OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

}  // namespace Velmora::Trickset
