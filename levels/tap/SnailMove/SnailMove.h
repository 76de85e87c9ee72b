#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::SnailMove {

/// One racer of the snail race: waits for the first tap, then crawls toward its finish point,
/// wobbling. The opponent speeds up by itself every `incrementInterval` seconds; the player's
/// snail only by taps, and only while it is slow. The player's arrival wins the level; the
/// opponent's loses the race and reloads the scene.
class MoveWithTapSpeed : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> targetPoint;
    /// Units per second.
    float moveSpeed = 2.0f;
    /// Speed added per step-up.
    float speedIncrement = 0.5f;
    /// The player's snail (its arrival wins).
    bool isWin = false;
    /// The race has started for this racer.
    bool loopMovement = false;
    /// The part that wobbles.
    engine::Ref<engine::Transform> targetTransform;
    /// Degrees.
    float rotationOffset = -10.0f;
    /// Seconds per wobble swing.
    float duration = 1.0f;
    engine::TweenHandle rotationSequence;
    engine::LayerMask componentsLayer;
    /// Seconds between the opponent's speed steps.
    float incrementInterval = 2.0f;
    /// Seconds gathered toward the next step.
    float timer = 0.0f;

    /// (Re)starts the wobble.
    void StartRotationSequence();
    /// Kills the wobble, if any, and forgets it.
    void StopRotationSequence();
    /// The tap boost: the player's snail gains speedIncrement while its speed is at most 1.
    void IncreaseSpeed();

    static void Describe(engine::Schema<MoveWithTapSpeed>& s);

protected:
    void Update() override;

private:
    void Arrived();
    /// The pending reload after a lost race (once per attempt).
    engine::TweenHandle reload_;
    bool won_ = false;
};

/// The start label and the progress bar of the race.
class SnailMoveManager : public engine::Behaviour {
public:
    /// The player's snail.
    engine::Ref<engine::Transform> movingObject;
    /// Its finish point.
    engine::Ref<engine::Transform> targetObject;
    engine::Ref<engine::GameObject> tapToStart;
    /// Scale 0 until the race starts.
    engine::Ref<engine::GameObject> barObject;
    /// A filled image.
    engine::Ref<engine::Image> fillImage;
    /// World units: the bar reads full at this distance.
    float minDistance = 0.1f;
    /// World units: the bar reads empty at this distance (the start's, taken at start).
    float maxDistance = 0.0f;
    engine::TweenHandle scaleTween;
    engine::Ref<engine::Canvas> workingCanvas;
    engine::LayerMask componentsLayer;

    /// Sets the bar from the snail's distance to its finish.
    void UpdateFillAmount();

    static void Describe(engine::Schema<SnailMoveManager>& s);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Velmora::Trickset::SnailMove
