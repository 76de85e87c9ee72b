#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/sound/AudioSources.h"

namespace engine {
class Camera;
class Collider2D;
class GameObject;
class Transform;
template <typename T> class Schema;
}  // namespace engine

/// A picture with tap areas: each area opens once, showing its hole and springing a copy of the
/// part in an arc to that area's target point; the last area completes the level 0.75 s later.
class CrocHolesHandler : public engine::Behaviour {
public:
    /// The tap areas; entry i lands on targetPoints[i].
    std::vector<engine::Ref<engine::Collider2D>> clickableColliders;
    /// The part that springs out of a tapped area (an inactive template in the level).
    engine::Ref<engine::GameObject> holePartPrefab;
    Velmora::Core::AudioSources correctSoundSource = Velmora::Core::AudioSources::gameplaySounds;
    std::string correctSoundName = "Tap";
    std::vector<engine::Ref<engine::Transform>> targetPoints;
    bool disableClickedCollider = true;
    /// Seconds of a part's arc.
    float jumpDuration = 0.45f;
    /// World units the arc rises.
    float jumpHeight = 1.5f;
    /// The areas already tapped (by instance id: the set outlives no collider it names).
    std::set<int> clickedColliders;

    static void Describe(engine::Schema<CrocHolesHandler>& s);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Camera* gameplayCamera() const;
    bool TryGetPointerDownPosition(engine::Vector2& screen) const;
    void SpawnAtHitPoint(engine::Collider2D* hit, engine::Vector2 point);
    void PlayGameplaySound();
    void EnableHoleSprite(engine::Collider2D* area);
    engine::Routine MoveHolePartWithJump(engine::Ref<engine::GameObject> movingPart, engine::Vector3 targetPosition);
    void CompleteLevel();
};
