#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"

namespace engine {
template <typename T> class Schema;
}

namespace Velmora::Trickset::FishAquarium {

class AquariumFish;
class FishBowl;

/// Starts the fish and the jar and completes the level once the fish has settled in the aquarium.
class FishAquariumLevelManager : public engine::Behaviour {
public:
    engine::Ref<FishBowl> fishBowl;
    engine::Ref<AquariumFish> aquariumFish;
    /// Passed to the scheduled completion, seconds.
    float completeDelay = 1.2f;
    std::string completeSfxName;
    /// Raised when the fish has settled.
    engine::SceneEvent onLevelCompleteStarted;
    bool isComplete = false;

    /// The fish has finished its happy swim (once).
    void OnFishSettled();

    static void Describe(engine::Schema<FishAquariumLevelManager>& s);

protected:
    void Start() override;
};

/// Plays a level clip on the second gameplay channel (nothing for a blank name).
void PlaySfx(const std::string& name);

}  // namespace Velmora::Trickset::FishAquarium
