#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"
#include "engine/data/SceneEvent.h"
#include "engine/platform/Haptics.h"
#include "engine/tween/TweenHandle.h"
#include "framework/sound/AudioSources.h"

namespace engine {
class Camera;
class Collider2D;
class GameObject;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::VideoCall {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, IncomingCall = 1, Accept = 2, Reject = 3, Complete = 4)

/// A phone that rings with a video call 3.5 s in: accept answers it and completes the level
/// 4.5 s later; reject hangs up with a shake and the same call rings again 3.5 s on.
class VideoCallHandler : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> videoCallScreen;
    engine::Ref<engine::GameObject> callerImageScreen;
    /// Rattles while the call rings.
    engine::Ref<engine::Transform> phoneObj;
    /// The accept button's collider; its transform pulses.
    engine::Ref<engine::Collider2D> acceptCol;
    engine::Ref<engine::Collider2D> rejectCol;
    /// Seconds.
    float firstCallDelay = 3.5f;
    float recallDelay = 3.5f;
    float completionDelay = 4.5f;
    /// Seconds of one rattle cycle; 0 or less: no rattle.
    float phoneVibrateDuration = 0.18f;
    /// Degrees per axis.
    engine::Vector3 phoneVibrateRotation{0.0f, 0.0f, 12.0f};
    int phoneVibrateVibrato = 12;
    /// Seconds of one half-cycle of the accept pulse.
    float acceptPulseDuration = 0.4f;
    /// The pulse's peak as a factor of the button's resting scale.
    float acceptPulseScale = 1.12f;
    engine::HapticType acceptHaptic = engine::HapticType::Medium;
    engine::HapticType rejectHaptic = engine::HapticType::Failure;
    Velmora::Core::AudioSources soundSource = Velmora::Core::AudioSources::gameplaySounds2;
    std::string incomingCallSfxName = "IncomingCall";
    std::string acceptSfxName = "Accept";
    std::string rejectSfxName = "Reject";
    std::string completeSfxName = "Complete";
    engine::SceneEvent onAccepted;
    engine::SceneEvent onRejected;
    engine::SceneEvent onLevelCompleteStarted;
    engine::Coroutine callRoutine;
    engine::Coroutine completeSoundRoutine;
    bool isAccepted = false;
    bool isWaitingForRecall = false;
    engine::TweenHandle phoneTween;
    engine::TweenHandle acceptTween;
    engine::Vector3 phoneStartLocalPos{0.0f};
    engine::Quaternion phoneStartLocalRot{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 acceptStartScale{1.0f};

    /// GameManager::instance->mainCamera, else none (no fallback).
    engine::Camera* InputCam() const;

    /// For the scene's buttons; each keeps its handler's guards and skips the frame's input gate.
    void OnAcceptPressed();
    void OnRejectPressed();

    static void Describe(engine::Schema<VideoCallHandler>& s);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    /// The limits of the data's values (delays not negative, a vibrato of 1 or more, ...).
    void ClampValues();
    bool Ringing() const;
    engine::Routine FirstCall();
    engine::Routine RecallWait();
    engine::Routine CompletionSound();
    void ShowIncomingCall();
    void StartRattle();
    void StartPulse();
    void StopRattle();
    void StopPulse();
    void HandleAccept();
    void HandleReject();
    void HandleLevelComplete();
    void StopRoutines();
    void PlayClip(const std::string& name, bool loop) const;
    void StopChannel() const;
};

}  // namespace Velmora::Trickset::VideoCall
