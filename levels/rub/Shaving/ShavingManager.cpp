/*
 * Puts a copy of one hair template at each assigned spawn point when the level starts, and keeps
 * the copies in a list that shrinks as hairs finish falling. The trimmer's head calls RemoveHair
 * at the end of a fall, and the call that empties the list stops the sound, shuts off input and
 * schedules the completion.
 */
#include "levels/rub/Shaving/ShavingManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/rub/Shaving/Hair.h"

namespace Velmora::Trickset::Shaving {

namespace {
constexpr float kDestroyDelay = 0.2f;   // seconds after a hair has fallen
constexpr float kCompleteDelay = 0.7f;  // seconds after the last
}  // namespace

void ShavingManager::Describe(engine::Schema<ShavingManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("hairPrefab", &ShavingManager::hairPrefab);
    s.Field("hairSpawnPoints", &ShavingManager::hairSpawnPoints);
    s.Field("hairs", &ShavingManager::hairs);
}

void ShavingManager::Start() {
    if (!hairPrefab) {
        engine::LogError("{}: ShavingManager.hairPrefab is not assigned", gameObject()->name);
        return;
    }
    for (const engine::Ref<engine::Transform>& point : hairSpawnPoints) {
        if (!point) continue;
        engine::GameObject* copy = engine::Instantiate(hairPrefab->gameObject(), point->position(),
                                                       engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), transform());
        copy->SetActive(true);  // the template waits switched off in the level object
        hairs.emplace_back(copy->GetComponent<Hair>());
    }
}

void ShavingManager::RemoveHair(Hair* hair) {
    // The lookup makes a repeated call for the same hair do nothing: once erased it is no longer
    // found, so neither the destroy nor the win check runs twice.
    const auto listed = std::find_if(hairs.begin(), hairs.end(), [hair](const engine::Ref<Hair>& h) { return h.get() == hair; });
    if (!hair || listed == hairs.end()) return;
    hairs.erase(listed);
    engine::Destroy(hair->gameObject(), kDestroyDelay);
    CheckWinCondition();
}

// Reached only from RemoveHair after an erase, so a list that is empty from the start does not
// complete the level.
void ShavingManager::CheckWinCondition() {
    if (!hairs.empty()) return;
    Common::StopGameplaySfx(Velmora::Core::AudioSources::gameplaySounds);
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

}  // namespace Velmora::Trickset::Shaving
