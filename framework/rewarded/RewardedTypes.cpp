/*
 * Registers the reward-level records and components with the engine, after the event and gameplay
 * types they build on.
 */
#include "framework/rewarded/RewardedTypes.h"

#include "engine/data/Schema.h"
#include "framework/events/EventsTypes.h"
#include "framework/gameplay/GameplayTypes.h"
#include "framework/rewarded/GameManagerRewardedLevel.h"
#include "framework/rewarded/RewardSceneStateResetter.h"
#include "framework/rewarded/RewardedLevelCardManager.h"
#include "framework/rewarded/RewardedLevelManager.h"
#include "framework/rewarded/RewardedLevelSet.h"

namespace Velmora::Trickset {

void RegisterRewardedTypes() {
    RegisterEventsTypes();    // the resetter's base
    RegisterGameplayTypes();  // GameManager, UIManager and GameState, which these fields name
    // The strings are the names that data uses for these types; they are independent of the C++
    // names, so renaming a class must leave its string unchanged. Both records are used by the
    // fields of the card and spawner components registered below.
    engine::RegisterRecord<RewardedLevelData>("Velmora.Trickset.RewardedLevelData");
    engine::RegisterRecord<RewardedLevelSet>("Velmora.Trickset.RewardedLevelSet");
    engine::RegisterComponent<RewardedLevelCardManager>("Velmora.Trickset.RewardedLevelCardManager");
    engine::RegisterComponent<RewardedLevelManager>("Velmora.Trickset.RewardedLevelManager");
    engine::RegisterComponent<GameManagerRewardedLevel>("Velmora.Trickset.GameManagerRewardedLevel");
    engine::RegisterComponent<RewardSceneStateResetter>("Velmora.Trickset.RewardSceneStateResetter");
}

}  // namespace Velmora::Trickset
