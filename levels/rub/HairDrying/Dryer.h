#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::HairDrying {

/// The hair dryer: blows ("HairDryer", looping) while held.
class Dryer : public engine::Behaviour {
public:
    bool isPicked = false;
    /// Carries the DropDestroyer and its trigger; off at start.
    engine::Ref<engine::GameObject> destroyer;
    /// The blowing particle; off at start.
    engine::Ref<engine::GameObject> airParticle;

    void OnPick();
    void OnDrop();

    static void Describe(engine::Schema<Dryer>& s);

protected:
    void Start() override;
};

/// The dryer's air stream: its glow fades in over 0.3 s when it switches on and goes at once
/// when it switches off.
class DropDestroyer : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> dryingRenderer;

    static void Describe(engine::Schema<DropDestroyer>& s);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Velmora::Trickset::HairDrying
