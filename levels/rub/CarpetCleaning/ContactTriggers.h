#pragma once
// The tools' contact triggers: each acts on a stain it touches in its own phase only.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsCallbacks.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::CarpetCleaning {

class CarpetCleaningManager;

/// On the detergent bottle: powder comes up on a stain ("Surf").
class Detergent : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    engine::Ref<CarpetCleaningManager> manager;
    static void Describe(engine::Schema<Detergent>& s);

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

/// On the brush: a powder heap turns to foam ("WashingBrushRub").
class Brush : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    engine::Ref<CarpetCleaningManager> manager;
    static void Describe(engine::Schema<Brush>& s);

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

/// On the shower's spray: a foam heap bursts, and the last burst completes the level.
class DestroyOnShower : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    engine::Ref<CarpetCleaningManager> manager;
    static void Describe(engine::Schema<DestroyOnShower>& s);

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace Velmora::Trickset::CarpetCleaning
