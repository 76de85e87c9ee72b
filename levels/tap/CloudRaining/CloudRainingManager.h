#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "levels/tap/CloudRaining/Cloud.h"

namespace engine {
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::CloudRaining {

/// The water rises with the clouds' mean progress and the boat bobs faster as it does; when
/// every cloud has rained itself out the level completes 0.8 s later.
class CloudRainingManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> water;
    engine::Ref<engine::GameObject> boat;
    std::vector<engine::Ref<Cloud>> clouds;
    /// Water y at the start (world units).
    float _initialWaterLvl = -11.5f;
    /// Water y when every cloud is done (world units).
    float _targetWaterLvl = -8.5f;
    /// _targetWaterLvl - _initialWaterLvl, set at the start.
    float _totalWaterRange = 3.0f;
    engine::TweenHandle boatFloatTween;

    void UpdateWaterLevel();
    void CheckGameWinCondition();

    static void Describe(engine::Schema<CloudRainingManager>& s);

protected:
    void Start() override;

private:
    bool won_ = false;
};

}  // namespace Velmora::Trickset::CloudRaining
