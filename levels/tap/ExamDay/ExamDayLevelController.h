#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Camera;
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::ExamDay {

/// A dozing student: each tap on it wobbles the head, the third wakes it with a bounce, opens
/// its eyes and completes the level 1 s later.
class ExamDayLevelController : public engine::Behaviour {
public:
    /// One eye: its lashes (optional), closed and open pictures, and its running droop loop.
    struct EyeSlot {
        engine::Ref<engine::Transform> eyeTarget;
        engine::Ref<engine::SpriteRenderer> eyeClosedRenderer;
        engine::Ref<engine::SpriteRenderer> eyeOpenRenderer;
        engine::SequenceHandle sleepySequence;
        engine::Vector3 closedEyeStartPosition{0.0f};
        engine::Vector3 closedEyeStartScale{0.0f};

        static void Describe(engine::Schema<EyeSlot>& s);
    };
    /// A bone's local pose.
    struct BonePose {
        engine::Vector3 localPosition{0.0f};
        engine::Vector3 localScale{1.0f};
        engine::Quaternion localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    /// The sleeper; its child "Character" of the level object (or the level object) when empty.
    engine::Ref<engine::Transform> characterRoot;
    /// Its picture: the picture's world bounds are the tap area.
    engine::Ref<engine::SpriteRenderer> characterRenderer;
    int hitsRequired = 3;
    /// The bone that wobbles; looked up in the character's rig when empty.
    engine::Ref<engine::Transform> neckBone;
    /// Seconds, degrees, world units.
    float reactionDuration = 0.38f;
    float headWobbleAngle = 15.0f;
    float headPushDistance = 0.08f;
    std::vector<EyeSlot> eyeSlots;
    /// Seconds: the second eye's loop starts this much after the first, every cycle.
    float sleepyEyeLoopDelay = 0.35f;
    float sleepyEyeDroopDuration = 0.12f;
    float sleepyEyeRestDuration = 0.55f;
    /// x and y factors of the closed eye's scale in the droop and the twitch poses.
    engine::Vector2 sleepyEyeScale{1.03f, 0.86f};
    engine::Vector2 sleepyEyeTwitchScale{1.015f, 0.92f};
    /// Seconds.
    float wakeReactionDuration = 0.5f;
    float completeDelay = 1.0f;
    bool hideEyelashesOnComplete = true;
    std::string hitSfxName;
    std::string completeSfxName;
    engine::SceneEvent onLevelCompleteStarted;
    engine::Ref<engine::Camera> cam;
    engine::Vector3 characterStartLocalPosition{0.0f};
    engine::Vector3 characterStartLocalScale{1.0f};
    engine::Quaternion characterStartLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    BonePose neckStartPose;
    bool hasCharacterStartPose = false;
    bool hasNeckStartPose = false;
    bool isComplete = false;
    int hitCount = 0;

    static void Describe(engine::Schema<ExamDayLevelController>& s);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void ResolveCharacterReferences();
    void CacheNeckPose();
    void StartSleepyEyeLoop(EyeSlot& slot, int index);
    void AppendSleepyEyePose(EyeSlot& slot, engine::SequenceHandle& seq, engine::Vector3 position,
                             engine::Vector3 scale, float duration);
    static engine::Vector3 GetTopAnchoredPosition(const engine::SpriteRenderer* renderer, engine::Vector3 startPosition,
                                                  float startScaleY, float targetScaleY);
    void StopSleepyEyeLoop(EyeSlot& slot);
    void StopAllSleepyEyeLoops();
    engine::Vector3 GetMouseWorld() const;
    bool IsCharacterHit(engine::Vector3 hitPoint) const;
    void ReactToHit();
    void AnimateHeadWobble();
    void ResetNeckReaction();
    void ResetCharacterReaction();
    void WakeUpAndComplete();
    void PlayGameplaySfx(const std::string& sfxName);
    static void SetAlpha(engine::SpriteRenderer* renderer, float alpha);
};

}  // namespace Velmora::Trickset::ExamDay
