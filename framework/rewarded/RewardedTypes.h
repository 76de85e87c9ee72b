#pragma once

namespace Velmora::Trickset {

/// Registers the reward-level types under their data names: the records RewardedLevelData and
/// RewardedLevelSet (so Resources::Load<RewardedLevelSet>("Data/RewardedLevelSet") reads the set)
/// and the components RewardedLevelCardManager, RewardedLevelManager, GameManagerRewardedLevel
/// and RewardSceneStateResetter. Safe to call more than once.
void RegisterRewardedTypes();

}  // namespace Velmora::Trickset
