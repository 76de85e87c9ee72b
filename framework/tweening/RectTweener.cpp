/*
 * Plays one tween on an interface element each time its object is enabled. OnEnable clears
 * leftover tweens, sets the start value, makes the tween for the chosen type and hands it to
 * ApplyTweenerSettings together with this component. rectTransform links the two ends: OnEnable
 * fills it and OnDisable uses it to find what to kill.
 */
#include "framework/tweening/RectTweener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "framework/tweening/TweenerSteps.h"

// rect must not be null; both callers test it first.
void RectTweener::KillTweens(engine::RectTransform* rect) {
    // The anchored-position tween targets the rect transform, rotation and scale its transform.
    engine::tweens::Kill(rect);
    engine::tweens::Kill(rect->transform());
}

void RectTweener::OnEnable() {
    engine::RectTransform* rect = GetComponent<engine::RectTransform>();
    rectTransform = rect;
    // Killed before the start value is set, or a leftover tween could go on writing over it.
    if (rect) KillTweens(rect);
    // Raised even when the object has no RectTransform, as the error return comes later.
    onEnable.Invoke();
    if (!rect) {
        engine::LogError("RectTweener on '{}': the object has no RectTransform; nothing is tweened", name());
        return;
    }
    engine::Transform* t = rect->transform();
    engine::TweenHandle tween;
    if (tweenType == TweenType::Position) {
        rect->SetAnchoredPosition(engine::Vector2(initialVector));
        tween = engine::tweens::AnchorPos(rect, engine::Vector2(targetVector), duration);
    } else {
        tween = tweening::TurnOrScale(t, tweenType, initialVector, targetVector, duration, rotateMode);
    }
    if (!tween.IsActive()) return;
    tweening::ApplyTweenerSettings(tween, this);
}

void RectTweener::OnDisable() {
    // Null when OnEnable found no RectTransform; the kill is then skipped, but onDisable is still
    // raised.
    if (engine::RectTransform* rect = rectTransform.get()) KillTweens(rect);
    onDisable.Invoke();
}

void RectTweener::Describe(engine::Schema<RectTweener>& s) {
    s.Base<engine::Behaviour>();
    s.Field("tweenType", &RectTweener::tweenType);
    // OnEnable overwrites this field, so a value from scene data does not decide which element is
    // tweened.
    s.Field("rectTransform", &RectTweener::rectTransform);
    s.Field("initialVector", &RectTweener::initialVector);
    s.Field("targetVector", &RectTweener::targetVector);
    s.Field("rotateMode", &RectTweener::rotateMode);
    s.Field("easeType", &RectTweener::easeType);
    s.Field("duration", &RectTweener::duration);
    s.Field("delay", &RectTweener::delay);
    s.Field("loop", &RectTweener::loop);
    s.Field("loopType", &RectTweener::loopType);
    s.Field("onEnable", &RectTweener::onEnable);
    s.Field("onComplete", &RectTweener::onComplete);
    s.Field("onDisable", &RectTweener::onDisable);
}
