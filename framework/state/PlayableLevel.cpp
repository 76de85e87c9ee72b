/*
 * Turns the stored level number into one the level table can play, and writes a replacement back
 * so that the store agrees with the returned value.
 */
#include "framework/state/PlayableLevel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "framework/service/ServiceManager.h"
#include "framework/state/PlayerPrefsManager.h"

namespace Velmora::Trickset {

int PlayableLevel() {
    using Velmora::Core::ServiceManager;
    const int n = PlayerPrefsManager::levelPrefs();
    ServiceManager* service = ServiceManager::instance();
    const int count = service ? service->LevelsCount() : 0;
    // Without a service the count is 0, so past this return service is not null.
    if (count <= 0) return n;
    if (n >= 1 && (n <= count || service->_levelDataByNumber.count(n) > 0)) return n;
    int level = 1;
    if (n > count) {
        // With 40 levels, a stored 57 and UnlockedLevel 12, Locked mode gives 12 and the other
        // modes give 40.
        level = count;
        if (service->currentGameState == Velmora::Core::GameState::Locked)
            level = std::clamp(engine::Prefs::GetInt("UnlockedLevel", 1), 1, count);
    }
    engine::LogError("The stored level number {} is no level (levels 1 to {}); level {} is played instead", n, count,
                     level);
    PlayerPrefsManager::SetLevelPrefs(level);
    engine::Prefs::RequestSave();
    return level;
}

}  // namespace Velmora::Trickset
