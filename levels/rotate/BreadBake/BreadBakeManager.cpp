/*
 * Clears the shared input flag when the level starts, so a value left set earlier does not carry
 * over.
 */
#include "levels/rotate/BreadBake/BreadBakeManager.h"

#include "engine/data/Schema.h"
#include "framework/events/GameBase.h"

namespace Velmora::Trickset::BreadBake {

void BreadBakeManager::Start() { GameBase::isInputDisabled = false; }

void BreadBakeManager::Describe(engine::Schema<BreadBakeManager>& s) { s.Base<engine::Behaviour>(); }

}  // namespace Velmora::Trickset::BreadBake
