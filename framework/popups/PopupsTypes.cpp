/*
 * Binds the popup component classes to the names by which scene data refers to them.
 */
#include "framework/popups/PopupsTypes.h"

#include "engine/data/Schema.h"
#include "framework/popups/ButtonClickHandler.h"
#include "framework/popups/GoogleReviewManager.h"
#include "framework/popups/PrivacyStatus.h"
#include "framework/popups/RateUs.h"

namespace Velmora::Core {

void RegisterPopupsTypes() {
    engine::RegisterComponent<PrivacyStatus>("Velmora.Core.PrivacyStatus");
    // buttonType needs no line of its own, as this component's Describe registers it.
    engine::RegisterComponent<Velmora::Trickset::ButtonClickHandler>("Velmora.Trickset.ButtonClickHandler");
    engine::RegisterComponent<RateUs>("Velmora.Core.RateUs");
    // This class lives in the global namespace, so its name has no prefix.
    engine::RegisterComponent<::GoogleReviewManager>("GoogleReviewManager");
}

}  // namespace Velmora::Core
