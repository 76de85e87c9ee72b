#pragma once

namespace Velmora::Core {

/// Registers the popup components (Velmora.Core.PrivacyStatus, Velmora.Trickset.ButtonClickHandler,
/// Velmora.Core.RateUs, GoogleReviewManager) and the buttonType enum for scene data. Safe to call
/// more than once.
void RegisterPopupsTypes();

}  // namespace Velmora::Core
