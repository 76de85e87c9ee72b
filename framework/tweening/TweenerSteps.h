#pragma once
// What TransformTweener and RectTweener do alike once each has started its tween.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenOptions.h"
#include "framework/tweening/TweenType.h"

namespace engine { class Transform; }

namespace tweening {

/// Sets the start value and tweens a transform's local rotation (degrees) or local scale to
/// `target` over `duration` seconds; an empty handle for any other type.
engine::TweenHandle TurnOrScale(engine::Transform* t, TweenType type, engine::Vector3 initial,
                                engine::Vector3 target, float duration, engine::RotateMode rotateMode);

/// The settings every tweener gives its tween: `delay`, `easeType`, endless loops of `loopType`
/// when `loop`, a link to the owner's object, and the owner's `onComplete` raised when it ends.
template <typename Tweener>
void ApplyTweenerSettings(engine::TweenHandle& tween, Tweener* owner) {
    engine::Ref<Tweener> self(owner);
    tween.SetDelay(owner->delay)
        .SetEase(owner->easeType)
        .SetLoops(owner->loop ? -1 : 0, owner->loopType)
        .SetLink(owner->gameObject())
        .OnComplete([self] {
            if (self) self->onComplete.Invoke();
        });
}

}  // namespace tweening
