/*
 * Moves a leaf through its life with tweens: it grows in, follows the pointer, then either goes
 * back or is used up by a rejection, a correct drop or a cover placement. Initialize has to run
 * first, because dragging, returning and rejecting work from the camera and start pose it stores.
 * isConsumed is a one-way latch: once it is set, dragging and returning do nothing. Methods that
 * start a motion on the transform first kill the tweens already there, so two never pull on it at
 * once.
 */
#include "levels/drag/FrogRain/FrogRainLeaf.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "levels/drag/FrogRain/FrogRainLevelController.h"
#include "levels/drag/templates/controller/ControllerPiece.h"

namespace Velmora::Trickset::FrogRain {

namespace {
constexpr float kGrowFrom = 0.93f;
constexpr float kGrowSeconds = 0.35f;
constexpr float kReturnSeconds = 0.25f;
constexpr float kCopyFadeSeconds = 0.3f;
// Factor on startScale, not on the enlarged size of a held leaf.
constexpr float kRejectShrink = 0.75f;
constexpr float kCopyGoneAfter = 0.4f;   // seconds, unscaled
constexpr float kCopyFadeOut = 0.4f;
constexpr float kCorrectFade = 0.3f;
constexpr float kCoverSeconds = 0.3f;
}  // namespace

void FrogRainLeaf::Initialize(FrogRainLevelController* owner, engine::Camera* camera) {
    controller = owner;
    gameplayCamera = camera;
    engine::Transform* t = transform();
    // The pose is read before the scale is touched below; read afterwards, startScale would be
    // 0.93 of the real size and each return would leave the leaf small.
    startPosition = t->position();
    startScale = t->localScale();
    startRotation = t->rotation();
    Controller::SetAlpha(handCopyRenderer.get(), 0.0f);
    engine::tweens::Kill(t);
    t->SetLocalScale(startScale * kGrowFrom);
    engine::tweens::Scale(t, startScale, kGrowSeconds).SetEase(engine::Ease::OutBack);
}

void FrogRainLeaf::DragToScreenPoint(engine::Vector2 screen) {
    if (isConsumed || !gameplayCamera) return;
    const engine::Vector3 p = gameplayCamera->ScreenToWorldPoint(engine::Vector3(screen, dragDepth));
    // pickOffset keeps the grabbed spot under the pointer instead of snapping the leaf's centre to
    // it. z comes from the start pose, so dragging never changes the leaf's depth.
    transform()->SetPosition(engine::Vector3(p.x + pickOffset.x, p.y + pickOffset.y, startPosition.z));
}

void FrogRainLeaf::ReturnToStart() {
    if (isConsumed) return;
    engine::Transform* t = transform();
    engine::tweens::Kill(t);
    engine::tweens::Move(t, startPosition, kReturnSeconds).SetEase(engine::Ease::OutQuad);
    engine::tweens::RotateQuaternion(t, startRotation, kReturnSeconds).SetEase(engine::Ease::OutQuad);
    engine::tweens::Scale(t, startScale, kReturnSeconds).SetEase(engine::Ease::OutQuad);
}

void FrogRainLeaf::ShowHandCopy() {
    engine::SpriteRenderer* copy = handCopyRenderer.get();
    if (!copy) return;
    copy->gameObject()->SetActive(true);
    Controller::SetAlpha(copy, 0.0f);
    engine::tweens::Fade(copy, 1.0f, kCopyFadeSeconds);
}

// Has no isConsumed test of its own, so the caller must pass only a leaf still in play. The shrink
// and fade run side by side; a leaf without a sprite just shrinks.
void FrogRainLeaf::RejectAndVanish(float seconds) {
    isConsumed = true;
    engine::Transform* t = transform();
    engine::tweens::Kill(t);
    engine::SpriteRenderer* own = GetComponent<engine::SpriteRenderer>();
    engine::SequenceHandle s = engine::tweens::Sequence();
    s.Append(engine::tweens::Scale(t, startScale * kRejectShrink, seconds).SetEase(engine::Ease::InQuad));
    if (own) s.Join(engine::tweens::Fade(own, 0.0f, seconds));
    const engine::Ref<FrogRainLeaf> self(this);
    const engine::Ref<engine::SpriteRenderer> copy(handCopyRenderer);
    // With 0.25 s for `seconds`, the leaf is deactivated at 0.25 s, its hand copy starts fading at
    // 0.65 s and is deactivated at 1.05 s. Both references are tested again in the callbacks,
    // which run long after this method has returned.
    s.OnComplete([self, copy] {
        if (self) self->gameObject()->SetActive(false);
        if (!copy) return;
        engine::tweens::DelayedCall(kCopyGoneAfter, [copy] {
            if (!copy) return;
            engine::tweens::Fade(copy.get(), 0.0f, kCopyFadeOut).OnComplete([copy] {
                if (copy) copy->gameObject()->SetActive(false);
            });
        }).SetTarget(copy.get()).SetLink(copy->gameObject());
    });
    // Gives the whole sequence the transform as target, the same key OnDisable kills by.
    s.SetTarget(t);
}

void FrogRainLeaf::ConsumeAsCorrect() {
    if (isConsumed) return;
    isConsumed = true;
    engine::tweens::Kill(transform());
    if (engine::SpriteRenderer* own = GetComponent<engine::SpriteRenderer>())
        engine::tweens::Fade(own, 0.0f, kCorrectFade);
    const engine::Ref<FrogRainLeaf> self(this);
    // The switch-off has its own timer rather than hanging on the fade, so a leaf without a sprite
    // goes away too.
    engine::tweens::DelayedCall(kCorrectFade, [self] {
        if (self) self->gameObject()->SetActive(false);
    }).SetTarget(this).SetLink(gameObject());
}

void FrogRainLeaf::PlaceAsCover(engine::Transform* coverPoint) {
    if (isConsumed || !coverPoint) return;
    isConsumed = true;
    engine::Transform* t = transform();
    engine::tweens::Kill(t);
    engine::tweens::Move(t, coverPoint->position(), kCoverSeconds).SetEase(engine::Ease::OutBack);
    engine::tweens::RotateQuaternion(t, coverPoint->rotation(), kCoverSeconds).SetEase(engine::Ease::OutQuad);
    // The local scale is copied as it stands, so the leaf matches the cover point's size only
    // where both parents have the same scale.
    engine::tweens::Scale(t, coverPoint->localScale(), kCoverSeconds).SetEase(engine::Ease::OutBack);
}

void FrogRainLeaf::OnDisable() { engine::tweens::Kill(transform()); }

void FrogRainLeaf::Describe(engine::Schema<FrogRainLeaf>& s) {
    s.Base<engine::Behaviour>();
    s.Field("isCorrectLeaf", &FrogRainLeaf::isCorrectLeaf);
    s.Field("dragDepth", &FrogRainLeaf::dragDepth);
    s.Field("handCopyRenderer", &FrogRainLeaf::handCopyRenderer);
    s.Field("controller", &FrogRainLeaf::controller);
    s.Field("gameplayCamera", &FrogRainLeaf::gameplayCamera);
    s.Field("startPosition", &FrogRainLeaf::startPosition);
    s.Field("startScale", &FrogRainLeaf::startScale);
    s.Field("startRotation", &FrogRainLeaf::startRotation);
    s.Field("pickOffset", &FrogRainLeaf::pickOffset);
    s.Field("isConsumed", &FrogRainLeaf::isConsumed);
    s.Method("PlaceAsCover", &FrogRainLeaf::PlaceAsCover);
}

}  // namespace Velmora::Trickset::FrogRain
