#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class GameObject;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::PomegranateSeedRemover {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, AnarChilka = 1, AnarFall = 2)

class Seed;

/// A pomegranate under husk pieces: twisted off, each husk frees every seed for the swipe; the
/// end of the last seed's fall completes the level through the timed routine (input off, 1 s).
class PomegranateSeedManager : public engine::Behaviour {
public:
    /// Kept with its collider switched off.
    engine::Ref<Seed> seedTemplate;
    /// One seed is made at each point, as its child.
    std::vector<engine::Ref<engine::Transform>> seedSpawnPoints;
    std::vector<engine::Ref<Seed>> spawnedSeeds;
    /// Template of the juice spurt.
    engine::Ref<engine::GameObject> seedJuiceParticle;

    void SetSeedColliderStatus(bool status);
    /// Every seed still there is falling.
    bool CheckIfAllSeedFall() const;
    void GameComplete();

    static void Describe(engine::Schema<PomegranateSeedManager>& s);

protected:
    void Start() override;

private:
    void SpawnSeed();
};

}  // namespace Velmora::Trickset::PomegranateSeedRemover
