/*
 * Binds each start-screen component class to the full name string under which scene data refers to
 * it.
 */
#include "framework/start/StartTypes.h"

#include "engine/data/Schema.h"
#include "framework/start/LoadingEvents.h"
#include "framework/start/MainMenuHandler.h"

namespace Velmora::Core {

void RegisterStartTypes() {
    engine::RegisterComponent<MainMenuHandler>("Velmora.Core.MainMenuHandler");
    engine::RegisterComponent<LoadingEvents>("Velmora.Core.LoadingEvents");
}

}  // namespace Velmora::Core
