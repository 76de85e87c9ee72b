#pragma once
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "engine/data/SceneEvent.h"
#include "levels/rub/templates/swipeguard/SwipePlan.h"

namespace engine {
class Camera;
class Collider2D;
class GameObject;
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::HairPluck {

TRICKSET_ENUM(SFX, hairPlucked = 0, babylaughing = 1)

/// The hair-pluck level: a press on a hair and a quick, long enough upward swipe plucks it (it
/// bends towards the finger and stretches meanwhile); the last hair out completes the level.
class HairPluckManager : public engine::Behaviour, public SwipeGuard::SwipePlan {
public:
    /// One hair's resting pose and parts, taken at creation.
    struct HairState {
        engine::Quaternion InitialLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
        engine::Vector3 InitialLocalScale{1.0f};
        /// Degrees in (-180, 180].
        float BaseLocalRotationZ = 0.0f;
        engine::Ref<engine::Transform> Bone;
        engine::Ref<engine::Transform> BoneTarget;
        engine::Vector3 InitialBoneLocalPosition{0.0f};
        /// Unit direction in the bone parent's space, or zero.
        engine::Vector3 BoneStretchDirectionLocal{0.0f};
        engine::Ref<engine::Collider2D> Collider;
        engine::Ref<engine::SpriteRenderer> SpriteRenderer;

        static engine::Vector3 GetBoneStretchDirection(const engine::Transform* bone, const engine::Transform* target,
                                                       engine::Vector3 initialLocalPosition);
    };

    std::vector<engine::Ref<engine::GameObject>> hairObjects;
    std::vector<engine::Ref<engine::Transform>> hairBones;
    std::vector<engine::Ref<engine::Transform>> hairBoneTargets;
    /// Screen pixels of upward swipe that must be exceeded.
    float dragThreshold = 50.0f;
    /// Bend limits, degrees from the resting angle.
    float minRotationOffset = -20.0f;
    float maxRotationOffset = 20.0f;
    /// Stretch gained per world unit the finger is above the hair's pivot.
    float stretchPerWorldUnit = 0.35f;
    float maxStretchMultiplier = 1.75f;
    /// Per second.
    float stretchSmoothSpeed = 12.0f;
    /// Bone's local units.
    float boneStretchDistance = 0.08f;
    float boneStretchSmoothSpeed = 10.0f;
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
    /// Raised once when the last hair is plucked.
    engine::SceneEvent onComplete;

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
    std::map<const engine::GameObject*, HairState> hairStates;

    engine::Camera* stepCamera() const;
    void InitializeHairStates();
    bool IsWoodHit(const engine::Collider2D* hit) const;
    engine::GameObject* ResolveHairObject(engine::GameObject* clicked) const;
    void BeginDragging(engine::GameObject* clicked, engine::Vector3 screenPoint);
    /// The upward swipe in screen pixels (0 without a valid active hair).
    float UpdateHairVisual(engine::Vector3 screenPoint);
    void RemoveHair(engine::Vector3 screenPoint);
    void StopDragging();
    void ResetHairPoseInstant();
    void UpdateBoneStretch(HairState& state, float upwardWorldDrag);
    void ResetBonePosition(HairState& state, bool instant);
    void UpdateStretchHairSound(engine::Vector3 screenPoint);
    void StopStretchHairSound();
    void PlayHairPluckSoundSequence();
    engine::Vector3 GetPointerWorldPosition(engine::Vector3 reference, engine::Vector3 screenPoint) const;

    std::optional<SwipeGuard::Swipe> NextSwipe() const override;
    bool Completed() const override { return hasCompleted; }

    static void Describe(engine::Schema<HairPluckManager>& s);

protected:
    void Awake() override;
    void Update() override;

private:
    HairState* ActiveState();
    void OnActivityComplete();
};

}  // namespace Velmora::Trickset::HairPluck
