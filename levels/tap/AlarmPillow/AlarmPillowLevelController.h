#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class Collider2D;
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::AlarmPillow {

/// A ringing alarm clock beside a woken sleeper: each tapped pillow hops onto the clock and the
/// ringing grows quieter; with every pillow stacked the alarm stops, the sleeper sleeps again and
/// the level completes. A tap on no pillow does nothing.
class AlarmPillowLevelController : public engine::Behaviour {
public:
    /// One pillow lying about.
    struct PillowEntry {
        engine::Ref<engine::Transform> root;
        /// Drawn above the pillows stacked before it.
        engine::Ref<engine::SpriteRenderer> renderer;
        /// Where a tap must fall; disabled once the pillow is tapped.
        engine::Ref<engine::Collider2D> hitArea;

        static void Describe(engine::Schema<PillowEntry>& s);
    };

    /// Its length is the number of pillows to stack.
    std::vector<PillowEntry> pillows;
    /// World spots of the first, second, ... stacked pillow.
    std::vector<engine::Ref<engine::Transform>> stackTargets;
    engine::Ref<engine::SpriteRenderer> awakeRenderer;
    engine::Ref<engine::SpriteRenderer> sleepingRenderer;
    /// The ringing clock.
    engine::Ref<engine::Transform> clockRoot;
    /// Seconds of a pillow's hop; the landing comes at twice it.
    float moveDuration = 0.55f;
    /// Seconds from the stop to the completion.
    float completeDelay = 0.8f;
    engine::AssetRef<engine::AudioClip> alarmLoopClip;
    engine::AssetRef<engine::AudioClip> pillowPickClip;
    engine::AssetRef<engine::AudioClip> pillowDropClip;
    engine::AssetRef<engine::AudioClip> alarmStopClip;
    /// Seconds of each step down of the alarm.
    float alarmVolumeFadeDuration = 0.25f;
    /// Share of the start volume left once every pillow is stacked.
    float finalAlarmVolumeFactor = 0.05f;

    // Run-time state.
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::AudioSource> audioSource;
    int placedCount = 0;
    bool isAnimating = false;
    bool isComplete = false;
    /// The source's volume at the start (0..1).
    float alarmStartVolume = 1.0f;
    engine::TweenHandle alarmVolumeTween;

    /// The alarm's loudness now (0..1): what the volume fade moves.
    float AlarmVolume() const { return alarmVolume_; }

    void StartClockAnimation();
    /// The pointer's world point at the level object's depth.
    engine::Vector3 MouseToWorld() const;
    /// The last pillow in `pillows` present and under the world point, or null.
    PillowEntry* FindPillow(engine::Vector3 world);
    void PlacePillow(PillowEntry& pillow);
    void FadeAlarmVolumeForStackProgress();
    void CompleteLevel();

    static void Describe(engine::Schema<AlarmPillowLevelController>& s);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Camera* InputCamera() const;
    engine::Vector3 StackTarget(const engine::Transform& pillow) const;
    void Landed();
    void PlayOneShot(const engine::AssetRef<engine::AudioClip>& clip, float volume);

    float alarmVolume_ = 1.0f;
};

}  // namespace Velmora::Trickset::AlarmPillow
