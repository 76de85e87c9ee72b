#pragma once
#include <string>

#include "engine/platform/Haptics.h"
#include "framework/sound/AudioSources.h"
#include "levels/rotate/templates/rotate/HeldSwipeRotator.h"

namespace engine {
class Camera;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::Gramophone {

/// The gramophone's part turned by a finger swiping around its pivot, optionally held within
/// `minRotation`..`maxRotation`. A loop plays while a finger turns it; at the snap the phone
/// pulses and the completion sound plays; `onCompleted` is raised once it has snapped.
class CircleSwipeRotator2D : public Rotate::HeldSwipeRotator {
public:
    /// Seconds the shown angle takes to follow the set one.
    float smoothTime = 0.08f;
    /// A press without turning snaps the part on release.
    bool RotateOnClick = false;
    /// Keep the set angle within `minRotation`..`maxRotation`.
    bool clampRotation = false;
    /// The allowed range with `clampRotation`, degrees.
    float minRotation = -180.0f;
    float maxRotation = 180.0f;
    /// Channel and clip (under "Sounds/Gameplay/") of the turning loop.
    Velmora::Core::AudioSources rotateSoundSource = Velmora::Core::AudioSources::gameplaySounds;
    std::string rotateSfxName;
    /// Channel and clip of the completion sound.
    Velmora::Core::AudioSources completeSoundSource = Velmora::Core::AudioSources::gameplaySounds2;
    std::string completeSfxName;
    /// Pulse at the snap.
    engine::HapticType completeHaptic = engine::HapticType::Medium;

    /// The turning loop is running.
    bool isRotateSfxPlaying = false;

    static void Describe(engine::Schema<CircleSwipeRotator2D>& s);
    /// The gameplay camera; none without the gameplay controller.
    static engine::Camera* inputCamera();

    /// With the range, the turn goes inside it; else the shortest way.
    float TurnToGo() const override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void CompleteRotation() override;

    engine::Camera* PointerCamera() const override { return inputCamera(); }
    bool TapTurns() const override { return RotateOnClick; }
    void BeginDrag(engine::Vector2 dragDirection) override;
    float LimitSetAngle(float angle) const override { return ClampRotationIfNeeded(angle); }
    void Released() override { StopRotateSfx(); }
    void StartCompleteAnimation() override;

private:
    float ClampRotationIfNeeded(float angle) const;
    void StartRotateSfx();
    void StopRotateSfx();
    void PlayCompleteFeedback();
};

}  // namespace Velmora::Trickset::Gramophone
