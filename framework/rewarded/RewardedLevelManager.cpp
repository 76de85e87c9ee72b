/*
 * Places one reward level in the scene and moves the rotation on. Spawning happens on enable, and
 * the start report on Start reads the index and the copied list that spawning left behind. From
 * then on currentRewardLevelIndex names the level being played, while the stored preference
 * already points to the following one.
 */
#include "framework/rewarded/RewardedLevelManager.h"

#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "framework/rewarded/RewardedAnalytics.h"
#include "framework/state/PlayerPrefsManager.h"

namespace Velmora::Trickset {

const RewardedLevelData* RewardedLevelManager::currentRewardLevel() const {
    // The list is empty until spawning copies it, so an early call gets null. The returned pointer
    // refers into rewardLevels and is invalid once the list is assigned again.
    if (currentRewardLevelIndex < 0 || currentRewardLevelIndex >= static_cast<int>(rewardLevels.size())) return nullptr;
    return &rewardLevels[currentRewardLevelIndex];
}

void RewardedLevelManager::OnEnable() { SpawnRewardLevel(); }

void RewardedLevelManager::Start() {
    // A missing set leaves no entry, and then no start is reported.
    if (const RewardedLevelData* entry = currentRewardLevel())
        RewardedAnalytics::LevelStarted(PlayerPrefsManager::levelPrefs(), entry->name);
}

void RewardedLevelManager::SpawnRewardLevel() {
    const RewardedLevelSet* set = rewardedLevelData.get();
    if (!set || set->rewardedLevels.empty()) {
        engine::Log::Error("Reward level data missing or empty!");
        return;
    }
    rewardLevels = set->rewardedLevels;
    const int count = static_cast<int>(rewardLevels.size());
    // The empty set was turned away above, so count is at least 1 and the result is a valid index,
    // never -1.
    currentRewardLevelIndex = ClampedRewardIndex(count);
    const engine::GameObject* level = rewardLevels[currentRewardLevelIndex].rewardLvlTemplate.get();
    if (!level) {
        engine::LogError("Reward level template is missing for reward level {0}.", currentRewardLevelIndex);
        return;
    }
    try {
        // Enabling the object again spawns again; the earlier level is removed first so that two
        // do not overlap.
        if (engine::GameObject* previous = currentSpawnedLevel.get()) engine::Destroy(previous);
        // Keeps the template's own position but uses the identity rotation, with this object as
        // parent.
        currentSpawnedLevel = engine::Instantiate(level, level->transform()->position(),
                                                  engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), transform());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Failed to spawn reward level: ") + e.what());
    }
    // With 6 entries, index 2 stores 3 and index 5 stores 0. This also runs after a caught
    // placement failure, so the rotation still moves on.
    PlayerPrefsManager::SetRewardLevelPrefs((currentRewardLevelIndex + 1) % count);
}

void RewardedLevelManager::Describe(engine::Schema<RewardedLevelManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("rewardedLevelData", &RewardedLevelManager::rewardedLevelData);
    s.Field("winParticles", &RewardedLevelManager::winParticles);
    s.Field("currentRewardLevelIndex", &RewardedLevelManager::currentRewardLevelIndex);
    s.Field("rewardLevels", &RewardedLevelManager::rewardLevels);
    s.Field("currentSpawnedLevel", &RewardedLevelManager::currentSpawnedLevel);
}

}  // namespace Velmora::Trickset
