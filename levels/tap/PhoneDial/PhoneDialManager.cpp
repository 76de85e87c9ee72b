/*
 * Collects key presses into a display text and judges it when the fifth character arrives. Start
 * launches Begin, which empties the display and opens the hint panel; after that, getButtonName
 * drives everything. A match goes to RightNumber, which completes the level after a delay, while a
 * mismatch runs ShowHintAgain, which resets the keypad for another attempt. The flags answered_
 * and checking_ shut out keys while either outcome plays.
 */
#include "levels/tap/PhoneDial/PhoneDialManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/platform/Haptics.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InterfaceCanvas.h"

namespace Velmora::Trickset::PhoneDial {

namespace {

using Velmora::Core::AudioSources;

// Compared with the text's size in bytes, so a key should add one character. finalText needs
// exactly this length too: the check comes at five characters, so a shorter or longer number could
// never match.
constexpr size_t kDigits = 5;
constexpr float kCompleteDelay = 1.0f;  // real seconds
constexpr float kShakeDelay = 0.25f;
constexpr float kShakeSeconds = 0.75f;
constexpr float kShakeDegrees = 12.0f;
constexpr float kHintDelay = 0.25f;

}  // namespace

void PhoneDialManager::Describe(engine::Schema<PhoneDialManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("workingCanvas", &PhoneDialManager::workingCanvas);
    s.Field("hintPanel", &PhoneDialManager::hintPanel);
    s.Field("dialText", &PhoneDialManager::dialText);
    s.Field("inputBlocker", &PhoneDialManager::inputBlocker);
    s.Field("PhoneObj", &PhoneDialManager::PhoneObj);
    s.Field("finalText", &PhoneDialManager::finalText);
    // Registered by name, so a rename has to be matched wherever scene data names the method.
    s.Method("getButtonName", &PhoneDialManager::getButtonName);
}

void PhoneDialManager::Start() {
    if (!dialText) engine::LogError("{}: PhoneDialManager.dialText is missing", gameObject()->name);
    StartCoroutine(Begin());
}

engine::Routine PhoneDialManager::Begin() {
    if (dialText) dialText->text.clear();
    Common::LendGameplayCamera(workingCanvas.get());
    // Leaves one frame between lending the camera to the canvas and showing the panel.
    co_await engine::NextFrame();
    if (hintPanel) hintPanel->SetActive(true);
}

void PhoneDialManager::getButtonName(std::string name) {
    // Once the number is being answered, keys wait (right: for good; wrong: until the hint
    // panel is back), so one attempt is judged once.
    if (answered_ || checking_ || GameBase::isInternetPanel || !dialText) return;
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "dial");
    dialText->text += name;
    engine::Haptics::Play(engine::HapticType::Soft);
    // With finalText "43241", "4324" returns here, and the next "1" brings the size to five and
    // leads to the comparison.
    if (dialText->text.size() < kDigits) return;
    // Switched on for both outcomes. ShowHintAgain takes it off again, while after the right
    // number it stays on.
    if (inputBlocker) inputBlocker->SetActive(true);
    if (dialText->text == finalText) {
        RightNumber();
        return;
    }
    // Set before the routine starts, so a further key can't add a sixth character while the wrong
    // number is on display.
    checking_ = true;
    StartCoroutine(ShowHintAgain());
}

// answered_ is not reset, so the keypad stays closed until the level ends.
void PhoneDialManager::RightNumber() {
    answered_ = true;
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "ringing");
    EventsManager::onDisableUI();
    // Real time, tied to the level object: leaving first completes nothing.
    const engine::Ref<engine::Canvas> canvas = workingCanvas;
    // Captures its own reference to the canvas and returns it to world rendering before raising
    // the completion.
    engine::tweens::DelayedCall(kCompleteDelay, [canvas] {
        Common::SwitchCanvasToWorld(canvas.get(), true);
        EventsManager::onLevelComplete();
    }).SetTarget(this).SetLink(gameObject());
}

// Takes about 1.25 s: 0.25 s before the shake, 0.75 s of shaking and 0.25 s after it. Without
// PhoneObj the shake is left out and it takes 0.5 s.
engine::Routine PhoneDialManager::ShowHintAgain() {
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "wrong");
    co_await engine::WaitForSeconds(kShakeDelay);
    engine::Haptics::Play(engine::HapticType::Failure);
    if (PhoneObj) {
        engine::TweenHandle shake = engine::tweens::ShakeRotation(PhoneObj->transform(), kShakeSeconds,
                                                                  engine::Vector3(0.0f, 0.0f, kShakeDegrees), 10, 90.0f,
                                                                  false, true)
                                        .SetEase(engine::Ease::OutQuad)
                                        .SetLink(gameObject());
        // Waits for the shake to end, so the wrong digits stay readable until then.
        co_await shake;
    }
    if (dialText) dialText->text.clear();
    co_await engine::WaitForSeconds(kHintDelay);
    // The keypad opens again under the hint panel, which covers it until it is closed.
    if (inputBlocker) inputBlocker->SetActive(false);
    // Cleared after the display has been emptied, so the next attempt starts from zero characters.
    checking_ = false;
    if (hintPanel) hintPanel->SetActive(true);
}

}  // namespace Velmora::Trickset::PhoneDial
