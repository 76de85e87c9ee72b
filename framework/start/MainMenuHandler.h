#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Slider;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Core {

/// The start screen: picks the graphics quality for the device's memory, starts the music and
/// shows a stretch-to-start slider that pulses until it is held. Stretching it to 0.9, or the
/// automatic advance 7.5 s after the start, reports the install (first run only) and the session
/// start and opens level selection (build index 1), once.
class MainMenuHandler : public engine::Behaviour {
public:
    /// The stretch-to-start slider (value 0..1).
    engine::Ref<engine::Slider> uiSlider;
    /// The move to level selection has begun; the slider no longer reacts.
    bool isSceneChanged = false;
    /// The player is holding the slider.
    bool isTapping = false;
    /// The idle pulse of the slider's value.
    engine::TweenHandle popTween;
    /// The running switch to level selection, once started.
    engine::Coroutine loadSceneRoutine;

    /// The slider was pressed (scene-wired): holds it and stops the pulse.
    void onPointerDown();
    /// The slider was released (scene-wired): stops the stretch sound and lets the value back to 0.1.
    void OnPointerUp();
    /// Listener of the slider's value: while held, plays the stretch sound unless it is playing.
    void onSliderValueChange(float value);
    /// The automatic advance: fills the slider in 0.75 s, then LoadScene(); nothing once the
    /// switch has begun.
    void AutoSceneChange();
    /// After 0.5 s (scaled): the install event once per device, the session-start event, then
    /// build index 1. Only the first call does anything.
    void LoadScene();
    /// Does nothing (kept for scene wiring).
    void playClickSound();

    static void Describe(engine::Schema<MainMenuHandler>& s);

protected:
    void Start() override;
    void Update() override;

private:
    /// The loading tail's second step (2.5 s in): the banner, then AutoSceneChange 5 s later.
    void AfterLoading();
    engine::Routine LoadSceneSteps();

    bool loadSceneStarted_ = false;
};

}  // namespace Velmora::Core
