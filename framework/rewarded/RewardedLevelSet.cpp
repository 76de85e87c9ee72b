/*
 * Describes the reward-level data to the schema and turns the stored rotation index into one that
 * fits the set.
 */
#include "framework/rewarded/RewardedLevelSet.h"

#include <algorithm>

#include "engine/data/Schema.h"
#include "framework/state/PlayerPrefsManager.h"

namespace Velmora::Trickset {

void RewardedLevelData::Describe(engine::Schema<RewardedLevelData>& s) {
    s.Field("name", &RewardedLevelData::name);
    s.Field("cardImg", &RewardedLevelData::cardImg);
    s.Field("rewardLvlTemplate", &RewardedLevelData::rewardLvlTemplate);
    s.Field("hint", &RewardedLevelData::hint);
}

void RewardedLevelSet::Describe(engine::Schema<RewardedLevelSet>& s) {
    s.Field("rewardedLevels", &RewardedLevelSet::rewardedLevels);
}

int ClampedRewardIndex(int count) {
    // Must come first: std::clamp is undefined when its upper bound, here count - 1, is below 0.
    if (count <= 0) return -1;
    // With 6 entries, a stored 9 becomes 5 and a stored -2 becomes 0, so a set that shrank still
    // yields an entry.
    return std::clamp(PlayerPrefsManager::rewardLevelPrefs(), 0, count - 1);
}

}  // namespace Velmora::Trickset
