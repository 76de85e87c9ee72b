#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Toggle;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset {

/// What a settings switch or link drives.
enum class buttonType { none = 0, sound = 1, heptic = 2, email = 3, privacy = 4 };

/// A switch or link of the settings panel. A switch's toggle is on while its setting is OFF:
/// the sound switch drives music and sound effects together, the haptics switch the haptics.
/// A link opens the feedback e-mail or the privacy page.
class ButtonClickHandler : public engine::Behaviour {
public:
    /// The toggle on its own object, if any (taken when enabled).
    engine::Ref<engine::Toggle> toggleButton;
    /// The button on its own object, if any (taken when enabled).
    engine::Ref<engine::Button> clickBtn;
    /// What it drives.
    buttonType btnType = buttonType::none;

    /// Shows the stored switch on the toggle (on = switched off); the toggle's change stores the
    /// same value again.
    void setOnOffState();
    /// The toggle's listener: stores NOT `state` for the switch and applies it.
    void SetToggleState(bool state);
    /// The button's listener: the feedback e-mail or the privacy page.
    void EmailClick();
    /// "Tap" when the sound service exists (silent while sound is off).
    void playClickSound();

    static void Describe(engine::Schema<ButtonClickHandler>& s);

protected:
    void OnEnable() override;
};

}  // namespace Velmora::Trickset
