#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Core {

/// The privacy popup the player accepts once. Until then every showing reports itself and
/// scales its card in; accepting stores the acceptance, starts the ad consent, resets the current
/// level to 1 and arms the selection screen's automatic entry. Once accepted, a showing only
/// restarts the consent flow and hides the popup.
class PrivacyStatus : public engine::Behaviour {
public:
    /// The popup's card, scaled in when shown.
    engine::Ref<engine::GameObject> privacyPanel;

    /// The accept button.
    void AcceptPolicy();
    /// The feedback link: the prepared feedback e-mail.
    void Feedback();
    /// The privacy-page link.
    void ClickPrivacyBtn();
    /// "Tap" when the sound service exists.
    void playClickSound();

    static void Describe(engine::Schema<PrivacyStatus>& s);

protected:
    void OnEnable() override;
};

}  // namespace Velmora::Core
