/*
 * Checks clicked letters against a target word, one position at a time, and ends the level when
 * the last position matches. A key's button listener reaches KeyPressed on the manager, which
 * either lights the text at currentIndex and steps on, or sends the index back to 0 and recolours
 * the row. ChangeTextColor reads currentIndex too, so lighting has to come before the increment.
 * The final match goes to WordComplete, which shuts input at once and leaves the canvas switch and
 * the completion event to a delayed call.
 */
#include "levels/tap/templates/keyboardword/KeyboardWord.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/HtmlColor.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/InterfaceCanvas.h"

namespace Velmora::Trickset {

namespace {

using Velmora::Core::AudioSources;

constexpr float kLetterScale = 1.2f;
constexpr float kLetterBounceSeconds = 0.25f;
constexpr float kPulseDelay = 0.15f;
constexpr float kCompleteSeconds = 2.0f;  // real time
constexpr float kShakeSeconds = 0.25f;
constexpr float kShakeStrength = 10.0f;  // canvas units

}  // namespace

void KeyboardWord::Start() {
    Common::LendGameplayCamera(stepCanvas.get());
    // A word longer than its row of letters could never be shown typed: say so once, and the
    // letters past the row light nothing.
    if (charTexts.size() < targetWord.size())
        engine::LogError("{}: {}.charTexts: {} texts for the {} letters of \"{}\"", gameObject()->name, type().name,
                         charTexts.size(), targetWord.size(), targetWord);
}

void KeyboardWord::KeyPressed(char pressedChar) {
    if (Common::InputHeld()) return;
    // An empty word stops here as well, since index 0 is already past its end.
    if (currentIndex < 0 || currentIndex >= static_cast<int>(targetWord.size())) return;
    Common::PlayGameplaySfx(AudioSources::gameplaySounds2, "keyClick");
    // toupper needs a value in unsigned char range, hence the inner cast. The target letter is
    // compared as it stands, so a lower-case letter in targetWord could not match.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(pressedChar)));
    if (upper == targetWord[static_cast<size_t>(currentIndex)]) {
        ChangeTextColor(correctHexColor);
        ++currentIndex;
        if (currentIndex == static_cast<int>(targetWord.size())) WordComplete();
        return;
    }
    engine::LogInfo("Wrong character pressed.");
    // The wrong key is not retried as a first letter: for "STAR", typing S, T, S leaves the index
    // at 0, and S has to be pressed again.
    currentIndex = 0;
    Common::PlayGameplaySfx(AudioSources::gameplaySounds2, "keywrong");
    if (keyHolder)
        engine::tweens::ShakePosition(keyHolder->transform(), kShakeSeconds, kShakeStrength, 10, 90.0f, false, true);
    ResetTextColor();
}

void KeyboardWord::ChangeTextColor(const std::string& hexColor) {
    engine::Color color;
    if (!engine::TryParseHtmlString(hexColor, color)) {
        engine::LogError("Invalid hex color code: {}", hexColor);
        return;
    }
    // Letters beyond the row still count towards the word; they just have no text to light.
    if (currentIndex >= static_cast<int>(charTexts.size())) return;
    engine::Text* text = charTexts[static_cast<size_t>(currentIndex)].get();
    if (!text) return;
    text->color = color;
    // Two Yoyo loops grow the letter and then bring it back to the scale it started from.
    engine::tweens::Scale(text->transform(), kLetterScale, kLetterBounceSeconds)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InBack);
}

void KeyboardWord::ResetTextColor() {
    engine::Color color;
    if (!engine::TryParseHtmlString(wrongHexColor, color)) return;
    for (const auto& text : charTexts)
        if (text) text->color = color;
}

engine::Transform* KeyboardWord::PulsingPart() const {
    engine::Transform* holder = keyHolder ? keyHolder->transform() : nullptr;
    return holder && holder->childCount() > 1 ? holder->GetChild(1) : nullptr;
}

void KeyboardWord::WordComplete() {
    if (!successLine_.empty()) engine::LogInfo("{}", successLine_);
    // With the index back at 0, WordDone() is the sign of a finished word, not currentIndex.
    currentIndex = 0;
    wordDone_ = true;
    if (engine::Transform* pulse = PulsingPart())
        engine::tweens::Scale(pulse, kLetterScale, kLetterBounceSeconds)
            .SetLoops(4, engine::LoopType::Yoyo)
            .SetDelay(kPulseDelay);
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    // Real time, and tied to the level object: leaving first completes nothing.
    const engine::Ref<engine::Canvas> canvas = stepCanvas;
    engine::tweens::DelayedCall(kCompleteSeconds, [canvas] {
        Common::SwitchCanvasToWorld(canvas.get(), false);
        EventsManager::onLevelComplete();
    }).SetLink(gameObject());
}

// ---- keys ----

void KeyboardKeyBase::Start() {
    img = GetComponent<engine::Image>();
    if (img) initSprite = img->sprite;
    if (transform()->childCount() > 0) textTr = transform()->GetChild(0);
    button = GetComponent<engine::Button>();
    if (engine::Button* b = button.get()) {
        // Clearing first means one click sends one letter, whatever code added to the button
        // earlier.
        b->onClick.RemoveAllListeners();
        // The listener holds a Ref and tests it on each click, so it does not call into a key that
        // is gone.
        const engine::Ref<KeyboardKeyBase> self = this;
        b->onClick.AddListener([self] {
            if (KeyboardKeyBase* key = self.get()) key->KeyPressed();
        });
    }
}

void KeyboardKeyBase::OnPointerDown(engine::PointerEventData&) {
    if (img) img->sprite = sp;
    if (textTr) textTr->SetLocalPosition(engine::Vector3(0.0f, -2.0f, 0.0f));
}

void KeyboardKeyBase::OnPointerUp(engine::PointerEventData&) {
    if (img) img->sprite = initSprite;
    // The rest height is the fixed 14, not a value remembered in Start, so labels need to be laid
    // out at y 14 to return to where they began.
    if (textTr) textTr->SetLocalPosition(engine::Vector3(0.0f, 14.0f, 0.0f));
}

}  // namespace Velmora::Trickset
