#include "framework/tweening/TransformTweener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"

void TransformTweener::OnEnable() {
    engine::Transform* t = transform();
    worldObjectTransform = t;
    engine::tweens::Kill(t);
    onEnable.Invoke();
    engine::TweenHandle tween;
    switch (tweenType) {
        case TweenType::Position:
            t->SetPosition(initialVector);
            tween = engine::tweens::Move(t, targetVector, duration);
            break;
        case TweenType::Rotation:
            t->SetLocalEulerAngles(initialVector);
            tween = engine::tweens::LocalRotate(t, targetVector, duration, rotateMode);
            break;
        case TweenType::Scale:
            t->SetLocalScale(initialVector);
            tween = engine::tweens::Scale(t, targetVector, duration);
            break;
        default: return;
    }
    engine::Ref<TransformTweener> self(this);
    tween.SetDelay(delay)
        .SetEase(easeType)
        .SetLoops(loop ? -1 : 0, loopType)
        .SetLink(gameObject())
        .OnComplete([self] {
            if (self) self->onComplete.Invoke();
        });
}

void TransformTweener::OnDisable() {
    if (engine::Transform* t = worldObjectTransform.get()) engine::tweens::Kill(t);
    onDisable.Invoke();
}

void TransformTweener::Describe(engine::Schema<TransformTweener>& s) {
    s.Base<engine::Behaviour>();
    s.Field("tweenType", &TransformTweener::tweenType);
    s.Field("initialVector", &TransformTweener::initialVector);
    s.Field("targetVector", &TransformTweener::targetVector);
    s.Field("rotateMode", &TransformTweener::rotateMode);
    s.Field("easeType", &TransformTweener::easeType);
    s.Field("duration", &TransformTweener::duration);
    s.Field("delay", &TransformTweener::delay);
    s.Field("loop", &TransformTweener::loop);
    s.Field("loopType", &TransformTweener::loopType);
    s.Field("onEnable", &TransformTweener::onEnable);
    s.Field("onComplete", &TransformTweener::onComplete);
    s.Field("onDisable", &TransformTweener::onDisable);
    s.Field("worldObjectTransform", &TransformTweener::worldObjectTransform);
}
