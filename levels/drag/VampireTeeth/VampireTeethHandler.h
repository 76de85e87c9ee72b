#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/NamedEnum.h"
#include "engine/data/SceneEvent.h"
#include "engine/tween/Ease.h"
#include "framework/sound/AudioSources.h"
#include "levels/drag/VampireTeeth/ToothItem.h"
#include "levels/drag/templates/railslider/RailSlider.h"

namespace engine {
class Camera;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::VampireTeeth {

/// Clip names of the level.
TRICKSET_ENUM(SFX, spongeClean, FallingStar)

/// A vampire's fangs pulled down one at a time, each along its own vertical line: a tooth moves
/// only down from where it was grabbed, and glides onto its target once it is near enough, or as
/// soon as it is let go. The last tooth in place plays the completion sound and completes the level.
class VampireTeethHandler : public RailSliderCopy {
public:
    std::vector<ToothItem> teeth;
    /// Seconds of the glide onto the target (at least 0).
    float snapDuration = 0.15f;
    engine::Ease snapEase = engine::Ease::OutQuad;
    Velmora::Core::AudioSources dragAudioSource = Velmora::Core::AudioSources::gameplaySounds;
    /// Blank: no drag sound.
    std::string dragSoundName = "spongeClean";
    bool loopDragSound = true;
    /// Seconds the drag sound keeps playing after the last downward move (at least 0).
    float dragSoundStopDelay = 0.12f;
    Velmora::Core::AudioSources completionAudioSource = Velmora::Core::AudioSources::gameplaySounds2;
    /// Blank: a silent win.
    std::string completionSoundName = "FallingStar";
    /// Volume scale of the completion one-shot (at least 0).
    float completionVolume = 1.0f;
    bool completeLevelWhenAllPlaced = true;
    /// Seconds passed to the completion request (at least 0).
    float levelCompleteDelay = 0.35f;
    engine::SceneEvent onAllTeethPlaced;
    /// Finger holding a tooth; -1 for the mouse or none.
    int activeFingerId = -1;
    /// Index in teeth of the tooth held (-1: none).
    int activeTooth = -1;
    /// World Y of the pointer and of the tooth at the grab.
    float activePointerStartY = 0.0f;
    float activeToothStartY = 0.0f;
    bool isCompletingTooth = false;
    bool allTeethCompleted = false;
    bool isDragSoundPlaying = false;
    bool isDragSoundStopPending = false;
    /// Game time (seconds) of the last downward move or drag sound start.
    float lastDragSoundMoveTime = 0.0f;

    /// The gameplay controller's camera (null without one).
    engine::Camera* InputCamera() const;
    bool TryGetWorldPoint(engine::Vector2 screenPosition, engine::Vector3& worldPoint) const;
    void HandleInput();
    void TryBeginDrag(engine::Vector2 screenPosition, int fingerId);
    void UpdateDrag(engine::Vector2 screenPosition);
    void EndDrag();
    /// Index of the last tooth in the list whose collider holds the point (-1: none).
    int FindTooth(engine::Vector3 worldPosition) const;
    void CompleteActiveTooth(bool delayDragSoundStop);
    void ClearActiveTooth();
    void TryFinishLevel();
    void PlayCompletionSound();
    void PlayDragSoundIfNeeded();
    void StopDragSound(bool force);

    std::vector<RailSlide> RemainingSlides() const override;
    bool LevelWon() const override { return allTeethCompleted; }
    float CompletionSeconds() const override { return snapDuration + levelCompleteDelay; }
    RailRelease ShortRelease() const override { return RailRelease::Finishes; }

    static void Describe(engine::Schema<VampireTeethHandler>& s);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    /// The end of a tooth's glide: the drag sound stopped after a release, the level test.
    void FinishTooth(bool stopDragSound);
};

}  // namespace Velmora::Trickset::VampireTeeth
