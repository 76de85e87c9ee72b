#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class GameObject;
class Rigidbody2D;
class TrailRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::PaperThrow {

/// Member names are clip names.
TRICKSET_ENUM(SFX, None = 0, paperClick = 1, PaperThrow = 2, paperPlace = 3)

/// A crumpled paper ball: a press on it and a swipe throw it with an impulse along the swipe.
class PaperInfo : public engine::Behaviour {
public:
    /// Found at start.
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::TrailRenderer> trailRender;
    /// Impulse of a throw, newton seconds.
    float forceAmount = 5.0f;
    /// The bin's catching zone, active only while a thrown ball falls.
    engine::Ref<engine::GameObject> dustbinCollider;
    /// World units per second, given back at each press.
    engine::Vector2 initialVelocity{0.0f, 0.0f};
    /// World points of the press and the release.
    engine::Vector2 swipeStart{0.0f, 0.0f};
    engine::Vector2 swipeEnd{0.0f, 0.0f};
    bool isSwipeStartedOnObject = false;
    /// In flight: its fall is watched.
    bool rayRemove = false;
    bool isMovingDownward = false;
    /// World units of the downward ground probe.
    float rayDistance = 10.0f;
    int groundLayer = 0;
    /// Counted by the bin (once per ball).
    bool isCounted = false;

    /// Casts the ground probe: on a hit, logs it, stops the trail and ends the flight.
    void CastRayDownward();

    static void Describe(engine::Schema<PaperInfo>& s);

protected:
    void Start() override;
    void Update() override;

private:
    bool PressedOnMe(engine::Vector2 world) const;
};

}  // namespace Velmora::Trickset::PaperThrow
