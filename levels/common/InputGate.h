#pragma once
// The gate a level reads before it takes a touch: level input is held while the game disables it
// (a popup, a completion on its way) and while the no-network notice is up.

namespace Velmora::Trickset::Common {

/// True while level input is held: GameBase::isInputDisabled or GameBase::isInternetPanel.
bool InputHeld();
/// InputHeld(), or the pointer is over the interface (a touch there is the interface's).
bool InputHeldOrOverUI();

}  // namespace Velmora::Trickset::Common
