/*
 * Tweens an object through behaviour objects, one for each registered TweenType. OnEnable takes
 * the object's transform, raises onEnable and calls ResetToTarget, which looks up the behaviour
 * for tweenType and passes it this component and the transform. ApplyTweenSettings puts the
 * component's delay, ease, loops and completion event on a tween. OnDisable kills the tweens on
 * the transform.
 */
#include "framework/tweening/TransformTweenerLocal.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"
#include "framework/tweening/TweenBehaviors.h"

namespace Velmora {

// Each behaviour supplies its own key through TweenType(), so a new one only has to join the list.
// If two gave the same type, the later one would replace the earlier.
std::map<::TweenType, std::shared_ptr<TransformTweenerLocal::TweenBehavior>>
TransformTweenerLocal::CreateTweenBehaviors() {
    const std::vector<std::shared_ptr<TweenBehavior>> all = {std::make_shared<PositionTweenBehavior>(),
                                                             std::make_shared<RotationTweenBehavior>(),
                                                             std::make_shared<ScaleTweenBehavior>()};
    std::map<::TweenType, std::shared_ptr<TweenBehavior>> registry;
    for (const auto& behavior : all) registry[behavior->TweenType()] = behavior;
    return registry;
}

// Fills the map on first use. The map shares ownership of the behaviour, so callers must not
// delete the returned pointer. For a type with no entry it logs an error and returns null, and
// both Reset methods then do nothing.
TransformTweenerLocal::TweenBehavior* TransformTweenerLocal::GetTweenBehavior() {
    if (tweenBehaviors.empty()) tweenBehaviors = CreateTweenBehaviors();
    auto it = tweenBehaviors.find(tweenType);
    if (it == tweenBehaviors.end() || !it->second) {
        engine::LogError("No tween behavior registered for {0}.", TweenTypeName(tweenType));
        return nullptr;
    }
    return it->second.get();
}

// Falls back to the component's own transform, so a Reset method also has a target when
// worldObjectTransform is not set, as it may be before the first enable.
engine::Transform* TransformTweenerLocal::TargetTransform() const {
    engine::Transform* t = worldObjectTransform.get();
    return t ? t : transform();
}

void TransformTweenerLocal::ResetToTarget() {
    if (TweenBehavior* behavior = GetTweenBehavior()) behavior->ResetToTarget(*this, TargetTransform());
}

void TransformTweenerLocal::ResetToInitial() {
    if (TweenBehavior* behavior = GetTweenBehavior()) behavior->ResetToInitial(*this, TargetTransform());
}

engine::TweenHandle TransformTweenerLocal::ApplyTweenSettings(engine::TweenHandle tween) {
    engine::Ref<TransformTweenerLocal> self(this);
    // loopCount matters only while loop is on: with loop off and loopCount 3, SetLoops gets 0.
    tween.SetDelay(delay)
        .SetEase(easeType)
        .SetLoops(loop ? loopCount : 0, loopType)
        .SetLink(gameObject())
        .OnComplete([self] {
            // The callback holds a Ref and tests it, because it may run when the component is
            // already gone.
            if (self) self->onComplete.Invoke();
        });
    return tween;
}

void TransformTweenerLocal::OnEnable() {
    worldObjectTransform = transform();
    // Raised before the behaviour is looked up, so a listener can still change tweenType for this
    // play.
    onEnable.Invoke();
    ResetToTarget();
}

void TransformTweenerLocal::OnDisable() {
    if (engine::Transform* t = worldObjectTransform.get()) engine::tweens::Kill(t);
    onDisable.Invoke();
}

void TransformTweenerLocal::Describe(engine::Schema<TransformTweenerLocal>& s) {
    s.Base<engine::Behaviour>();
    s.Field("tweenType", &TransformTweenerLocal::tweenType);
    s.Field("initialVector", &TransformTweenerLocal::initialVector);
    s.Field("targetVector", &TransformTweenerLocal::targetVector);
    s.Field("rotateMode", &TransformTweenerLocal::rotateMode);
    s.Field("easeType", &TransformTweenerLocal::easeType);
    s.Field("duration", &TransformTweenerLocal::duration);
    s.Field("delay", &TransformTweenerLocal::delay);
    s.Field("loop", &TransformTweenerLocal::loop);
    s.Field("loopCount", &TransformTweenerLocal::loopCount);
    s.Field("loopType", &TransformTweenerLocal::loopType);
    s.Field("onEnable", &TransformTweenerLocal::onEnable);
    s.Field("onComplete", &TransformTweenerLocal::onComplete);
    s.Field("onDisable", &TransformTweenerLocal::onDisable);
    s.Field("worldObjectTransform", &TransformTweenerLocal::worldObjectTransform);
    // Registered by name along with the fields, so that scene data can refer to both resets.
    s.Method("ResetToTarget", &TransformTweenerLocal::ResetToTarget);
    s.Method("ResetToInitial", &TransformTweenerLocal::ResetToInitial);
}

}  // namespace Velmora
