#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragKit.h"

namespace engine {
class Animator;
class Camera;
class Canvas;
class GameObject;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::CatFlying {

/// A cat hangs from balloons and drifts up into the sky, seen through the level's own camera. Each
/// tapped balloon pops; from the second pop the cat sinks, bobbing back up near the ground while
/// fewer than seven are gone and sinking faster from the fourth; at the seventh the string is cut,
/// the cat lands at the origin with a meow and the level completes 2 s later.
class CatFlyManager : public engine::Behaviour {
public:
    /// The level's own camera, through which the flight is seen and tapped.
    engine::Ref<engine::Camera> mainCamera;
    /// The gameplay interface canvas; taken at the start.
    engine::Ref<engine::Canvas> UiCanvas;
    /// The string between the cat and the balloons; hidden at the seventh pop.
    engine::Ref<engine::GameObject> catThread;
    /// The cat's animator, with the trigger "end".
    engine::Ref<engine::Animator> animator;
    /// The pop burst; its first child's sprite takes the balloon's colour.
    engine::Ref<engine::GameObject> objectToInstantiate;
    /// The layers of the balloons' colliders.
    engine::LayerMask componentsLayer;
    /// The flying group (cat, string and balloons), world space.
    engine::Ref<engine::Transform> moveUp;
    bool isMovingUp = true;
    /// Units per second.
    float downwardSpeed = 2.0f;
    /// Set at the top height, cleared by the bounce it gives.
    bool reachedAtTop = false;
    /// Balloons popped.
    int counter = 0;

    /// At or above this world y the group stops rising (units).
    static constexpr float kTopHeight = 40.0f;
    /// Rising speed, units per second.
    static constexpr float kRiseSpeed = 1.0f;
    /// From this many pops the cat lands: no bounce turns it back up.
    static constexpr int kLandingPops = 7;

    static void Describe(engine::Schema<CatFlyManager>& s);

    /// Pops one balloon: a burst in its colour at `spawnPosition`, the pop counted, the balloon
    /// hidden at once and destroyed 2 s later.
    void SpawnBalloon(engine::Vector3 spawnPosition, engine::GameObject* hitObject);
    /// Counts a pop and applies its effect on the flight.
    void CheckBalloonsCount();
    /// One frame of the flight.
    void HandleMoveUpMovement();
    /// Decides a turn back upward while sinking.
    void checkDistance();

protected:
    void Start() override;
    void Update() override;

private:
    void Land();
    /// The level's camera frames the view as the game's camera does on this screen.
    void FrameLikeGameCamera();

    SelfDrag::CanvasCameraLease canvasLease_;
    bool landed_ = false;
};

}  // namespace Velmora::Trickset::CatFlying
