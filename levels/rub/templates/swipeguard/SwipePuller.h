#pragma once
// The manager of a level where pieces are pulled off by an upward swipe (stray hairs, worn
// items): the start-up guard, the press ray, the drag and its swipe test, the stretch sound, and
// the plan the family's solver follows. A level derives, keeps each piece's resting pose in its
// own record and answers the hooks: the visual while held, the pull-off, the spring-back.
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "levels/rub/templates/swipeguard/SwipePlan.h"

namespace engine {
class Camera;
class Collider2D;
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::SwipeGuard {

class SwipePuller : public engine::Behaviour, public SwipePlan {
public:
    /// The pieces; nulls and repeats are skipped.
    std::vector<engine::Ref<engine::GameObject>> hairObjects;
    /// Screen pixels of upward swipe that must be exceeded.
    float dragThreshold = 50.0f;
    /// Stretch gained per world unit the finger is above the piece's pivot.
    float stretchPerWorldUnit = 0.35f;
    float maxStretchMultiplier = 1.75f;
    /// Per second.
    float stretchSmoothSpeed = 12.0f;
    /// Screen pixels a frame above which the finger counts as moving.
    float swipeMovementThreshold = 1.0f;
    /// Seconds.
    float startupInputDelay = 0.5f;
    float startupPointerQuietDuration = 0.25f;
    float minDragDuration = 0.25f;
    /// Screen pixels.
    float minDragDisplacement = 80.0f;
    int minDragSamples = 5;
    engine::LayerMask componentsLayer;

    bool isDragging = false;
    bool hasCompleted = false;
    bool startupPointerSettled = false;
    float inputAllowedTime = 0.0f;
    float lastStartupPointerHeldTime = 0.0f;
    float dragStartTime = 0.0f;
    int dragSamples = 0;
    int removedHairCount = 0;
    engine::Vector3 lastPointerScreenPosition{0.0f};
    engine::Vector3 startDragPosition{0.0f};
    engine::Ref<engine::GameObject> activeHair;

    /// The gameplay camera (the main camera without a gameplay controller).
    engine::Camera* stepCamera() const;
    /// The first piece that is the clicked object or one of its ancestors.
    engine::GameObject* ResolveHairObject(engine::GameObject* clicked) const;
    void BeginDragging(engine::GameObject* clicked, engine::Vector3 screenPoint);
    /// The stretch clip while the finger keeps moving; stopped when it rests.
    void UpdateStretchHairSound(engine::Vector3 screenPoint);
    void StopStretchHairSound();
    engine::Vector3 GetPointerWorldPosition(engine::Vector3 reference, engine::Vector3 screenPoint) const;

    /// Builds the records of the pieces (at creation).
    virtual void InitializeHairStates() {}
    /// The piece has a record.
    virtual bool HasState(const engine::GameObject* /*piece*/) const { return false; }
    /// The number of pieces with a record.
    virtual int StateCount() const { return 0; }
    /// The held piece follows the finger; the upward swipe in screen pixels (0: none).
    virtual float UpdateHairVisual(engine::Vector3 /*screenPoint*/) { return 0.0f; }
    /// Pulls the held piece off.
    virtual void RemoveHair(engine::Vector3 /*screenPoint*/) {}
    /// The finger let go: the held piece springs back.
    virtual void StopDragging() {}
    /// The held piece back in its resting pose at once.
    virtual void ResetHairPoseInstant() {}

    /// What a held frame measures before the piece follows: the finger's world offset from the
    /// held piece's pivot and the upward swipe since the press (screen pixels, above 0); nothing,
    /// with the piece put to rest, when the finger is on the pivot or not above its press point.
    struct Held {
        engine::Vector3 offset;
        float up;
    };
    std::optional<Held> MeasureHeld(engine::Vector3 screenPoint);

    std::optional<Swipe> NextSwipe() const override;
    bool Completed() const override { return hasCompleted; }

    static void Describe(engine::Schema<SwipePuller>& s);

protected:
    void Awake() override;
    void Update() override;
    /// The clip of the stretch ("Sounds/Gameplay/").
    virtual const char* StretchClip() const { return ""; }
    /// Counts a pull-off; true (after setting hasCompleted and locking the game's input) when it
    /// was the last piece.
    bool CountPulledOff();
    /// The held piece eases back to its resting pose over `seconds`, its tweens tied to it.
    void EaseHeldHome(const engine::Quaternion& rotation, engine::Vector3 scale, float seconds);
};

}  // namespace Velmora::Trickset::SwipeGuard
