/*
 * Works out the level after the current one and stores it as unlocked if it is higher than the
 * stored mark.
 */
#include "framework/state/UnlockedLevel.h"

#include <algorithm>

#include "engine/platform/KeyValueStore.h"
#include "framework/events/GameBase.h"
#include "framework/service/ServiceManager.h"
#include "framework/state/PlayerPrefsManager.h"

namespace Velmora::Trickset {

void AdvanceUnlockedLevel() {
    constexpr const char* kUnlockedLevelKey = "UnlockedLevel";
    if (Velmora::Core::ServiceManager::instance()->currentGameState != Velmora::Core::GameState::Locked) return;
    const int count = GameBase::levelsCount();
    if (count <= 0) return;
    const int n = PlayerPrefsManager::levelPrefs();
    // With 40 levels, 7 gives 8 and 40 gives 41, clamped to 40; 57 is first cut to 40. With a
    // single level the result stays 1.
    const int target = std::clamp(n <= 0 ? 2 : std::min(n, count) + 1, 1, count);
    const int unlocked = std::clamp(engine::Prefs::GetInt(kUnlockedLevelKey, 1), 1, count);
    if (unlocked < target) {
        engine::Prefs::SetInt(kUnlockedLevelKey, target);
        engine::Prefs::RequestSave();
    }
}

}  // namespace Velmora::Trickset
