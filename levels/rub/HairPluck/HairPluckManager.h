#pragma once
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "engine/data/SceneEvent.h"
#include "levels/rub/templates/swipeguard/SwipePuller.h"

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
class HairPluckManager : public SwipeGuard::SwipePuller {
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

    /// Optional bone of the hair with the same index (a deformable hair sprite).
    std::vector<engine::Ref<engine::Transform>> hairBones;
    /// Optional point per hair index towards which its bone stretches.
    std::vector<engine::Ref<engine::Transform>> hairBoneTargets;
    /// Bend limits, degrees from the resting angle.
    float minRotationOffset = -20.0f;
    float maxRotationOffset = 20.0f;
    /// Bone's local units.
    float boneStretchDistance = 0.08f;
    /// Per second.
    float boneStretchSmoothSpeed = 10.0f;
    /// Raised once when the last hair is plucked.
    engine::SceneEvent onComplete;
    std::map<const engine::GameObject*, HairState> hairStates;

    void InitializeHairStates() override;
    bool HasState(const engine::GameObject* piece) const override { return hairStates.contains(piece); }
    int StateCount() const override { return static_cast<int>(hairStates.size()); }
    bool IsWoodHit(const engine::Collider2D* hit) const;
    /// The upward swipe in screen pixels (0 without a valid active hair).
    float UpdateHairVisual(engine::Vector3 screenPoint) override;
    void RemoveHair(engine::Vector3 screenPoint) override;
    void StopDragging() override;
    void ResetHairPoseInstant() override;
    void UpdateBoneStretch(HairState& state, float upwardWorldDrag);
    void ResetBonePosition(HairState& state, bool instant);
    void PlayHairPluckSoundSequence();

    static void Describe(engine::Schema<HairPluckManager>& s);

protected:
    const char* StretchClip() const override { return "WebStretch"; }

private:
    HairState* ActiveState();
    void OnActivityComplete();
};

}  // namespace Velmora::Trickset::HairPluck
