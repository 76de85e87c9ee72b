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

namespace Velmora::Trickset::IceCubesShake {

/// Clip names under "Sounds/Gameplay/".
TRICKSET_ENUM(SFX, None = 0, icecubedrop = 1, icecuberelease = 2, icetrayshake = 3)

/// Ice cubes stuck in a tray above a drink: each tap on the tray rattles it and slides every cube
/// down a little; a cube 0.5 or more from where it started drops out under gravity. Every cube
/// dropped completes the level 2.5 s later.
class IcecubesHandler : public engine::Behaviour {
public:
    /// The cubes still in the tray.
    std::vector<engine::Ref<engine::GameObject>> iceCubes;
    /// Each cube's local position at the start, paired with it.
    std::vector<engine::Vector3> initialPositions;
    engine::LayerMask componentsLayer;
    /// The object the last accepted tap hit.
    engine::Ref<engine::GameObject> hitObject;
    /// The splash, copied where a cube enters the drink.
    engine::Ref<engine::GameObject> waterPart;
    /// The tray.
    engine::Ref<engine::GameObject> iceCubeHolder;
    /// Cubes released.
    int clickCount = 0;

    static void Describe(engine::Schema<IcecubesHandler>& s);

    engine::Camera* stepCamera() const;
    /// A copy of the splash at `waterPartPos`'s world position, under the level object.
    void SpawnWaterSplash(engine::GameObject* waterPartPos);

protected:
    void Start() override;
    void Update() override;

private:
    void MoveObject();
    engine::Routine DisplaceCubes();

    /// The cubes of the start, paired with their start positions.
    std::vector<engine::Ref<engine::GameObject>> startCubes_;
};

}  // namespace Velmora::Trickset::IceCubesShake
