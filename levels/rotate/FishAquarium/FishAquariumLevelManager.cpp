/*
 * Wires the level together and ends it: Start hands the manager to the fish and the jar, and
 * OnFishSettled turns the fish's settling into a single level completion. PlaySfx, which the jar
 * uses too, ties this level's sounds to one channel.
 */
#include "levels/rotate/FishAquarium/FishAquariumLevelManager.h"

#include "engine/data/Schema.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/rotate/FishAquarium/AquariumFish.h"
#include "levels/rotate/FishAquarium/FishBowl.h"

namespace Velmora::Trickset::FishAquarium {

void PlaySfx(const std::string& name) { Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds2, name); }

void FishAquariumLevelManager::Start() {
    if (aquariumFish) aquariumFish->Initialize(this);
    if (fishBowl) fishBowl->Initialize(this);
}

void FishAquariumLevelManager::OnFishSettled() {
    if (isComplete) return;
    // Set before anything is raised, so a second call, even from a listener of the event below,
    // does nothing.
    isComplete = true;
    GameBase::isInputDisabled = true;
    PlaySfx(completeSfxName);
    onLevelCompleteStarted.Invoke();
    EventsManager::onDisableUI();
    // Scheduled last, once input and interface are switched off, so the delay isn't left open to
    // play.
    EventsManager::ScheduleLevelComplete(this, completeDelay);
}

void FishAquariumLevelManager::Describe(engine::Schema<FishAquariumLevelManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("fishBowl", &FishAquariumLevelManager::fishBowl);
    s.Field("aquariumFish", &FishAquariumLevelManager::aquariumFish);
    s.Field("completeDelay", &FishAquariumLevelManager::completeDelay);
    s.Field("completeSfxName", &FishAquariumLevelManager::completeSfxName);
    s.Field("onLevelCompleteStarted", &FishAquariumLevelManager::onLevelCompleteStarted);
    s.Field("isComplete", &FishAquariumLevelManager::isComplete);
}

}  // namespace Velmora::Trickset::FishAquarium
