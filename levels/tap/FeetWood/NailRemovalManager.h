#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::FeetWood {

class WoodParent;

/// Splinters stuck in a pair of feet, one per spawn point; tapping each pulls it out, and the
/// level completes 0.8 s after the last one has fallen.
class NailRemovalManager : public engine::Behaviour {
public:
    /// The splinter template (an inactive object of the level).
    engine::Ref<WoodParent> woodPrefab;
    std::vector<engine::Ref<engine::Transform>> woodSpawnPoints;
    /// The copies, in spawn-point order.
    std::vector<engine::Ref<WoodParent>> spawnWoodList;

    /// A splinter has fallen: completes the level when every one is out.
    void OnGameComplete();

    static void Describe(engine::Schema<NailRemovalManager>& s);

protected:
    void Start() override;

private:
    bool completed_ = false;
};

}  // namespace Velmora::Trickset::FeetWood
