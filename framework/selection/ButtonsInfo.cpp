/*
 * Connects a settings button to the selection screen. On start it takes over the click of the
 * button on its own object, and each click passes the configured value to the screen, which
 * decides what to open.
 */
#include "framework/selection/ButtonsInfo.h"

#include "engine/data/EnumNames.h"
#include "engine/data/Schema.h"
#include "engine/ui/Button.h"
#include "framework/selection/LevelSelectionHandler.h"

namespace Velmora::Trickset {

void ButtonsInfo::Start() {
    uiButton = GetComponent<engine::Button>();
    if (engine::Button* button = uiButton.get()) {
        // Drops the listeners already on the button, so a click runs ClickOnButton() once; a
        // listener added in code before this point is lost.
        button->onClick.RemoveAllListeners();
        // The button stores the callback and may outlive this component, so the reference is
        // checked at click time.
        engine::Ref<ButtonsInfo> self(this);
        button->onClick.AddListener([self] {
            if (self) self->ClickOnButton();
        });
    }
}

void ButtonsInfo::ClickOnButton() {
    // Without a selection screen the click does nothing.
    if (LevelSelectionHandler* screen = LevelSelectionHandler::Instance.get()) screen->OpenSettingsPanel(buttonPanels);
}

void ButtonsInfo::Describe(engine::Schema<ButtonsInfo>& s) {
    // Registered ahead of the buttonPanels field, which has this enum type. The names are listed
    // by hand, so a value added to Buttons needs an entry here to be known by name.
    engine::RegisterEnum<Buttons>({{"feedback", Buttons::feedback},
                                   {"contactus", Buttons::contactus},
                                   {"privacy", Buttons::privacy},
                                   {"childrenprivacy", Buttons::childrenprivacy},
                                   {"termsofuse", Buttons::termsofuse},
                                   {"youtube", Buttons::youtube},
                                   {"facebook", Buttons::facebook},
                                   {"instagram", Buttons::instagram},
                                   {"acceptPrivacy", Buttons::acceptPrivacy},
                                   {"settingsPanel", Buttons::settingsPanel},
                                   {"rateus", Buttons::rateus},
                                   {"watchVideoPanel", Buttons::watchVideoPanel},
                                   {"crossPromotion", Buttons::crossPromotion}});
    s.Base<engine::Behaviour>();
    s.Field("buttonPanels", &ButtonsInfo::buttonPanels);
    s.Field("uiButton", &ButtonsInfo::uiButton);
    s.Method("ClickOnButton", &ButtonsInfo::ClickOnButton);
}

}  // namespace Velmora::Trickset
