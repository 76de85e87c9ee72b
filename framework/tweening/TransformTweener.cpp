/*
 * Restarts a tween of the object's own transform on every enable and kills it on disable. Position
 * is handled here in world space, while rotation and scale go through TurnOrScale, which
 * RectTweener uses as well.
 */
#include "framework/tweening/TransformTweener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"
#include "framework/tweening/TweenerSteps.h"

void TransformTweener::OnEnable() {
    engine::Transform* t = transform();
    worldObjectTransform = t;
    // Comes before onEnable is raised, so a tween that a listener starts on this transform is not
    // killed here.
    engine::tweens::Kill(t);
    onEnable.Invoke();
    engine::TweenHandle tween;
    if (tweenType == TweenType::Position) {
        // Move is given only the end value, so the object has to stand at initialVector before the
        // tween is made.
        t->SetPosition(initialVector);
        tween = engine::tweens::Move(t, targetVector, duration);
    } else {
        tween = tweening::TurnOrScale(t, tweenType, initialVector, targetVector, duration, rotateMode);
    }
    if (!tween.IsActive()) return;
    tweening::ApplyTweenerSettings(tween, this);
}

void TransformTweener::OnDisable() {
    // Uses the reference taken by OnEnable; when it is null there is nothing to kill, and
    // onDisable is still raised.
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
    // OnEnable replaces whatever scene data puts here with the object's own transform.
    s.Field("worldObjectTransform", &TransformTweener::worldObjectTransform);
}
