/*
 * Holds one carton's tape strip at its untaped pose and slides the carton out of view when it is
 * sealed. Enabling the box resets the strip, the roller then grows it from outside through
 * maskObject and the box's y limits, and MoveOut ends the box's part by switching it off.
 * Disabling kills the slide.
 */
#include "levels/rub/TapeOnCartonBoxes/Box.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"

namespace Velmora::Trickset::TapeOnCartonBoxes {

namespace {
constexpr float kOutX = -10.0f;  // world x the sealed box leaves to
constexpr float kOutSeconds = 0.5f;
}  // namespace

void Box::Describe(engine::Schema<Box>& s) {
    s.Base<engine::Behaviour>();
    s.Field("maskObject", &Box::maskObject);
    s.Field("startPosY", &Box::startPosY);
    s.Field("endPosY", &Box::endPosY);
    s.Field("endScaleY", &Box::endScaleY);
    s.Field("startScaleY", &Box::startScaleY);
}

void Box::OnEnable() { ResetMask(); }

void Box::OnDisable() { _moveTween.Kill(); }

void Box::ResetMask() {
    if (!maskObject) {
        engine::LogWarning("Box: maskObject not assigned on '{}'!", gameObject()->name);
        return;
    }
    engine::Transform* strip = maskObject->transform();
    engine::Vector3 scale = strip->localScale();
    // Only y changes; x and z keep the values the strip already has.
    scale.y = startScaleY;
    strip->SetLocalScale(scale);
    engine::Vector3 at = strip->localPosition();
    at.y = startPosY;
    strip->SetLocalPosition(at);
}

void Box::MoveOut(std::function<void()> callback) {
    _moveTween.Kill();
    const engine::Ref<Box> self(this);
    _moveTween = engine::tweens::MoveX(transform(), kOutX, kOutSeconds)
                     .SetEase(engine::Ease::InBack)
                     .SetLink(gameObject())
                     .OnComplete([self, callback = std::move(callback)] {
                         // The box goes inactive before the callback runs, and the callback does
                         // not depend on the box still existing.
                         if (self) self->gameObject()->SetActive(false);
                         if (callback) callback();
                     });
}

}  // namespace Velmora::Trickset::TapeOnCartonBoxes
