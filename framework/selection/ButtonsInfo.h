#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "framework/selection/Buttons.h"

namespace engine {
class Button;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset {

/// A settings-area button of the selection screen: its click opens what `buttonPanels` names.
class ButtonsInfo : public engine::Behaviour {
public:
    /// What the button opens.
    Buttons buttonPanels = Buttons::feedback;
    /// The button on the same object (taken when it starts).
    engine::Ref<engine::Button> uiButton;

    /// OpenSettingsPanel(buttonPanels) on the selection screen, when one exists.
    void ClickOnButton();

    static void Describe(engine::Schema<ButtonsInfo>& s);

protected:
    void Start() override;
};

}  // namespace Velmora::Trickset
