/*
 * Fetches the level count from the service manager on each call and keeps no copy.
 */
#include "framework/events/GameBase.h"

#include "framework/service/ServiceManager.h"

namespace Velmora::Trickset {

int GameBase::levelsCount() { return Velmora::Core::ServiceManager::instance()->LevelsCount(); }

}  // namespace Velmora::Trickset
