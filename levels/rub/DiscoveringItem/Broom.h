#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::DiscoveringItem {

class DiscoveringItemManager;

/// The broom: picked, it switches the dirt cards on and tilts; while moved it rubs a loop; let go,
/// it switches them off and goes back to where it lay.
class Broom : public engine::Behaviour {
public:
    engine::Ref<DiscoveringItemManager> manager;
    engine::Vector3 initialPosition{0.0f};
    engine::Quaternion _initialRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::TweenHandle _rotationTween;
    /// The bristles' point in the broom's local space.
    engine::Vector3 featherOffset{0.0f};
    engine::Vector3 _lastPosition{0.0f};
    bool _isPlayingSound = false;
    /// Movement (world units) since the last check that counts as moving.
    float _movementThreshold = 0.01f;
    float _stopDelayTimer = 0.0f;
    /// Seconds still before the rub loop stops.
    float _stopDelayDuration = 0.1f;

    void OnPick();
    void OnDrop();
    void ResetToInitialPosition();
    /// The rub loop: on while moving, off after _stopDelayDuration still.
    void CheckMovementSound();

    static void Describe(engine::Schema<Broom>& s);

protected:
    void Start() override;
    void OnDisable() override;
};

}  // namespace Velmora::Trickset::DiscoveringItem
