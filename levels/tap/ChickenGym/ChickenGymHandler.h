#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/data/SceneEvent.h"

namespace engine {
class Sprite;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::ChickenGym {

/// A chicken working out: each press (wired by the scene) shows the next, stronger arm picture
/// with a cluck; the last picture completes the level 1 s later.
class ChickenGymHandler : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> chickenArm;
    /// The arm pictures in order.
    std::vector<engine::AssetRef<engine::Sprite>> armsSprites;
    engine::SceneEvent onComplete;
    /// Pictures shown so far.
    int armCount = 0;

    /// One press. Pressed past the last picture, or while the input gate or the no-network
    /// notice holds, it does nothing.
    void ChangeArmSprite();

    static void Describe(engine::Schema<ChickenGymHandler>& s);

protected:
    void Start() override;
};

}  // namespace Velmora::Trickset::ChickenGym
