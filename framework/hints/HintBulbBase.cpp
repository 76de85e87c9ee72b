/*
 * Takes a hanging bulb from hidden to shown to idly pulsing, and slides its paper open and shut.
 * Update first counts the time until the bulb may appear, then serves as the idle counter once
 * TryDisplay has succeeded. A press goes to the subclass through OnBulbPressed; a reward enters
 * through GrantFreeHint and later taps through changeHintPosition. Both routes move the paper with
 * MovePaper, set isChangePos and GameBase::isInputDisabled together, and end by telling the
 * subclass through OnPaperShown.
 */
#include "framework/hints/HintBulbBase.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/AudioSources.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerConst.h"

namespace Velmora::Trickset {

using Velmora::Core::AudioSources;
using Velmora::Core::ServiceManager;
using Velmora::Core::SoundManager;
using Velmora::Core::SoundManagerConst;
using Velmora::Core::SoundSFX;

namespace {

constexpr float kGrowSeconds = 0.75f;        // scaled, the bulb's drop-in to scale 1
constexpr float kAppearSoundDelay = 0.4f;    // unscaled seconds from the drop-in to "hintAppear"
constexpr float kIdleRate = 0.75f;           // idle counter per scaled second
constexpr float kIdleLimit = 10.0f;          // counter value that pulses (13.3 s of scaled time)
constexpr float kPulseScale = 1.25f;         // times the bulb's current scale
constexpr float kPulseSeconds = 0.15f;       // one way of the pulse
constexpr int kPulseLoops = 4;               // out, back, out, back: ends at the start scale
constexpr float kToggleSeconds = 0.5f;       // unscaled
constexpr float kGrantDelay = 0.1f;          // unscaled seconds from the reward to the paper
constexpr float kGrantSlideSeconds = 0.75f;  // unscaled

// Unset references are skipped, so a scene can leave out the bulb or the overlay.
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// Stays silent when there is no service or the service has no sound manager.
void Play(AudioSources channel, SoundSFX clip) {
    ServiceManager* service = ServiceManager::instance();
    if (SoundManager* sounds = service ? service->soundManager.get() : nullptr)
        sounds->PlaySound(channel, SoundManagerConst::gameplaySounds, clip, false);
}

}  // namespace

void HintBulbBase::PlayTap() { Play(AudioSources::gameplaySounds, SoundSFX::Tap); }

// ---- life cycle ----

void HintBulbBase::OnEnable() {
    // Registered under `this`, the same key that OnDisable uses to remove it.
    EventsManager::levelComplete.Add(this, [this] { SetActive(hangingObject, false); });
}

void HintBulbBase::OnDisable() { EventsManager::levelComplete.Remove(this); }

void HintBulbBase::Start() {
    timeToShowHint = StartShowDelay();
    isHintAppeared = false;
    OnStarted();
    SetActive(hintPanel, false);
    isChangePos = false;
    hintButton = hangingObject ? hangingObject->GetComponent<engine::Button>() : nullptr;
    if (engine::Button* button = hintButton.get()) {
        button->onClick.RemoveAllListeners();
        // The click handler holds a Ref and tests it, so a click that outlives this component does
        // nothing.
        engine::Ref<HintBulbBase> self(this);
        button->onClick.AddListener([self] {
            if (self) self->OnBulbPressed();
        });
    }
}

// Both counters run on scaled time, so a time scale of 0 stops the countdown and the idle pulse
// alike.
void HintBulbBase::Update() {
    if (!isChangingPos) {
        timeToAppear += engine::Time::deltaTime();
        // timeToAppear is not reset when TryDisplay refuses, so from this moment the controller is
        // asked again on each Update until it agrees.
        if (timeToAppear >= timeToShowHint) TryDisplay();
        return;
    }
    // Idle pulse: any touch starts the count again.
    if (engine::Input::PrimaryPointer().held) timeforHint = 0.0f;
    timeforHint += engine::Time::deltaTime() * kIdleRate;
    if (timeforHint >= kIdleLimit && !hintAppeared) {
        // Reset even when the paper's object is inactive and no pulse follows, so the next attempt
        // is a full 10 / 0.75 = 13.3 s away.
        timeforHint = 0.0f;
        if (hintPaper && hintPaper->gameObject()->activeInHierarchy()) Pulse();
    }
}

// ---- the bulb ----

bool HintBulbBase::TryDisplay() {
    if (!ControllerAllowsDisplay()) return false;
    SetActive(hangingObject, true);
    // Switches Update from the countdown to the idle counter. It is set only after the controller
    // has agreed; set earlier, a refused bulb would not be tried again.
    isChangingPos = true;
    if (engine::GameObject* bulb = hangingObject.get())
        engine::tweens::Scale(bulb->transform(), engine::Vector3(1.0f), kGrowSeconds);
    engine::tweens::DelayedCall(kAppearSoundDelay, [] { Play(AudioSources::vocalAppreicate, SoundSFX::hintAppear); })
        .SetTarget(this)
        .SetLink(gameObject());
    return true;
}

void HintBulbBase::Pulse() {
    if (engine::GameObject* bulb = hangingObject.get()) {
        engine::Transform* t = bulb->transform();
        // The target is taken from the scale at this moment: from 1 it is 1.25, and four yoyo legs
        // of 0.15 s bring the bulb back to 1 after 0.6 s.
        scaleTween = engine::tweens::Scale(t, t->localScale() * kPulseScale, kPulseSeconds)
                         .SetLoops(kPulseLoops, engine::LoopType::Yoyo);
    }
    Play(AudioSources::gameplaySounds2, SoundSFX::hintAlert);
}

// ---- the paper ----

void HintBulbBase::changeHintPosition() {
    PlayTap();
    // Puts a bulb caught in mid-pulse back to the scale it started from, as the next pulse
    // multiplies whatever scale it finds.
    scaleTween.Rewind();
    // The grant sets isChangePos too, so the first toggle after a grant closes the paper. The
    // flags change when the slide begins, not when it ends, so a second call within the 0.5 s
    // reverses it.
    if (isChangePos) {
        isChangePos = false;
        hintAppeared = false;
        SetActive(hintPanel, false);
        GameBase::isInputDisabled = false;
        MovePaper(kPaperClosed, kToggleSeconds).SetEase(engine::Ease::OutBack);
        OnPaperShown(false);
    } else {
        SetActive(hintPanel, true);
        MovePaper(kPaperOpen, kToggleSeconds).SetEase(engine::Ease::OutBack);
        GameBase::isInputDisabled = true;
        isChangePos = true;
        hintAppeared = true;
        OnPaperShown(true);
    }
}

void HintBulbBase::ToggleHint() { changeHintPosition(); }

void HintBulbBase::GrantFreeHint() {
    engine::Ref<HintBulbBase> self(this);
    engine::tweens::DelayedCall(kGrantDelay, [self] {
        if (self) self->OpenGrantedPaper();
    }).SetTarget(this).SetLink(gameObject());
}

// Unlike the toggle, this leaves hintAppeared alone, so an open granted paper does not by itself
// hold the idle pulse.
void HintBulbBase::OpenGrantedPaper() {
    isHintAppeared = true;
    // The paper's object must be active for the slide to be seen, and Update tests the same state
    // before it pulses.
    if (hintPaper) hintPaper->gameObject()->SetActive(true);
    engine::AssetRef<engine::Sprite> picture = HintPicture();
    // HintPicture may return an empty reference; the paper then still opens, without a picture.
    if (levelHint) levelHint->sprite = picture;
    MovePaper(kPaperOpen, kGrantSlideSeconds);
    ShowInterfaceAfterGrant();
    GameBase::isInputDisabled = true;
    isChangePos = true;
    ShowGrantedMarks();
    SetActive(hintPanel, true);
    OnPaperShown(true);
}

// Without a paper the caller gets an empty handle, while its changes to flags, overlay and input
// still go ahead.
engine::TweenHandle HintBulbBase::MovePaper(engine::Vector2 to, float seconds) {
    engine::RectTransform* paper = hintPaper.get();
    if (!paper) return {};
    // A slide still running (the grant's is longer than a toggle's) must not end on the wrong side.
    engine::tweens::Kill(paper);
    // Unscaled time matters here: a subclass may set the time scale to 0 in OnPaperShown just
    // after the slide starts, which would freeze a scaled slide at its first frame.
    return engine::tweens::AnchorPos(paper, to, seconds).SetUnscaled();
}

}  // namespace Velmora::Trickset
