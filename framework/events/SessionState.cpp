/*
 * Puts the static flags that outlive a scene back to their starting values, then runs the resets
 * that level families have added. The list keeps the order of adding, and those resets run last,
 * so they already see the framework's own statics reset.
 */
#include "framework/events/SessionState.h"

#include <algorithm>
#include <vector>

#include "ads/config/RemoteConfigurationManager.h"
#include "engine/core/Time.h"
#include "framework/events/GameBase.h"
#include "framework/events/ScratchGates.h"
#include "framework/gameplay/GameManager.h"
#include "framework/selection/LevelSelectionHandler.h"

namespace Velmora::Trickset {

namespace {

// The families' resets, added at type registration (explicit calls, never static initialisers).
std::vector<void (*)()>& FamilyResets() {
    static std::vector<void (*)()> resets;
    return resets;
}

}  // namespace

void AddSessionReset(void (*reset)()) {
    auto& resets = FamilyResets();
    // Null is ignored; the linear search drops duplicates.
    if (reset && std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
}

void ResetSessionState() {
    GameBase::isInputDisabled = false;
    GameBase::isInternetPanel = false;
    GameBase::isTab = false;
    GameManager::lastLevelPlayed = false;
    LevelSelectionHandler::loadScene = false;
    LevelSelectionHandler::AutoLoadLevel = true;
    engine::Time::SetTimeScale(1.0f);

    ScratchGates::Reset();
    RemoteConfigurationManager::ResetSchedule();

    // A reset must not add a new one here: growing the vector would invalidate this loop's
    // iterators.
    for (void (*reset)() : FamilyResets()) reset();
}

}  // namespace Velmora::Trickset
