#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenOptions.h"
#include "framework/tweening/TweenType.h"

namespace engine {
class Transform;
template <typename T> class Schema;
}  // namespace engine

/// Plays one tween of its own object each time the object is enabled: the world position, the
/// local rotation or the local scale from initialVector to targetVector. Leftover tweens on the
/// transform are killed first; a disable kills the tween.
class TransformTweener : public engine::Behaviour {
public:
    TweenType tweenType = TweenType::Position;
    /// Value set before the tween starts (world units, Euler degrees or scale).
    engine::Vector3 initialVector{1, 1, 1};
    /// Value tweened to.
    engine::Vector3 targetVector{1, 1, 1};
    /// How a rotation is interpolated.
    engine::RotateMode rotateMode = engine::RotateMode::Shortest;
    /// Unset plays the tween library's default ease.
    engine::Ease easeType = engine::Ease::Unset;
    /// Seconds of one play.
    float duration = 1.0f;
    /// Seconds before the tween starts.
    float delay = 0.0f;
    /// Loop for ever (never completes).
    bool loop = false;
    engine::LoopType loopType = engine::LoopType::Restart;
    /// Raised when the object is enabled, before the tween is made.
    engine::SceneEvent onEnable;
    /// Raised when the tween completes.
    engine::SceneEvent onComplete;
    /// Raised when the object is disabled.
    engine::SceneEvent onDisable;
    /// Its own transform, taken when enabled.
    engine::Ref<engine::Transform> worldObjectTransform;

    static void Describe(engine::Schema<TransformTweener>& s);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
