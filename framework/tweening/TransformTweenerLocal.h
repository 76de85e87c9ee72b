#pragma once
#include <map>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenOptions.h"
#include "framework/tweening/TweenType.h"

namespace engine {
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora {

/// Plays one tween of its own object's local position, local rotation or local scale each time
/// the object is enabled, with a counted loop and a reverse play (ResetToInitial). The three kinds
/// are behaviour objects found by TweenType in a static registry. A disable kills the tween;
/// running tweens are not killed when it is enabled again.
class TransformTweenerLocal : public engine::Behaviour {
public:
    /// One kind of tween: captures, sets and tweens one local property of a transform.
    class TweenBehavior {
    public:
        virtual ~TweenBehavior() = default;
        /// The kind this behaviour plays (its registry key).
        virtual ::TweenType TweenType() const = 0;
        /// The property's current value.
        virtual engine::Vector3 CaptureCurrentVector(engine::Transform* targetTransform) const = 0;
        /// Sets the property to targetVector and tweens it to initialVector, with the tweener's settings.
        virtual void ResetToInitial(TransformTweenerLocal& tweener, engine::Transform* targetTransform) const = 0;
        /// Sets the property to initialVector and tweens it to targetVector, with the tweener's settings.
        virtual void ResetToTarget(TransformTweenerLocal& tweener, engine::Transform* targetTransform) const = 0;
    };
    class PositionTweenBehavior;
    class RotationTweenBehavior;
    class ScaleTweenBehavior;

    ::TweenType tweenType = ::TweenType::Position;
    /// Value of the start of ResetToTarget (world units, Euler degrees or scale).
    engine::Vector3 initialVector{1, 1, 1};
    /// Value of its end.
    engine::Vector3 targetVector{1, 1, 1};
    engine::RotateMode rotateMode = engine::RotateMode::Shortest;
    /// Unset plays the tween library's default ease.
    engine::Ease easeType = engine::Ease::Unset;
    /// Seconds of one play.
    float duration = 1.0f;
    /// Seconds before the tween starts.
    float delay = 0.0f;
    /// Loop loopCount times; clear plays once whatever loopCount holds.
    bool loop = false;
    /// Loops with `loop` set (-1: for ever).
    int loopCount = -1;
    engine::LoopType loopType = engine::LoopType::Restart;
    /// Raised when the object is enabled, before the tween is made.
    engine::SceneEvent onEnable;
    /// Raised when a tween completes.
    engine::SceneEvent onComplete;
    /// Raised when the object is disabled.
    engine::SceneEvent onDisable;
    /// Its own transform, taken when enabled.
    engine::Ref<engine::Transform> worldObjectTransform;

    /// One behaviour per TweenType, made on first use.
    static inline std::map<::TweenType, std::shared_ptr<TweenBehavior>> tweenBehaviors;

    /// Plays from initialVector to targetVector.
    void ResetToTarget();
    /// Plays from targetVector back to initialVector.
    void ResetToInitial();
    /// The behaviour of tweenType; null after the error "No tween behavior registered for {0}.".
    TweenBehavior* GetTweenBehavior();
    /// Gives `tween` the delay, ease, loops, completion event and link of this component.
    engine::TweenHandle ApplyTweenSettings(engine::TweenHandle tween);
    /// A registry with one instance of every behaviour class, keyed by its TweenType (a later
    /// class with the same key replaces an earlier one).
    static std::map<::TweenType, std::shared_ptr<TweenBehavior>> CreateTweenBehaviors();

    static void Describe(engine::Schema<TransformTweenerLocal>& s);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Transform* TargetTransform() const;
};

}  // namespace Velmora
