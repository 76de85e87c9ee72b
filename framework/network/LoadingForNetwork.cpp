/*
 * Hides the loading panel owned by the service object's OfflineChecker, looking the checker up on
 * each call so that no reference to it is kept.
 */
#include "framework/network/LoadingForNetwork.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "framework/network/OfflineChecker.h"
#include "framework/service/ServiceManager.h"

namespace Velmora::Tintwhirl {

::OfflineChecker* LoadingForNetwork::ServiceOfflineChecker() {
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
    return service ? service->offlineChecker.get() : nullptr;
}

void LoadingForNetwork::CloseLoadingPanel() {
    ::OfflineChecker* checker = ServiceOfflineChecker();
    // A missing ServiceManager and a manager without a checker both arrive here as null and give
    // the same message.
    if (!checker) {
        engine::LogError("LoadingForNetwork on '{}': the service object has no connectivity watchdog", name());
        return;
    }
    // An unset panel is skipped without a log entry.
    if (engine::GameObject* panel = checker->loadingPanel.get()) panel->SetActive(false);
}

void LoadingForNetwork::Describe(engine::Schema<LoadingForNetwork>& s) {
    s.Base<engine::Behaviour>();
    s.Method("CloseLoadingPanel", &LoadingForNetwork::CloseLoadingPanel);
}

}  // namespace Velmora::Tintwhirl
