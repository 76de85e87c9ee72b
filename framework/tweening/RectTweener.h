#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenOptions.h"
#include "framework/tweening/TweenType.h"

namespace engine {
class RectTransform;
template <typename T> class Schema;
}  // namespace engine

/// TransformTweener for an interface element: Position plays its anchored position (x and y of
/// the vectors, canvas units); Rotation and Scale play its transform's local rotation and scale.
class RectTweener : public engine::Behaviour {
public:
    TweenType tweenType = TweenType::Position;
    /// The element's rectangle transform, taken when enabled.
    engine::Ref<engine::RectTransform> rectTransform;
    /// Value set before the tween starts (canvas units, Euler degrees or scale).
    engine::Vector3 initialVector{1, 1, 1};
    /// Value tweened to.
    engine::Vector3 targetVector{1, 1, 1};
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

    static void Describe(engine::Schema<RectTweener>& s);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void KillTweens(engine::RectTransform* rect);
};
