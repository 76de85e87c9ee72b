/*
 * Tracks the buttons still on and ends the level when the list runs empty. A RippingButton calls
 * PlayRipping as it comes off and OnButtonRipped after its own delay; the second call drops it
 * from the list and, on the last one, locks input, stops the scissors and raises the completion
 * events.
 */
#include "levels/rub/ButtonRipping/ButtonsRippingManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/rub/ButtonRipping/RippingButton.h"
#include "levels/rub/ButtonRipping/ScissorsManager.h"

namespace Velmora::Trickset::ButtonRipping {

void ButtonsRippingManager::Describe(engine::Schema<ButtonsRippingManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("_audioSource", &ButtonsRippingManager::_audioSource);
    s.Field("_buttons", &ButtonsRippingManager::_buttons);
    s.Field("scissorsManager", &ButtonsRippingManager::scissorsManager);
}

void ButtonsRippingManager::Start() {
    const std::string& level = gameObject()->name;
    // An empty entry never reports a rip, so leaving it in would keep the list from ever running
    // empty.
    const auto missing = std::count_if(_buttons.begin(), _buttons.end(), [](const auto& b) { return !b; });
    if (missing > 0) {
        engine::LogError("{}: ButtonsRippingManager._buttons has {} missing entries; they are left out", level, missing);
        std::erase_if(_buttons, [](const auto& b) { return !b; });
    }
    if (_buttons.empty()) engine::LogError("{}: ButtonsRippingManager._buttons lists no button", level);
    if (!scissorsManager) engine::LogError("{}: ButtonsRippingManager.scissorsManager is not set", level);
}

void ButtonsRippingManager::PlayRipping() {
    if (_audioSource) Common::PlayOnOwnSource(_audioSource.get(), _audioSource->clip);
}

void ButtonsRippingManager::OnButtonRipped(RippingButton* button) {
    // A button not on the list, or reported twice, removes and destroys nothing.
    const auto it = std::find_if(_buttons.begin(), _buttons.end(), [&](const auto& b) { return b.get() == button; });
    if (it != _buttons.end()) {
        _buttons.erase(it);
        // The button leaves the count now but its object stays for kDestroyDelay, about 4 s after
        // the rip with the 2 s report delay.
        engine::Destroy(button->gameObject(), kDestroyDelay);
    }
    if (!_buttons.empty() || isComplete_) return;
    isComplete_ = true;
    GameBase::isInputDisabled = true;
    if (scissorsManager) {
        scissorsManager->StopCutting();
        // Makes OnMouseDown refuse a new press, which would start the cutting sound and animation
        // again.
        scissorsManager->isGameComplete = true;
    }
    EventsManager::onLevelComplete();
    EventsManager::onDisableUI();
}

}  // namespace Velmora::Trickset::ButtonRipping
