#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::AquariumCleaning {

/// Clip names of the level (the press clips "Aquarium-Press0" and "Aquarium-Press1" are named by
/// the pipe as they stand).
TRICKSET_ENUM(SFX, None = 0, AquariumMechineloop = 1, AquariumDirtPop1 = 2)

class PipeController;

/// Counts the dirt off: each catch clears the murky water a step; the last sends the pipe home
/// and completes the level 0.8 s later.
class AquariumCleaningManager : public engine::Behaviour {
public:
    /// The murky water layer.
    engine::Ref<engine::SpriteRenderer> dirtyWater;
    engine::Ref<PipeController> pipeController;
    int initialDirtCount = 15;
    int remainingDirt = 0;

    void RemoveDirt();
    void OnDirtRemove();

    static void Describe(engine::Schema<AquariumCleaningManager>& s);

protected:
    void Start() override;
};

}  // namespace Velmora::Trickset::AquariumCleaning
