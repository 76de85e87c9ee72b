#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::FleaHide {

class HideAndSeekHandler;

TRICKSET_ENUM(headStatus, vacent = 0, occupied = 1)

/// One flea: out, it walks its route of points while the glass is held; caught, it flies to the
/// collecting point, dips, pauses and leaves by the nearest edge.
class HeadInfo : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    int headID = 0;
    headStatus headState = headStatus::vacent;
    /// A trigger; off once caught.
    engine::Ref<engine::BoxCollider2D> boxCollider2D;
    engine::Ref<HideAndSeekHandler> hiderHandler;
    engine::Ref<engine::Transform> cachedTransform;
    engine::TweenHandle movementTween;
    engine::Coroutine routeRoutine;
    bool isEscaping = false;
    bool isMovementPaused = false;
    std::vector<engine::Vector3> movementPoints;
    /// Half width and height in the world.
    engine::Vector2 cachedHalfExtents{0.0f, 0.0f};

    void Initialize(HideAndSeekHandler* handler, int id, const std::vector<engine::Vector3>& points);
    engine::Vector2 GetCachedHalfExtents() const { return cachedHalfExtents; }
    void StartMoving();
    /// The caught sequence, once: flight to the target, dip, pause, exit, then hidden.
    void EscapeAndDisable(engine::Vector3 caughtTargetPosition, float catchMoveDuration, float caughtPopDownDistance,
                          float caughtPopDownDuration, engine::Vector3 exitPosition, float exitDelay,
                          float exitDuration);

    static void Describe(engine::Schema<HeadInfo>& s);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;

private:
    /// The lens on the flea catches it while the hunt is on.
    void TryCatch(engine::Collider2D* other);
    void CacheSizeData();
    engine::Routine MoveInsideScreen();
    engine::Routine CaughtSequence(engine::Vector3 caughtTargetPosition, float catchMoveDuration,
                                   float caughtPopDownDistance, float caughtPopDownDuration,
                                   engine::Vector3 exitPosition, float exitDelay, float exitDuration);
};

}  // namespace Velmora::Trickset::FleaHide
