#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::Peas {

class PeasLevelController;

/// One pea inside a pod: hidden until its pod opens, poppable once the press that opened the pod
/// has ended; popped, it jumps up and shoots off the top of the screen.
class PeaItem : public engine::Behaviour {
public:
    /// World units per second of the flight off screen.
    float exitSpeed = 20.0f;
    /// World units of the first jump.
    float exitCurveHeight = 1.5f;
    /// Seconds of the jump and its punch; the shortest flight.
    float popDuration = 0.1f;
    /// Seconds of the longest flight.
    float maxExitDuration = 0.25f;
    int releasedSortingOrderBoost = 10;
    engine::Ref<PeasLevelController> controller;
    engine::Ref<engine::Collider2D> col;
    engine::Ref<engine::SpriteRenderer> peaRenderer;
    bool released = false;

    void Initialize(PeasLevelController* owner);
    /// Pops the pea once: its collider goes off and it flies away.
    void Release();
    /// The pea waits for the press that showed it to end before it can be hit.
    bool waitingForRelease() const { return waitingForRelease_; }

    static void Describe(engine::Schema<PeaItem>& s);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void EnableCollider();

    bool waitingForRelease_ = false;
};

}  // namespace Velmora::Trickset::Peas
