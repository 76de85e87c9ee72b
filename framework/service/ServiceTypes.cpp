/*
 * Ties the service object's class to the type name by which scene data finds it.
 */
#include "framework/service/ServiceTypes.h"

#include "engine/data/Schema.h"
#include "framework/service/ServiceManager.h"

namespace Velmora::Core {

void RegisterServiceTypes() {
    engine::RegisterComponent<ServiceManager>("Velmora.Core.ServiceManager");
}

}  // namespace Velmora::Core
