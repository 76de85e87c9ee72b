/*
 * Implements the small parts of the face that the tools act on. Pimple only carries data for
 * others to read and set, while foam spots, cream drops and water drops run their own tweens. A
 * foam spot changes its flags when an animation ends, and Character's queries depend on that
 * timing; a water drop clears isActive as soon as it is wiped.
 */
#include "levels/rub/MakeUpRemoval/FaceParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace Velmora::Trickset::MakeUpRemoval {

namespace {
// Accepts null, so callers can pass a renderer that was not found.
void SetAlpha(engine::SpriteRenderer* r, float a) {
    if (r) r->color.a = a;
}
}  // namespace

void Pimple::Describe(engine::Schema<Pimple>& s) {
    s.Base<engine::Behaviour>();
    s.Field("pimpleRenderer", &Pimple::pimpleRenderer);
    s.Field("_circleCollider2D", &Pimple::_circleCollider2D);
    s.Field("isOn", &Pimple::isOn);
}

// Looks up just what is unset, so assigned references are kept and enabling again repeats no
// lookup.
void SoapBubble::OnEnable() {
    if (!_spriteRenderer) _spriteRenderer = GetComponent<engine::SpriteRenderer>();
    if (!_boxCollider) _boxCollider = GetComponent<engine::BoxCollider2D>();
}

void SoapBubble::FadingInTheBubble(std::function<void()> callback) {
    if (isOn) return;
    engine::SpriteRenderer* r = _spriteRenderer.get();
    // Alpha and scale start from zero, so the spot appears the same way whatever state the scene
    // left it in.
    SetAlpha(r, 0.0f);
    transform()->SetLocalScale(engine::Vector3(0.0f));
    auto seq = engine::tweens::Sequence();
    // Both tweens are inserted at time 0 and overlap: the fade is done at 0.4 s, but the sequence
    // completes with the growth at 1.0 s.
    if (r) seq.Insert(0.0f, engine::tweens::Fade(r, 1.0f, 0.4f).SetEase(engine::Ease::OutQuad));
    seq.Insert(0.0f, engine::tweens::Scale(transform(), 1.05f, 1.0f).SetEase(engine::Ease::InOutSine))
        .SetLink(gameObject())
        .OnComplete([this, callback = std::move(callback)] {
            // Set before the callback, so a callback that asks IsBubblesAppear already counts this
            // spot.
            isOn = true;
            if (callback) callback();
        });
}

void SoapBubble::FadingOutTheBubble(std::function<void()> callback) {
    // Clears tweens on the transform before the shrink is added, since two scale tweens at once
    // would compete.
    engine::tweens::Kill(transform());
    auto seq = engine::tweens::Sequence();
    if (engine::SpriteRenderer* r = _spriteRenderer.get())
        seq.Insert(0.0f, engine::tweens::Fade(r, 0.0f, 0.15f).SetEase(engine::Ease::OutQuad));
    // The shrink is the longer part, so completion comes at 0.2 s; without a renderer it still
    // runs and finishes the removal.
    seq.Insert(0.0f, engine::tweens::Scale(transform(), 0.0f, 0.2f).SetEase(engine::Ease::InBack))
        .SetLink(gameObject())
        .OnComplete([this, callback = std::move(callback)] {
            // Again set ahead of the callback, so IsBubbleRemoved is up to date inside it.
            isRemoved = true;
            if (callback) callback();
        });
}

void SoapBubble::Describe(engine::Schema<SoapBubble>& s) {
    s.Base<engine::Behaviour>();
    s.Field("isOn", &SoapBubble::isOn);
    s.Field("isRemoved", &SoapBubble::isRemoved);
    s.Field("_spriteRenderer", &SoapBubble::_spriteRenderer);
    s.Field("_boxCollider", &SoapBubble::_boxCollider);
}

// Runs on each enable. The tween fixes only the end scale of 1; the growth starts from whatever
// scale the drop has.
void CreamDrop::OnEnable() { ScaleTheCream(); }

void CreamDrop::ScaleTheCream() {
    engine::tweens::Scale(transform(), 1.0f, 0.25f).SetEase(engine::Ease::OutQuad).SetLink(gameObject());
}

void CreamDrop::Describe(engine::Schema<CreamDrop>& s) {
    s.Base<engine::Behaviour>();
    s.Field("creamDropRenderer", &CreamDrop::creamDropRenderer);
}

void WaterDropRemover::Start() {
    _dropRenderer = GetComponent<engine::SpriteRenderer>();
    _circleCollider2D = GetComponent<engine::CircleCollider2D>();
}

void WaterDropRemover::RemoverWaterDrop() {
    // Cleared before the fade, so code reading the flag stops counting this drop while it is still
    // visible.
    isActive = false;
    engine::SpriteRenderer* r = _dropRenderer.get();
    if (!r) return;
    engine::tweens::Fade(r, 0.0f, 0.35f).SetEase(engine::Ease::OutBounce).SetLink(gameObject()).OnComplete([this] {
        if (engine::CircleCollider2D* c = _circleCollider2D.get()) c->SetEnabled(false);
        gameObject()->SetActive(false);
    });
}

void WaterDropRemover::Describe(engine::Schema<WaterDropRemover>& s) {
    // The renderer and collider are not registered, because Start fetches them from the object.
    s.Base<engine::Behaviour>();
    s.Field("isActive", &WaterDropRemover::isActive);
}

}  // namespace Velmora::Trickset::MakeUpRemoval
