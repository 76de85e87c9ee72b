#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"
#include "engine/input/ColliderPointer.h"

namespace engine {
class Camera;
class GameObject;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::StoneThrow {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, stoneHit0 = 1, stoneHit1 = 2, stoneHit2 = 3, heart2 = 4)

/// A dark phone: each tap on it throws a stone at the tapped spot, which falls in shrinking,
/// strikes with a sound and a pulse, jolts the phone and bounces away. After seven to nine hits
/// the phone settles, its screen lights up and the level completes.
class StoneThrower : public engine::Behaviour, public engine::IPointerCallbacks {
public:
    /// The stone; its 2D rigid body turns dynamic when it hits.
    engine::Ref<engine::GameObject> stonePrefab;
    int hitCounter = 0;
    /// Hits needed, drawn from 7..9 when the level starts.
    int hitTarget = 0;
    /// World units per second.
    float stoneSpeed = 5.0f;
    /// Where a stone is made, from the tapped point (world units).
    engine::Vector3 spawnOffset{0.0f, 10.0f, 0.0f};
    /// The lit screen, transparent at the start.
    engine::Ref<engine::SpriteRenderer> phoneOn;
    /// The next hit clip's digit: 0, 1, 2, 0, ...
    int cardCheck = 0;

    engine::Camera* stepCamera() const;

    /// Flies one stone onto the target point, shrinking as it comes.
    engine::Routine MoveStoneToTarget(engine::Ref<engine::GameObject> stone, engine::Vector3 targetPosition);
    /// A stone's arrival: sound, pulse, bounce away, count, jolt; the winning count settles the phone.
    void OnStoneHitTarget(engine::GameObject* stone);
    void PlayHitSound();

    static void Describe(engine::Schema<StoneThrower>& s);

protected:
    void Start() override;
    void OnMouseDown() override;

private:
    engine::Routine BeginLevel();
};

}  // namespace Velmora::Trickset::StoneThrow
