#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "levels/rub/templates/moveobject/MovePlan.h"

namespace engine {
class Camera;
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::CatHairBrush {

/// The cat brushing level: the brush, pressed, follows the finger and wobbles with the strokes;
/// each hair (hairCollider) fades while brushed, and the ninth one gone fades the rest and
/// completes the level.
class CatHairHandler : public engine::Behaviour, public MoveObject::MovePlan {
public:
    bool isDragging = false;
    /// The brush, once pressed.
    engine::Ref<engine::GameObject> selection;
    /// Pointer screen position of the previous frame, pixels.
    engine::Vector3 lastPosition{0.0f};
    /// The brush's local position at the press.
    engine::Vector3 lastBrushPosition{0.0f};
    /// The brush's Euler angles at the press, degrees.
    engine::Vector3 originalRotation{0.0f};
    /// The brush's world position of the previous frame.
    engine::Vector3 spoonLastPosition{0.0f};
    /// Layers the press can pick (the brush's).
    engine::LayerMask componentsLayer;
    /// The part of the brush that wobbles during strokes.
    engine::Ref<engine::GameObject> hairBrush;
    /// Pixels of pointer movement per frame that start a wobble.
    float swipeThreshold = 25.0f;
    /// A hair is being brushed.
    static inline bool isBrushMoving = false;
    /// The pointer went down on the level.
    static inline bool isTouched = false;
    /// Hairs gone.
    static inline int CatCounter = 0;
    engine::TweenHandle leftMovement;
    engine::TweenHandle rightMovement;
    /// Seconds of the closing fade and of the completion delay.
    float completionHairFadeDuration = 0.35f;
    bool isCompleting = false;

    static void Describe(engine::Schema<CatHairHandler>& s);
    /// The shared flags and count back to their start.
    static void ResetShared();

    void MoveObject();
    /// Starts the brush head's wobble for a swipe of `d` screen pixels this frame.
    void RotateObject(engine::Vector2 d);
    /// A hair went: a pulse, and from the ninth on the closing fade and the completion, once.
    void LevelComplete();

    // The family solver's plan: the brush carried over every hair still on the cat.
    std::optional<MoveObject::Move> NextMove() const override;
    bool Completed() const override { return isCompleting; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void KillWobbles();
    void FadeRemainingHairs();
};

}  // namespace Velmora::Trickset::CatHairBrush
