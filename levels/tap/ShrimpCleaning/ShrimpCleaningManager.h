#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/camera/CameraViewportHandler.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::ShrimpCleaning {

class Shrimp;

/// Two batches of shrimps slide in wearing shell pieces; with every piece peeled a batch slides
/// back off and the next comes; after the last a dish is served and the level completes.
class ShrimpCleaningManager : public engine::Behaviour {
public:
    /// Copied for every shrimp.
    engine::Ref<Shrimp> shrimpPrefab;
    /// Where the shrimps appear (off screen) and whence they leave.
    std::vector<engine::Ref<engine::Transform>> shrimpSpawnPoints;
    /// Where they stand to be peeled; entry i belongs to spawn point i.
    std::vector<engine::Ref<engine::Transform>> finalMovePoints;
    /// Scaled in at the end.
    engine::Ref<engine::GameObject> dish;
    std::vector<engine::Ref<Shrimp>> _spawnedShrimps;
    int _cleanedShrimpsCount = 0;
    int _numberOfCycles = 0;
    int _maxCycles = 2;
    /// Scene data that nothing reads.
    engine::Ref<engine::Camera> camera;
    engine::Ref<CameraViewportHandler> cameraViewportHandler;

    void OnShrimpCleaned(Shrimp* shrimp);
    void SetShrimpClickStatus(bool status);

    static void Describe(engine::Schema<ShrimpCleaningManager>& s);

protected:
    void Start() override;

private:
    void SpawnShrimps();
    void MoveIntoScreen();
    void MoveShrimpsBackToSpawn();
    void HandleCycleComplete();
    void GameComplete();
    engine::Routine CompleteGameSequence();
    /// The spawn points that have a final point, at load: a shorter list is an error.
    size_t BatchSize() const;
};

}  // namespace Velmora::Trickset::ShrimpCleaning
