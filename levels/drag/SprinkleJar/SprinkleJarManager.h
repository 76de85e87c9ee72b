#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::SprinkleJar {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, SprinkleBox = 1)

/// A sprinkle jar dragged over an ice-cream cone: released while its trigger touches the cone it
/// pours (its animation spawns the sprinkles) and the level completes; released elsewhere it goes
/// home in 0.5 s.
class SprinkleJarManager : public engine::Behaviour {
public:
    /// Landing points on the cone, used in list order across every pour.
    std::vector<engine::Ref<engine::Transform>> sprinklePoints;
    /// Spawn points inside the jar; each sprinkle starts at one drawn at random.
    std::vector<engine::Ref<engine::Transform>> initialPosition;
    /// Templates; one copy of each per pour.
    std::vector<engine::Ref<engine::GameObject>> sprinkles;
    /// The jar's local position when the level starts.
    engine::Vector3 originalPosition{0.0f, 0.0f, 0.0f};
    /// The jar: the picked collider, the disabled pour animator and the PourSprinkles component.
    engine::Ref<engine::GameObject> SprinkleJar;
    /// The cone; spawned sprinkles become its children.
    engine::Ref<engine::GameObject> cone;
    /// The layers a press picks on.
    engine::LayerMask componentsLayer;
    bool isDragging = false;
    engine::Ref<engine::GameObject> selectedGameObject;
    /// True while the jar's trigger touches the cone.
    bool isPlacable = false;
    /// Index of the next landing point; only grows.
    int randomPos = 0;

    /// GameManager's main camera (no fallback).
    engine::Camera* stepCamera() const;
    /// Spawns one batch: a copy of every template, each flying to the next landing point.
    void SpawnSprinkle();
    /// The finish, run on the jar's PourSprinkles component: 1.7 s to the completion.
    engine::Routine LevelCompleted();

    static void Describe(engine::Schema<SprinkleJarManager>& s);

protected:
    void Start() override;
    void Update() override;

private:
    void MoveObject();
    engine::Vector3 MousePos() const;
    engine::Routine PourSprinkle();

    bool reportedShortList_ = false;  // the short landing list is logged once
};

}  // namespace Velmora::Trickset::SprinkleJar
