#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/drag/FrogRain/RainDrop.h"

namespace Velmora::Trickset::FrogRain {

/// Slanting rain from a pool of kinematic trigger drops made at start; runs by itself until the
/// level ends.
class RainManager : public engine::Behaviour {
public:
    /// Every drop copies its sprite, colour, sorting layer and order, local scale and layer; hidden at start.
    engine::Ref<engine::SpriteRenderer> dropTemplate;
    int poolSize = 35;
    /// Seconds between spawns (scaled time).
    float spawnInterval = 0.07f;
    /// World units per second.
    float dropSpeed = 9.0f;
    /// World units above the view where drops appear.
    float spawnTopOffset = 0.6f;
    /// Degrees from straight down, drifting towards +x.
    float fallAngleDeg = 20.0f;
    bool useCustomSpawnArea = false;
    float spawnAreaMinX = -3.0f;
    float spawnAreaMaxX = 3.0f;
    float spawnAreaTopY = 0.0f;
    std::vector<engine::Ref<RainDrop>> pool;
    engine::Ref<engine::Camera> gameCamera;
    engine::Vector2 velocity{0.0f, 0.0f};
    float spawnMinX = 0.0f;
    float spawnMaxX = 0.0f;
    float spawnY = 0.0f;
    float recycleY = 0.0f;
    bool isStopped = false;

    engine::Vector2 BuildVelocity() const;
    void SetupBounds();
    void BuildPool();
    /// Activates the first drop of the pool not in flight at a random x on the spawn line.
    void Spawn();
    /// Once: stops spawning and takes every drop out of the air.
    void StopRain();

    static void Describe(engine::Schema<RainManager>& s);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine SpawnLoop();
    engine::Coroutine spawnRoutine;
};

}  // namespace Velmora::Trickset::FrogRain
