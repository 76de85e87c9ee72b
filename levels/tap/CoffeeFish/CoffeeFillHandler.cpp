/*
 * Turns a press held on one collider into a rising cup, then finishes the cup and the pipe on a
 * timer and schedules the level's completion. Update moves through idle, holding, pouring and
 * complete, with isHolding, isAutoFilling and isComplete as the shared state. While holding, the
 * cup's own fill is the progress, so letting go keeps what was poured; the pour instead
 * interpolates from fills saved at its start. Enabling the component resets all of this, and
 * disabling it silences both sound channels.
 */
#include "levels/tap/CoffeeFish/CoffeeFillHandler.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/ServiceSounds.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerConst.h"
#include "levels/common/CameraPick.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"
#include "levels/common/TouchFirstInput.h"
#include "levels/tap/CoffeeFish/SpriteRendererVerticalFill.h"

namespace Velmora::Trickset::CoffeeFish {

namespace {

using Velmora::Core::AudioSources;

// Both durations are divisors, so this floor keeps the fill rates finite.
constexpr float kShortest = 0.01f;   // seconds
constexpr float kFullest = 0.999f;   // of the cup, where holding may hand over to the pour

// An empty clip name or an absent sound service means silence. The clip loops, so each start
// relies on a later Stop on the same channel.
void PlayLooped(AudioSources channel, const std::string& clip) {
    if (clip.empty()) return;
    if (auto* sound = ServiceSounds()) sound->PlaySound(channel, Velmora::Core::SoundManagerConst::gameplaySounds, clip, true);
}

void Stop(AudioSources channel) {
    if (auto* sound = ServiceSounds()) sound->StopSound(channel);
}

// A missing bar counts as empty, which lets StartAutoFill save a start value for a pipe that may
// not exist.
float FillOf(const SpriteRendererVerticalFill* bar) { return bar ? bar->FillAmount() : 0.0f; }

}  // namespace

void CoffeeFillHandler::Describe(engine::Schema<CoffeeFillHandler>& s) {
    using H = CoffeeFillHandler;
    s.Base<engine::Behaviour>();
    s.Field("coffee", &H::coffee);
    s.Field("coffeeInPipe", &H::coffeeInPipe);
    s.Field("inputCol", &H::inputCol);
    s.Field("componentsLayer", &H::componentsLayer);
    s.Field("holdDurationToNinety", &H::holdDurationToNinety);
    s.Field("autoStartFill", &H::autoStartFill);
    s.Field("autoFillDuration", &H::autoFillDuration);
    s.Field("completionDelay", &H::completionDelay);
    s.Field("holdSoundSource", &H::holdSoundSource);
    s.Field("holdSoundName", &H::holdSoundName);
    s.Field("autoFillSoundSource", &H::autoFillSoundSource);
    s.Field("autoFillSoundName", &H::autoFillSoundName);
    s.Field("onCompletionStarted", &H::onCompletionStarted);
}

engine::Camera* CoffeeFillHandler::stepCamera() const { return Common::StepCamera(); }

// Runs from Awake only, so values changed later are not clamped. A duration of 0 becomes 0.01 s
// and an autoStartFill of 1 becomes 0.999; an autoStartFill of 0 is allowed and starts the pour on
// the first HoldStep.
void CoffeeFillHandler::ClampValues() {
    holdDurationToNinety = std::max(holdDurationToNinety, kShortest);
    autoStartFill = std::clamp(autoStartFill, 0.0f, kFullest);
    autoFillDuration = std::max(autoFillDuration, kShortest);
    completionDelay = std::max(completionDelay, 0.0f);
}

void CoffeeFillHandler::Awake() { ClampValues(); }

void CoffeeFillHandler::OnEnable() {
    StopChannels();
    isHolding = isAutoFilling = isComplete = false;
    activeFingerId = -1;
    autoFillTimer = autoStartCoffeeFill = autoStartPipeFill = 0.0f;
    // StartAutoFill switches the collider off, so a second run needs it back on before a press can
    // hit it.
    if (inputCol) inputCol->SetEnabled(true);
    if (coffee) coffee->SetFill(0.0f);
    if (coffeeInPipe) coffeeInPipe->SetFill(0.0f);
}

void CoffeeFillHandler::Update() {
    // The gate comes before both branches, so while it is closed a running pour pauses as well as
    // the hold.
    if (Common::InputHeld() || isComplete) return;
    const float dt = engine::Time::deltaTime();
    if (isAutoFilling) {
        PourStep(dt);
        return;
    }
    ReadInput();
    // Comes after ReadInput, so a hold that begins there adds its first fill in the same frame.
    if (isHolding) HoldStep(dt);
}

// ---- input ----

void CoffeeFillHandler::ReadInput() {
    // The update step is empty because position is tested only when a hold begins; sliding off the
    // collider does not by itself stop the fill.
    const Common::FingerSteps steps{
        .begin = [this](engine::Vector2 screen, int finger) { TryBeginHold(screen, finger); },
        .update = [](engine::Vector2) {},
        .end = [this] { EndHold(); },
        .holding = [this] { return isHolding; },
    };
    Common::ReadTouchFirst(activeFingerId, steps);
    // The mouse may slide onto the pour area with the button held; a touch must begin on it.
    if (engine::Input::touchCount() == 0 && !engine::Input::GetMouseButtonDown(0) &&
        engine::Input::GetMouseButton(0) && !isHolding && activeFingerId == -1)
        TryBeginHold(engine::Input::PrimaryPointer().position, Common::kMouseFinger);
}

void CoffeeFillHandler::TryBeginHold(engine::Vector2 screen, int fingerId) {
    if (isHolding || isAutoFilling || isComplete || !inputCol || !inputCol->enabled()) return;
    // The pick must be inputCol itself, so another collider picked in its place blocks the press.
    // The null test above matters here: without an inputCol, a pick that hit nothing would compare
    // equal.
    if (Common::CameraPick(stepCamera(), screen, componentsLayer.value) != inputCol.get()) return;
    activeFingerId = fingerId;
    isHolding = true;
    auto* sound = ServiceSounds();
    if (!holdSoundName.empty() && sound && !sound->isAudioPlaying(holdSoundSource))
        PlayLooped(holdSoundSource, holdSoundName);
}

void CoffeeFillHandler::EndHold() {
    isHolding = false;
    activeFingerId = -1;
    Stop(holdSoundSource);
}

// ---- filling ----

void CoffeeFillHandler::HoldStep(float dt) {
    // The rate is autoStartFill / holdDurationToNinety, by default 0.9 / 1.5 = 0.6 a second, or
    // 0.01 in a frame of 1/60 s. The cap makes the fill land on autoStartFill exactly, however
    // long the frame. Without a cup there is no progress and the pour never starts.
    if (!coffee) return;
    const float fill = std::min(coffee->FillAmount() + autoStartFill / holdDurationToNinety * dt, autoStartFill);
    coffee->SetFill(fill);
    if (fill >= autoStartFill) StartAutoFill();
}

void CoffeeFillHandler::StartAutoFill() {
    // Stopped before the pour's clip starts: if both sources are set to the same channel, the
    // reverse order would cut off the pour.
    Stop(holdSoundSource);
    isHolding = false;
    isAutoFilling = true;
    activeFingerId = -1;
    autoFillTimer = 0.0f;
    autoStartCoffeeFill = FillOf(coffee.get());
    autoStartPipeFill = FillOf(coffeeInPipe.get());
    if (inputCol) inputCol->SetEnabled(false);
    onCompletionStarted.Invoke();
    PlayLooped(autoFillSoundSource, autoFillSoundName);
    engine::Haptics::Play(engine::HapticType::Medium);
    EventsManager::onDisableUI();
}

void CoffeeFillHandler::PourStep(float dt) {
    autoFillTimer += dt;
    // Clamping makes a long last frame end at exactly 1. With the defaults, halfway through at
    // 0.175 s, a cup that started at 0.9 shows 0.95 and a pipe that started at 0 shows 0.5.
    const float t = engine::math::Clamp01(autoFillTimer / autoFillDuration);
    if (coffee) coffee->SetFill(autoStartCoffeeFill + t * (1.0f - autoStartCoffeeFill));
    if (coffeeInPipe) coffeeInPipe->SetFill(autoStartPipeFill + t * (1.0f - autoStartPipeFill));
    if (t < 1.0f) return;
    Stop(autoFillSoundSource);
    isAutoFilling = false;
    // From now on Update returns at its first test, so the completion is scheduled once per
    // enabling.
    isComplete = true;
    GameBase::isInputDisabled = true;
    EventsManager::ScheduleLevelComplete(this, completionDelay);
}

// Disabling in the middle of a hold or pour would otherwise leave its looped clip playing.
void CoffeeFillHandler::OnDisable() { StopChannels(); }

void CoffeeFillHandler::StopChannels() const {
    Stop(holdSoundSource);
    Stop(autoFillSoundSource);
}

}  // namespace Velmora::Trickset::CoffeeFish
