/*
 * Serves switches and links with one component, using btnType to choose the action. Enabling it
 * looks up the toggle and button on its own object and installs itself as their listener; a toggle
 * then gets its stored setting shown. Toggle changes go to SetToggleState and button clicks to
 * EmailClick. The toggle is the inverse of the setting, so the value is negated once on reading
 * and once on storing.
 */
#include "framework/popups/ButtonClickHandler.h"

#include "engine/data/EnumNames.h"
#include "engine/data/Schema.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/sound/ServiceSounds.h"
#include "framework/service/ServiceManager.h"
#include "framework/state/SettingsState.h"

namespace Velmora::Trickset {

using Velmora::Core::ServiceManager;
using Velmora::Core::SettingsState;

void ButtonClickHandler::OnEnable() {
    toggleButton = GetComponent<engine::Toggle>();
    clickBtn = GetComponent<engine::Button>();
    engine::Ref<ButtonClickHandler> self(this);
    if (engine::Button* button = clickBtn.get()) {
        // OnEnable can run many times. Without this each run would add a listener, and after two
        // runs one click would open the link twice. It also drops listeners added elsewhere in
        // code.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self] {
            if (self) self->EmailClick();
        });
    }
    if (engine::Toggle* toggle = toggleButton.get()) {
        toggle->onValueChanged.RemoveAllListeners();
        toggle->onValueChanged.AddListener([self](bool state) {
            if (self) self->SetToggleState(state);
        });
        // Comes after the listener is installed, so a change made here passes through
        // SetToggleState too.
        setOnOffState();
    }
}

void ButtonClickHandler::setOnOffState() {
    engine::Toggle* toggle = toggleButton.get();
    if (!toggle) return;
    // With haptics stored as true the toggle is set to false; if that fires the listener,
    // SetToggleState(false) stores true again, so the setting survives the round trip.
    if (btnType == buttonType::heptic) toggle->SetIsOn(!SettingsState::HapticState());
    else if (btnType == buttonType::sound) toggle->SetIsOn(!SettingsState::MusicState());
}

void ButtonClickHandler::SetToggleState(bool state) {
    playClickSound();
    const bool value = !state;
    if (btnType == buttonType::heptic) {
        SettingsState::SetHapticState(value);
        // Passes on the setting as read back from SettingsState, so the engine follows the stored
        // state.
        engine::Haptics::SetEnabled(SettingsState::HapticState());
    } else if (btnType == buttonType::sound) {
        // setOnOffState reads only the music setting, so music and sound have to be written
        // together for the toggle to stand for both.
        SettingsState::SetMusicState(value);
        SettingsState::SetSoundState(value);
        // The first click sounded only if sound was on, this one only if it is on now: one is heard.
        playClickSound();
    }
}

void ButtonClickHandler::EmailClick() {
    playClickSound();
    // Other values of btnType give the click sound and nothing more.
    if (btnType == buttonType::email) ServiceManager::instance()->Feedback();
    else if (btnType == buttonType::privacy) ServiceManager::instance()->OpenPrivacyLink();
}

void ButtonClickHandler::playClickSound() { PlayTapSound(); }

void ButtonClickHandler::Describe(engine::Schema<ButtonClickHandler>& s) {
    // Registered beside the field that uses it. The strings are the names used in data, so
    // "heptic" must keep its spelling to match.
    engine::RegisterEnum<buttonType>({{"none", buttonType::none},
                                      {"sound", buttonType::sound},
                                      {"heptic", buttonType::heptic},
                                      {"email", buttonType::email},
                                      {"privacy", buttonType::privacy}});
    s.Base<engine::Behaviour>();
    s.Field("toggleButton", &ButtonClickHandler::toggleButton);
    s.Field("clickBtn", &ButtonClickHandler::clickBtn);
    s.Field("btnType", &ButtonClickHandler::btnType);
    s.Method("setOnOffState", &ButtonClickHandler::setOnOffState);
    s.Method("SetToggleState", &ButtonClickHandler::SetToggleState);
    s.Method("EmailClick", &ButtonClickHandler::EmailClick);
    s.Method("playClickSound", &ButtonClickHandler::playClickSound);
}

}  // namespace Velmora::Trickset
