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
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::ChickSort {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, duckClick = 1, bigDuck = 2, chickDuck = 3)

/// A duckling dragged (trailing the finger, never below the banner) back to its family: a release
/// within 2 of a spot sends the chick to the first spot, the family swims off and the level
/// completes 4.5 s after the release; elsewhere the duckling stays where it is.
class ChickSortManager : public engine::Behaviour {
public:
    /// The target spots; the first is the chick's place.
    std::vector<engine::Ref<engine::GameObject>> activeRenderer;
    /// The chick that walks to the first spot; its parent is the family that swims away.
    engine::Ref<engine::GameObject> chicken;
    /// How fast the dragged object trails the pointer (per second; 0 holds it still).
    float moveSpeed = 0.0f;
    engine::LayerMask componentsLayer;
    bool isPlacable = false;
    bool isDragging = false;
    engine::Ref<engine::GameObject> selectedGameObject;

    /// GameManager's main camera (no fallback).
    engine::Camera* stepCamera() const;
    /// The banner-safe target point: the object's drawn bottom stays above the banner area.
    engine::Vector3 MousePos() const;
    /// isPlacable: the first spot closer than 2 (planar) to the object.
    void CheckDistance();

    static void Describe(engine::Schema<ChickSortManager>& s);

protected:
    void Update() override;

private:
    void MoveObject();
    engine::Routine LevelCompleted();
};

}  // namespace Velmora::Trickset::ChickSort
