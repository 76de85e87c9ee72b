#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "levels/rub/templates/swipeguard/SwipePlan.h"

namespace engine {
class Camera;
class Collider2D;
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::FeetWood {

TRICKSET_ENUM(SFX, woodRemove = 0, trunkSound = 1)

/// The wood-wiggle step of the splinter level: a press on the stuck wood and a sideways wiggle
/// tilt it (up to 30 degrees either way, a marker sliding with the tilt); wiggled long and far
/// enough it comes out and drops, the healed limb replaces the injured one and the level completes.
class WoodRemovalManager : public engine::Behaviour, public SwipeGuard::SwipePlan {
public:
    /// The stuck wood, a child of the injured limb.
    engine::Ref<engine::GameObject> WoodObject;
    /// The marker that slides with the tilt.
    engine::Ref<engine::GameObject> woodBone;
    /// The healed limb, inactive at start.
    engine::Ref<engine::GameObject> newArm;
    /// Degrees of tilt per (pixel per second) of swipe speed, per second of frame time.
    float baseRotationSpeed = 0.1f;
    /// Tilt limits, degrees.
    float minRotationZ = -30.0f;
    float maxRotationZ = 30.0f;
    /// Horizontal pixels of wiggling that must be exceeded.
    float dragThreshold = 50.0f;
    /// Seconds.
    float startupInputDelay = 0.5f;
    float startupPointerQuietDuration = 0.25f;
    float minDragDuration = 0.25f;
    /// Screen pixels between the press point and the current point.
    float minDragDisplacement = 80.0f;
    int minDragSamples = 5;
    bool isDragging = false;
    bool hasCompleted = false;
    bool startupPointerSettled = false;
    /// Pointer x of the previous sample, pixels; its time, seconds.
    float lastMouseX = 0.0f;
    float lastMouseTime = 0.0f;
    float inputAllowedTime = 0.0f;
    float lastStartupPointerHeldTime = 0.0f;
    float dragStartTime = 0.0f;
    int dragSamples = 0;
    engine::Vector3 startDragPosition{0.0f};
    /// Sum of horizontal pointer movement in this drag, pixels.
    float totalDragDistance = 0.0f;
    /// Marker local x at the lowest and the highest tilt.
    float signalMinX = 2.0f;
    float signalMaxX = 2.4f;
    engine::LayerMask componentsLayer;

    static constexpr float kSignalRestX = 2.0f;  // marker local x a release eases back to

    /// The gameplay camera, read each time.
    engine::Camera* stepCamera() const;
    bool IsWoodHit(const engine::Collider2D* hit) const;
    void MoveSignal(float zRotation);
    void StopDragging();
    void removeWood();

    std::optional<SwipeGuard::Swipe> NextSwipe() const override;
    bool Completed() const override { return hasCompleted; }

    static void Describe(engine::Schema<WoodRemovalManager>& s);

protected:
    void Awake() override;
    void Update() override;

private:
    void Wiggle(const engine::Vector3& pointer);
    void onActivityComplete(engine::GameObject* limb);
};

}  // namespace Velmora::Trickset::FeetWood
