#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "levels/common/FrameRateCap.h"

namespace engine {
class Collider2D;
class GameObject;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::PotatoSlicing {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, Potato = 1)

class PotatoDrag;

/// A potato pushed down through a fry cutter: each quick downward stroke inside the cutting zone
/// drops a fry, shows one more in the bowl and shrinks the potato; the full bowl completes the
/// level through the timed routine (input off, 0.5 s). The level runs at 120 frames per second
/// and gives the rate back when it ends.
class SlicingManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> fryTemplate;
    /// Its world y is where fries appear.
    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<engine::Collider2D> slicingZone;
    engine::Ref<PotatoDrag> potatoObject;
    /// Seconds between two fries at least.
    float spawnCooldown = 0.1f;
    /// World units per frame the potato must move down to cut.
    float downwardThreshold = 0.05f;
    /// The fries in the bowl, hidden at start, shown one per cut in order.
    std::vector<engine::Ref<engine::GameObject>> sliceInBowl;
    float lastY = 0.0f;
    /// Game time (seconds) before which no fry is cut.
    float nextSpawnTime = 0.0f;
    /// Possible tilts of a falling fry, degrees.
    std::vector<float> sliceRotation{-30.0f, -10.0f, 10.0f, 30.0f};
    int currentBowlIndex = 0;
    bool isGameComplete = false;
    engine::Vector3 initialPotatoScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 finalPotatoScale{0.3f, 0.3f, 0.3f};
    /// Seconds without movement; after idleThreshold the sound stops.
    float idleTime = 0.0f;
    float idleThreshold = 0.15f;
    bool isSoundPlaying = false;

    bool IsPotatoInZone() const;
    void SpawnFry();
    void GameComplete();

    static void Describe(engine::Schema<SlicingManager>& s);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool ValidateReferences() const;

    Common::FrameRateCap frameRate_;
};

}  // namespace Velmora::Trickset::PotatoSlicing
