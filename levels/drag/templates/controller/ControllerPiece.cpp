/*
 * Starts the piece tweens under one shared tag, so KillMotion can end them by transform and tag
 * while untagged tweens on the same transform run on. The starters that take a piece return an
 * empty handle when it is null. The overlay flash stays outside the tag and is managed through its
 * renderer.
 */
#include "levels/drag/templates/controller/ControllerPiece.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace Velmora::Trickset::Controller {

engine::TweenHandle Motion(engine::TweenHandle tween) {
    tween.SetId(kMotionTween);
    return tween;
}

void KillMotion(engine::Transform* piece) {
    if (piece) engine::tweens::Kill(piece, kMotionTween);
}

engine::TweenHandle MoveTo(engine::Transform* piece, engine::Vector3 to, float seconds, engine::Ease ease) {
    if (!piece) return {};
    return Motion(engine::tweens::Move(piece, to, seconds).SetEase(ease));
}

engine::TweenHandle ShakeThen(engine::Transform* piece, const ShakeRow& row, std::function<void()> then) {
    if (!piece) return {};
    engine::TweenHandle shake =
        Motion(engine::tweens::ShakePosition(piece, row.seconds, row.strength, row.vibrato, row.randomness, false, true));
    // An empty function is not registered, so the shake then simply ends.
    if (then) shake.OnComplete(std::move(then));
    return shake;
}

engine::TweenHandle PlaceBounce(engine::Transform* piece) {
    if (!piece) return {};
    return Motion(engine::tweens::PunchScale(piece, engine::Vector3(0.15f, 0.15f, 0.0f), 0.4f, 8, 0.5f));
}

void SetAlpha(engine::SpriteRenderer* renderer, float alpha) {
    if (renderer) renderer->color.a = alpha;
}

void Flash(engine::SpriteRenderer* overlay, const FlashRow& row) {
    if (!overlay) return;
    // Ends an earlier flash, which has the overlay as its target, so two do not fight over the
    // alpha. It must come before the new sequence is built. With the default row a flash lasts 0.1
    // + 0.25 = 0.35 s.
    engine::tweens::Kill(overlay);
    engine::tweens::Sequence()
        .Append(engine::tweens::Fade(overlay, row.peak, row.inSeconds))
        .Append(engine::tweens::Fade(overlay, 0.0f, row.outSeconds))
        .SetTarget(overlay)
        .SetLink(overlay->gameObject());
}

}  // namespace Velmora::Trickset::Controller
