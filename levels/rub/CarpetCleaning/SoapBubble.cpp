/*
 * Plays a stain's three reactions as tween sequences on its transform and sprite. Each one returns
 * early if its flag is set, sets the flag, kills the transform's running tweens, builds its
 * sequence and leaves the callback to the sequence's end. The flags thus mean that a reaction has
 * begun, not that it has finished, and the manager reads them in that sense. The order of the
 * reactions is not checked here; the contact triggers keep it by testing the phase.
 */
#include "levels/rub/CarpetCleaning/SoapBubble.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace Velmora::Trickset::CarpetCleaning {

namespace {

using engine::Ease;
using engine::Vector3;
namespace tw = engine::tweens;

Vector3 Z(float degrees) { return Vector3(0.0f, 0.0f, degrees); }

}  // namespace

// The two component references are left out because OnEnable looks them up on the object itself.
void SoapBubble::Describe(engine::Schema<SoapBubble>& s) {
    s.Base<engine::Behaviour>();
    s.Field("isPowderApplied", &SoapBubble::isPowderApplied);
    s.Field("isRubbed", &SoapBubble::isRubbed);
    s.Field("isRemoved", &SoapBubble::isRemoved);
    s.Field("rubbedPowderSprite", &SoapBubble::rubbedPowderSprite);
}

void SoapBubble::OnEnable() {
    if (!_spriteRenderer) _spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (!_circleCollider) _circleCollider = gameObject()->GetComponent<engine::CircleCollider2D>();
}

void SoapBubble::FadingInTheDetergent(std::function<void()> callback) {
    if (isPowderApplied) return;
    // Set before the animation so that a second contact during it neither restarts the sequence
    // nor queues another callback.
    isPowderApplied = true;
    engine::Transform* t = transform();
    tw::Kill(t);
    engine::SpriteRenderer* picture = _spriteRenderer.get();
    // Clear, zero-sized and upright is the starting pose; the first tweens below grow, fade and
    // tilt the heap from it.
    if (picture) picture->color.a = 0.0f;
    t->SetLocalScale(Vector3(0.0f));
    t->SetLocalEulerAngles(Z(0.0f));
    engine::SequenceHandle seq = tw::Sequence();
    // The fade and the tilt are joined to this step, so all three share the first 0.3 s. The scale
    // then settles through 1.4, 0.95, 1.05 and 1.0, ending at 0.7 s.
    seq.Append(tw::Scale(t, 1.4f, 0.3f).SetEase(Ease::OutQuad));
    if (picture) seq.Join(engine::tweens::Fade(picture, 1.0f, 0.3f).SetEase(Ease::InOutSine));
    seq.Join(tw::LocalRotate(t, Z(engine::Random::Range(-10.0f, 10.0f)), 0.3f).SetEase(Ease::OutBack));
    seq.Append(tw::Scale(t, 0.95f, 0.15f).SetEase(Ease::InQuad));
    seq.Append(tw::Scale(t, 1.05f, 0.15f).SetEase(Ease::OutQuad));
    seq.Append(tw::Scale(t, 1.0f, 0.1f).SetEase(Ease::OutQuad));
    // Four half-cycles of 0.25 s and two of 0.25 s: 1 s and 0.5 s.
    seq.Append(tw::LocalRotate(t, Z(engine::Random::Range(-5.0f, 5.0f)), 0.25f)
                   .SetEase(Ease::InOutSine)
                   .SetLoops(4, engine::LoopType::Yoyo));
    // Two yoyo loops go from 1.0 to 1.05 and back, so the heap ends at its normal size. With the
    // 0.7 s of settling and 1 s of rocking before it, this 0.5 s makes the 2.2 s total.
    seq.Append(tw::Scale(t, 1.05f, 0.25f).SetEase(Ease::InOutSine).SetLoops(2, engine::LoopType::Yoyo));
    // Naming the transform as target lets the next reaction's Kill(t) address this whole sequence.
    seq.SetTarget(t).SetLink(gameObject());
    if (callback) seq.OnComplete(std::move(callback));
}

void SoapBubble::ChangeSpriteAfterBrushRubbed(std::function<void()> callback) {
    if (isRubbed) return;
    isRubbed = true;
    engine::Transform* t = transform();
    tw::Kill(t);
    const engine::Ref<engine::SpriteRenderer> picture = _spriteRenderer;
    engine::SequenceHandle seq = tw::Sequence();
    seq.Append(tw::ShakeScale(t, 0.3f, 0.1f, 10, 90.0f, false, false));
    seq.Join(tw::ShakeRotation(t, 0.3f, Z(10.0f), 10, 90.0f, false, true));
    seq.Append(tw::Scale(t, 0.8f, 0.2f).SetEase(Ease::InOutQuad));
    // Swaps the picture 0.5 s in (0.3 s shake plus 0.2 s shrink), while the heap is at its
    // smallest, 0.8. The lambda holds the renderer and sprite references themselves, not this
    // object, and tests the renderer when it runs.
    seq.AppendCallback([picture, sprite = rubbedPowderSprite] {
        if (picture) picture->sprite = sprite;
    });
    seq.Append(tw::Scale(t, 1.1f, 0.2f).SetEase(Ease::OutBack));
    seq.Append(tw::Scale(t, 1.05f, 0.3f).SetEase(Ease::InOutSine));
    seq.SetTarget(t).SetLink(gameObject());
    if (callback) seq.OnComplete(std::move(callback));
}

void SoapBubble::FadingOutTheBubble(std::function<void()> callback) {
    if (isRemoved) return;
    isRemoved = true;
    engine::Transform* t = transform();
    tw::Kill(t);
    engine::SequenceHandle seq = tw::Sequence();
    seq.Append(tw::Scale(t, Vector3(1.2f, 0.8f, 1.0f), 0.1f).SetEase(Ease::OutQuad));
    seq.Append(tw::ShakePosition(t, 0.15f, 0.1f, 10, 90.0f, false, true));
    seq.Append(tw::Scale(t, 1.4f, 0.1f).SetEase(Ease::OutQuad));
    if (engine::SpriteRenderer* picture = _spriteRenderer.get())
        seq.Join(engine::tweens::Fade(picture, 0.0f, 0.1f).SetEase(Ease::OutQuad));
    // Starts together with the fade at 0.25 s but lasts 0.15 s against its 0.1 s, so this shrink
    // sets the end of the sequence, and with it the callback, at 0.4 s. Without a renderer the
    // timing stays the same.
    seq.Join(tw::Scale(t, 0.0f, 0.15f).SetEase(Ease::InBack));
    seq.SetTarget(t).SetLink(gameObject());
    if (callback) seq.OnComplete(std::move(callback));
}

}  // namespace Velmora::Trickset::CarpetCleaning
