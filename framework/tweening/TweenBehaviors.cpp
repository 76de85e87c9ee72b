/*
 * Each kind of tween follows one pattern: write the start value to the transform, create a tween
 * to the other end, and pass the handle to the tweener's ApplyTweenSettings. The classes keep no
 * state; vectors, duration and rotate mode are read from the tweener on each call, so one instance
 * can serve many tweeners. ResetToInitial and ResetToTarget differ only in which vector is the
 * start and which is the end.
 */
#include "framework/tweening/TweenBehaviors.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Velmora {

using engine::Transform;
using engine::Vector3;
using Local = TransformTweenerLocal;

Vector3 Local::PositionTweenBehavior::CaptureCurrentVector(Transform* t) const { return t->localPosition(); }

void Local::PositionTweenBehavior::ResetToInitial(Local& tweener, Transform* t) const {
    // The start is written first because LocalMove is given only an end value. With initialVector
    // x = 0 and targetVector x = 2, the object jumps to 2 and then moves back to 0.
    t->SetLocalPosition(tweener.targetVector);
    tweener.ApplyTweenSettings(engine::tweens::LocalMove(t, tweener.initialVector, tweener.duration));
}

void Local::PositionTweenBehavior::ResetToTarget(Local& tweener, Transform* t) const {
    t->SetLocalPosition(tweener.initialVector);
    tweener.ApplyTweenSettings(engine::tweens::LocalMove(t, tweener.targetVector, tweener.duration));
}

Vector3 Local::RotationTweenBehavior::CaptureCurrentVector(Transform* t) const { return t->localEulerAngles(); }

void Local::RotationTweenBehavior::ResetToInitial(Local& tweener, Transform* t) const {
    t->SetLocalEulerAngles(tweener.targetVector);
    // Only the rotation kind reads rotateMode; the setting has no effect on position or scale.
    tweener.ApplyTweenSettings(
        engine::tweens::LocalRotate(t, tweener.initialVector, tweener.duration, tweener.rotateMode));
}

void Local::RotationTweenBehavior::ResetToTarget(Local& tweener, Transform* t) const {
    t->SetLocalEulerAngles(tweener.initialVector);
    tweener.ApplyTweenSettings(
        engine::tweens::LocalRotate(t, tweener.targetVector, tweener.duration, tweener.rotateMode));
}

Vector3 Local::ScaleTweenBehavior::CaptureCurrentVector(Transform* t) const { return t->localScale(); }

void Local::ScaleTweenBehavior::ResetToInitial(Local& tweener, Transform* t) const {
    t->SetLocalScale(tweener.targetVector);
    tweener.ApplyTweenSettings(engine::tweens::Scale(t, tweener.initialVector, tweener.duration));
}

void Local::ScaleTweenBehavior::ResetToTarget(Local& tweener, Transform* t) const {
    t->SetLocalScale(tweener.initialVector);
    tweener.ApplyTweenSettings(engine::tweens::Scale(t, tweener.targetVector, tweener.duration));
}

}  // namespace Velmora
