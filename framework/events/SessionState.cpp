#include "framework/events/SessionState.h"

#include <algorithm>
#include <vector>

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

    namespace G = ScratchGates;
    G::JamManager_IsJamSlicer = false;
    G::JamManager_isJamApplicable = false;
    G::JamManager_jamSlicePos = {0, 0, 0};
    G::JamManager_collidedObject.reset();
    G::WindowClean_WindowCleanHandler_IsCleanable = false;
    G::WindowClean_WindowCleanHandler_jamSlicePos = {0, 0, 0};
    G::MirrorClean_WindowCleanHandler_IsCleanable = false;
    G::MirrorClean_WindowCleanHandler_jamSlicePos = {0, 0, 0};
    G::HairDyeHandler_IsCleanable = false;
    G::PaintonWallHandler_IsRollerMove = false;
    G::PaintonWallHandler_isPaintApplicable = false;
    G::PaintonWallHandler_rollerAreaPos = {0, 0, 0};
    G::ButterController_IsScratching = false;
    G::ButterController_butterPosition = {0, 0, 0};

    for (void (*reset)() : FamilyResets()) reset();
}

}  // namespace Velmora::Trickset
