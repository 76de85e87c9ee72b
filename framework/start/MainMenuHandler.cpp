/*
 * Runs the start screen: it picks a quality level, starts the loading tail and the music, then
 * waits for a stretched slider or the automatic advance. Update handles the first and
 * AutoSceneChange the second; whichever comes first sets isSceneChanged, which shuts out the other
 * and further pointer input. Both end in LoadScene, whose routine prepares the next scene's art,
 * logs analytics and switches scene. Callbacks handed to tweens and services hold a Ref to this
 * object and test it, since they may fire after the screen is gone.
 */
#include "framework/start/MainMenuHandler.h"

#include <string>

#include "ads/AdsManager.h"
#include "analytics/HGMeticaAnalytics.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Schema.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/QualitySettings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "framework/catalog/LevelArtPrefetch.h"
#include "framework/selection/LevelSelectionHandler.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/AudioSources.h"
#include "framework/sound/ServiceSounds.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerConst.h"
#include "framework/state/PlayerPrefsManager.h"

namespace Velmora::Core {

namespace {

constexpr int kLowMemoryMb = 3000;     // below: quality 0
constexpr int kMediumMemoryMb = 5000;  // below: quality 1, else 2
constexpr float kLoadingTailSeconds = 2.5f;  // scaled, to the loading tail's second step
constexpr float kAutoAdvanceDelay = 5.0f;    // unscaled, from that step to the automatic advance
constexpr float kPulseValue = 0.25f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kSwitchValue = 0.9f;  // stretched this far, the screen moves on
constexpr float kReleaseValue = 0.1f;
constexpr float kReleaseSeconds = 0.15f;
constexpr float kFillSeconds = 0.75f;
constexpr float kLoadWaitSeconds = 0.5f;  // scaled
constexpr int kLevelSelectionBuildIndex = 1;

/// Tweens the slider's value. The value is set without notifying: only the finger's changes
/// count as value changes here, so a tween never restarts the stretch sound.
engine::TweenHandle TweenValue(engine::Slider* slider, float to, float seconds) {
    // The tween may call its lambdas after the slider is destroyed; a missing slider then reads as
    // 0 and is not written.
    engine::Ref<engine::Slider> s(slider);
    return engine::tweens::To<float>([s] { return s ? s->value() : 0.0f; },
                                     [s](float v) {
                                         if (s) s->SetValueWithoutNotify(v);
                                     },
                                     to, seconds)
        .SetTarget(slider)
        .SetLink(slider->gameObject());
}

void PlayStretchSound() {
    SoundManager* sounds = Velmora::Trickset::ServiceSounds();
    // A drag reports many value changes, and each would restart the clip from its beginning if a
    // playing one were not left to finish.
    if (!sounds || sounds->isAudioPlaying(AudioSources::gameplaySounds2)) return;
    sounds->PlaySound(AudioSources::gameplaySounds2, SoundManagerConst::gameplaySounds, SoundSFX::stretchSlider, false);
}

}  // namespace

void MainMenuHandler::Start() {
    const int ram = engine::SystemInfo::systemMemorySize();
    engine::Log::Info("Device RAM: " + std::to_string(ram) + " MB");
    // Each limit belongs to the level above it: 2999 MB gives quality 0, 3000 and 4999 give 1, and
    // 5000 gives 2.
    if (ram < kLowMemoryMb) {
        engine::QualitySettings::SetQualityLevel(0);
        engine::Log::Info("Set Quality: LOW");
    } else if (ram < kMediumMemoryMb) {
        engine::QualitySettings::SetQualityLevel(1);
        engine::Log::Info("Set Quality: MEDIUM");
    } else {
        engine::QualitySettings::SetQualityLevel(2);
        engine::Log::Info("Set Quality: HIGH");
    }

    Velmora::Trickset::LevelSelectionHandler::AutoLoadLevel = true;

    // The loading tail runs on the service object, which outlives this screen.
    engine::Ref<MainMenuHandler> self(this);
    ServiceManager::instance()->StartLoading(
        nullptr,
        [self] {
            if (self) self->AfterLoading();
        },
        kLoadingTailSeconds, false);

    if (SoundManager* sounds = Velmora::Trickset::ServiceSounds()) sounds->PlayBackgroundMusic();

    if (engine::Slider* slider = uiSlider.get()) {
        // Pulses without end until popTween is killed. Its target of 0.25 lies well below the 0.9
        // that Update looks for, so the pulse does not trigger the scene change.
        popTween = TweenValue(slider, kPulseValue, kPulseSeconds)
                       .SetLoops(-1, engine::LoopType::Yoyo)
                       .SetEase(engine::Ease::Linear);
        slider->onValueChanged.AddListener([self](float value) {
            if (self) self->onSliderValueChange(value);
        });
    } else {
        engine::LogError("MainMenuHandler on '{}': no slider set; only the automatic advance remains", gameObject()->name);
    }

    Harbourgate::MeticaAnalytics::HGMeticaAnalytics::Initialize();
}

void MainMenuHandler::AfterLoading() {
    if (AdsManager* ads = AdsManager::instance) ads->ShowBanner(BannerPosition::Bottom, true);
    engine::Ref<MainMenuHandler> self(this);
    // The call is not cancelled when the player finishes first; AutoSceneChange then returns on
    // isSceneChanged.
    engine::tweens::DelayedCall(kAutoAdvanceDelay, [self] {
        if (self) self->AutoSceneChange();
    }).SetTarget(this).SetLink(gameObject());
}

void MainMenuHandler::Update() {
    if (isSceneChanged) return;
    engine::Slider* slider = uiSlider.get();
    // Polled each frame, so the value counts whether a finger or a tween set it; tweened values
    // raise no change event.
    if (slider && slider->value() >= kSwitchValue) {
        slider->interactable = false;
        // Set before the finger lifts, so OnPointerUp returns early and does not pull the slider
        // back while the scene loads.
        isSceneChanged = true;
        LoadScene();
    }
}

void MainMenuHandler::onPointerDown() {
    if (isSceneChanged) return;
    isTapping = true;
    // The endless pulse would otherwise keep writing its own value over the finger's.
    popTween.Kill();
}

void MainMenuHandler::OnPointerUp() {
    if (isSceneChanged) return;
    if (SoundManager* sounds = Velmora::Trickset::ServiceSounds()) sounds->StopSound(AudioSources::gameplaySounds2);
    engine::Slider* slider = uiSlider.get();
    if (!slider) {
        isTapping = false;
        return;
    }
    engine::Ref<MainMenuHandler> self(this);
    // isTapping stays true until the slider has settled at 0.1, and the pulse is not started
    // again.
    TweenValue(slider, kReleaseValue, kReleaseSeconds).OnComplete([self] {
        if (self) self->isTapping = false;
    });
}

void MainMenuHandler::onSliderValueChange(float /*value*/) {
    // Changes without a press are ignored, so the stretch sound follows only a drag.
    if (!isTapping) return;
    engine::Log::Info("Value is being changed");
    PlayStretchSound();
}

void MainMenuHandler::AutoSceneChange() {
    if (isSceneChanged) return;
    // Ends the pulse before the fill starts, so two tweens do not write the same value.
    popTween.Kill();
    // Set before the fill, because the slider passes 0.9 on its way to 1 and Update would
    // otherwise load the scene before the fill is complete.
    isSceneChanged = true;
    isTapping = false;
    // Called directly, since the fill tween raises no value change that could start the sound.
    PlayStretchSound();
    engine::Slider* slider = uiSlider.get();
    if (!slider) {
        LoadScene();
        return;
    }
    slider->interactable = false;
    engine::Ref<MainMenuHandler> self(this);
    TweenValue(slider, 1.0f, kFillSeconds).OnComplete([self] {
        if (self) self->LoadScene();
    });
}

void MainMenuHandler::LoadScene() {
    // LoadScene can also be called by name through the schema, so it keeps its own guard; a second
    // routine would log the session start twice.
    if (loadSceneStarted_) return;
    loadSceneStarted_ = true;
    loadSceneRoutine = StartCoroutine(LoadSceneSteps());
}

engine::Routine MainMenuHandler::LoadSceneSteps() {
    // The grid's art is made while the start screen waits, so the grid's first frame is short;
    // its canvas scales like this screen's, so its texts are made at this canvas's scale.
    const engine::Canvas* canvas = uiSlider ? uiSlider->GetComponentInParent<engine::Canvas>() : nullptr;
    const engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    // Without a slider or a canvas above it, the art is prepared at scale 1.
    Velmora::Core::PrefetchSceneArt("Scenes/LevelSelection", root ? root->scaleFactor() : 1.0f);
    co_await engine::WaitForSeconds(kLoadWaitSeconds);
    using Velmora::Trickset::PlayerPrefsManager;
    using Harbourgate::MeticaAnalytics::HGMeticaAnalytics;
    // The stored flag limits the install event to the first pass, while the session event is
    // logged on each one. Both come before the scene switch, which may end this object and its
    // routine.
    if (!PlayerPrefsManager::InstallMeticaEvent()) {
        PlayerPrefsManager::SetInstallMeticaEvent(true);
        HGMeticaAnalytics::LogInstallEvent();
    }
    HGMeticaAnalytics::LogSessionStartEvent();
    engine::SceneManager::LoadScene(kLevelSelectionBuildIndex);
}

void MainMenuHandler::playClickSound() {}

void MainMenuHandler::Describe(engine::Schema<MainMenuHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Field("uiSlider", &MainMenuHandler::uiSlider);
    // isSceneChanged and isTapping are schema fields, while loadSceneStarted_ is not, so the guard
    // in LoadScene is set only by the code.
    s.Field("isSceneChanged", &MainMenuHandler::isSceneChanged);
    s.Field("isTapping", &MainMenuHandler::isTapping);
    s.Method("onPointerDown", &MainMenuHandler::onPointerDown);
    s.Method("OnPointerUp", &MainMenuHandler::OnPointerUp);
    s.Method("onSliderValueChange", &MainMenuHandler::onSliderValueChange);
    s.Method("AutoSceneChange", &MainMenuHandler::AutoSceneChange);
    s.Method("LoadScene", &MainMenuHandler::LoadScene);
    s.Method("playClickSound", &MainMenuHandler::playClickSound);
}

}  // namespace Velmora::Core
