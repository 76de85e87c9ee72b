/*
 * Answers what ads and analytics ask about the game by forwarding to stored preferences, the
 * settings state or the service object, and keeps no data of its own. Install puts this object in
 * both slots and the destructor takes it out again, so neither library is left holding a host that
 * is gone.
 */
#include "framework/service/ServiceHost.h"

#include "ads/config/GameConfigurationManager.h"
#include "engine/core/GameObject.h"
#include "framework/service/ServiceManager.h"
#include "framework/state/PlayerPrefsManager.h"
#include "framework/state/SettingsState.h"

namespace Velmora::Core {

using Velmora::Trickset::PlayerPrefsManager;

ServiceHost::~ServiceHost() {
    AdsHost::Uninstall(this);
    AnalyticsHost::Uninstall(this);
}

void ServiceHost::Install() {
    AdsHost::Install(this);
    AnalyticsHost::Install(this);
}

int ServiceHost::SessionCount() const { return PlayerPrefsManager::SessionCount(); }

bool ServiceHost::PrivacyAccepted() const { return ServiceManager::PrivacyPolicyStatus(); }

bool ServiceHost::MayOfferRateUs(int level) const {
    return !SettingsState::IsRated() && !SettingsState::IsRateDisplayed(level);
}

void ServiceHost::OfferRateUs(int level) {
    // Recorded before the popup opens, under the same level that MayOfferRateUs asks about, so
    // that level is not offered twice.
    SettingsState::SetRateDisplayed(level);
    ServiceManager::instance()->ShowRateUsPanel(true);
}

bool ServiceHost::IsSpareServiceObject(const engine::GameObject& object) const {
    // Only the kept service object stays; another one destroyed itself as it woke.
    auto* owner = object.GetComponentInParent<ServiceManager>();
    auto* kept = ServiceManager::storedInstance();
    // False for an object with no service object above it and while none is stored; true only
    // under one that is not the kept one.
    return owner && kept && kept != owner;
}

int ServiceHost::LevelsCount() { return ServiceManager::instance()->LevelsCount(); }

void ServiceHost::ForcefullyUpdate(const std::string& remoteVersion) {
    ServiceManager::instance()->ForcefullyUpdate(remoteVersion);
}

::GameConfigurationManager* ServiceHost::AdPolicy() { return ServiceManager::instance()->gameConfigurationManager.get(); }

int ServiceHost::CurrentLevel() const { return PlayerPrefsManager::levelPrefs(); }

int ServiceHost::SequenceId() const { return PlayerPrefsManager::SequenceID(); }

std::string ServiceHost::LevelArtPath(int level) {
    const auto record = ServiceManager::instance()->GetLevelData(level);
    // A level number without a record gives an empty path.
    return record ? record->LevelNamePath : std::string();
}

}  // namespace Velmora::Core
