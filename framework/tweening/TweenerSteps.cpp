/*
 * Starts the rotation and scale tweens that need nothing beyond a plain transform. The start value
 * is set before the tween is made, and delay, ease and loops are left for ApplyTweenerSettings.
 */
#include "framework/tweening/TweenerSteps.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace tweening {

engine::TweenHandle TurnOrScale(engine::Transform* t, TweenType type, engine::Vector3 initial,
                                engine::Vector3 target, float duration, engine::RotateMode rotateMode) {
    switch (type) {
        case TweenType::Rotation:
            t->SetLocalEulerAngles(initial);
            return engine::tweens::LocalRotate(t, target, duration, rotateMode);
        case TweenType::Scale:
            t->SetLocalScale(initial);
            return engine::tweens::Scale(t, target, duration);
        // Position ends up here too: the transform stays untouched and no tween is made.
        default: return {};
    }
}

}  // namespace tweening
