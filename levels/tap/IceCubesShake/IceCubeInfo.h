#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsCallbacks.h"

namespace engine {
class Collider2D;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::IceCubesShake {

class IcecubesHandler;

/// An ice cube in the tray: released, it falls under gravity and splashes into the drink.
class IceCubeInfo : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    engine::Ref<IcecubesHandler> cube_Handler;
    /// Released from the tray.
    bool isDisplaced = false;

    static void Describe(engine::Schema<IceCubeInfo>& s);

    /// Releases the cube (once): it gets a falling body and counts toward the level.
    void AddRB();

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    bool splashed_ = false;
};

}  // namespace Velmora::Trickset::IceCubesShake
