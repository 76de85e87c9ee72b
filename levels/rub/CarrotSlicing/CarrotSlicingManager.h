#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "levels/common/FrameRateCap.h"

namespace engine {
class GameObject;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::CarrotSlicing {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, Carrot = 1)

class Carrot;
class Cutter;

/// A carrot pushed sideways against a knife: once it has touched the blade, each quick leftward
/// stroke drops a slice and, 0.5 s later, shows one more in the bowl; the full bowl completes the
/// level through the timed routine (input off, 0.5 s). The level runs at 120 frames per second and
/// gives the rate back when it ends.
class CarrotSlicingManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> carrotTemplate;
    /// Its world y is where slices appear.
    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<Cutter> carrotCutter;
    engine::Ref<Carrot> carrotObject;
    /// The slices in the bowl, hidden at start, shown one per cut in order.
    std::vector<engine::Ref<engine::GameObject>> carrotSliceInBowl;
    /// Seconds between two slices at least.
    float _spawnCooldown = 0.1f;
    /// World units per frame the carrot must move left to cut.
    float _downwardThreshold = 0.05f;
    float _lastX = 0.0f;
    /// Game time (seconds) before which no slice is cut.
    float _nextSpawnTime = 0.0f;
    int _currentBowlIndex = 0;
    bool _isGameComplete = false;
    /// Seconds without movement; after idleThreshold the sound stops.
    float idleTime = 0.0f;
    float idleThreshold = 0.15f;
    bool isSoundPlaying = false;

    void SpawnSlice();
    void GameComplete();

    static void Describe(engine::Schema<CarrotSlicingManager>& s);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool ValidateReferences() const;
    void FillBowl();

    Common::FrameRateCap frameRate_;
};

}  // namespace Velmora::Trickset::CarrotSlicing
