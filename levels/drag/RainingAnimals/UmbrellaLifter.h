#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::RainingAnimals {

/// Clip names of the level (the others it plays are named in its code).
TRICKSET_ENUM(SFX, None, Click)

/// Raises the closed umbrella up its pole with the finger: it moves only up and down, between
/// minX and maxX (heights, whatever the names say); let go within 1.5 of its goal it pops open.
class UmbrellaLifter : public engine::Behaviour {
public:
    /// The goal: the umbrella counts as placed within 1.5 of it.
    engine::Ref<engine::GameObject> activeRenderer;
    bool isDragging = false;
    engine::Ref<engine::GameObject> selectedObject;
    /// The grabbed object is within 1.5 of the goal, as of the last drag frame.
    bool isMoveBack = false;
    /// Layers on which the pointer can grab.
    engine::LayerMask componentsLayer;
    /// Hidden and shown at the win.
    std::vector<engine::Ref<engine::GameObject>> ObjectsToDisable, ObjectsToEnable;
    /// Screen pixels of pointer movement per frame above which it counts as moving.
    float stationaryThreshold = 0.07f;
    /// Seconds the pointer has rested, and the rest after which the stretch sound stops.
    float stationaryTime = 0.0f;
    float stationaryDuration = 1.0f;
    /// Pointer screen position at the last frame.
    engine::Vector3 lastMousePosition{0.0f};
    /// Lowest and highest height of the grabbed object (world y).
    float minX = -1.5f, maxX = 4.5f;
    /// Where the last haptic pulse was given (or the grab point).
    engine::Vector3 previousMovePosition{0.0f};
    /// A pulse is given after movementThreshold + 1 world units of travel.
    float movementThreshold = 0.25f;

    /// isMoveBack = the grabbed object lies within 1.5 of the goal.
    void CheckDistance();

    static void Describe(engine::Schema<UmbrellaLifter>& s);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine Win();
};

}  // namespace Velmora::Trickset::RainingAnimals
