/*
 * Combines the game's input flags with the pointer-over-interface test, read afresh at each call.
 */
#include "levels/common/InputGate.h"

#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"

namespace Velmora::Trickset::Common {

bool InputHeld() { return GameBase::isInputDisabled || GameBase::isInternetPanel; }

// The pointer test is skipped while input is already held.
bool InputHeldOrOverUI() { return InputHeld() || EventsManager::IsPointerOverUI(); }

}  // namespace Velmora::Trickset::Common
