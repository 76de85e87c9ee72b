#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class Camera;
class ParticleSystem;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::AppleWorm {

class WormHandler;

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, insectcaught = 1)

/// Whack-a-worm on an apple: one worm at a time peeks out, chosen at random among those still
/// free; a tap on a peeking worm catches it, and the fourth catch completes the level 2 s later.
class WormManager : public engine::Behaviour {
public:
    /// Catches that complete the level.
    static constexpr int kCatches = 4;

    std::vector<engine::Ref<WormHandler>> handlers;
    /// Its object is hidden 1 s after each catch.
    engine::Ref<engine::ParticleSystem> hitParticle;
    /// Index into `handlers` of the worm chosen last.
    int pickCounter = 0;
    engine::LayerMask componentsLayer;
    /// Worms caught.
    int wormCounter = 0;

    /// GameManager::instance->mainCamera.
    engine::Camera* stepCamera() const;

    /// Chooses and shows the next worm, or requests the completion once four are caught.
    void PickOneWorm();
    /// Hides the hit effect 1 s later; at four catches hides the interface and asks for the end.
    void disablePart();
    /// Runs `call` after `seconds` of unscaled time, unless the level is gone by then.
    void After(float seconds, void (WormManager::*call)());

    static void Describe(engine::Schema<WormManager>& s);

protected:
    void Start() override;
    void Update() override;

private:
    bool completionRequested_ = false;
};

}  // namespace Velmora::Trickset::AppleWorm
