#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "framework/rewarded/RewardedLevelSet.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset {

/// The reward-level scene's spawner: when enabled it places the stored entry of the rotation as
/// its child and stores the next index (wrapping after the last); when started it reports the
/// reward level's start. A missing or empty set, a missing template or a failed placement log
/// their error and leave the scene without a level.
class RewardedLevelManager : public engine::Behaviour {
public:
    /// The reward-level set.
    engine::AssetRef<RewardedLevelSet> rewardedLevelData;
    /// Celebration particles.
    engine::Ref<engine::GameObject> winParticles;
    /// Index of the entry being played.
    int currentRewardLevelIndex = 0;
    /// The set's entries, copied when spawning.
    std::vector<RewardedLevelData> rewardLevels;
    /// The spawned level object (null when none).
    engine::Ref<engine::GameObject> currentSpawnedLevel;

    /// The entry being played; null before spawning or when the list is empty.
    const RewardedLevelData* currentRewardLevel() const;

    static void Describe(engine::Schema<RewardedLevelManager>& s);

protected:
    void OnEnable() override;
    void Start() override;

private:
    void SpawnRewardLevel();
};

}  // namespace Velmora::Trickset
