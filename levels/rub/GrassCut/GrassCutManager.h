#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "levels/rub/templates/moveobject/MovePlan.h"

namespace engine {
class Camera;
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::GrassCut {

/// Blades cut before the rest of the lawn goes at once.
inline constexpr int kBladesToCut = 100;

/// The lawn mower level: the mower, pressed, follows the finger with some lag, turns to face the
/// swipe and buzzes while it moves; GrassCollision fades the blades it touches.
class GrassCutManager : public engine::Behaviour, public MoveObject::MovePlan {
public:
    bool isDragging = false;
    /// The mower, once pressed.
    engine::Ref<engine::GameObject> selection;
    /// Pointer screen position of the previous frame, pixels.
    engine::Vector3 lastMousePosition{0.0f};
    /// Pixels per frame that still count as resting.
    float stationaryThreshold = 0.07f;
    /// Seconds the finger has rested.
    float stationaryTime = 0.0f;
    /// Seconds of rest before the buzz stops.
    float stationaryDuration = 1.0f;
    /// Layers the press can pick (the mower's).
    engine::LayerMask componentsLayer;
    engine::Ref<engine::Camera> stepCamera;
    /// Pixels of pointer movement per frame that count as a swipe.
    float swipeThreshold = 10.0f;
    /// Follow rate, per second: 2.5 while a blade is touched, 3 otherwise.
    float moveSpeed = 3.0f;
    /// Turn rate, per second; also the decay rate of the swipe direction.
    float rotationSpeed = 5.0f;
    /// Seconds of smoothing of the swipe direction.
    float smoothTime = 0.1f;
    /// Clippings shown while the mower is on the grass.
    engine::Ref<engine::GameObject> grassPart;
    /// Cut-lawn picture, stretched at the end.
    engine::Ref<engine::GameObject> grassBg;
    /// The mower is held and may cut.
    bool isCollidedWithGrass = false;
    int grassCounter = 0;
    engine::Vector2 currentSwipeDirection{0.0f};
    engine::Vector2 smoothSwipeDirection{0.0f};
    engine::Vector2 swipeVelocity{0.0f};

    static void Describe(engine::Schema<GrassCutManager>& s);

    void MoveObject();
    /// Turns the mower toward a swipe of `d` screen pixels this frame.
    void RotateObject(engine::Vector2 d);

    // The family solver's plan: the mower carried along every other row of the blades still up.
    std::optional<MoveObject::Move> NextMove() const override;
    bool Completed() const override { return grassCounter >= kBladesToCut; }

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Velmora::Trickset::GrassCut
