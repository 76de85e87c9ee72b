#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "levels/tap/FoxFinding/FoxFindingManager.h"

namespace engine {
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::FoxFinding {

/// One animal of the field: a tap on its own collider plays its clip (the fox's completes).
class Animal : public engine::Behaviour {
public:
    engine::Ref<FoxFindingManager> foxFindingManager;
    AnimalType animalType = AnimalType::Fox;
    engine::Ref<engine::SpriteRenderer> animalRenderer;

    void HandleTap();

    static void Describe(engine::Schema<Animal>& s);

protected:
    void Update() override;

private:
    bool PressedOnMe() const;
};

}  // namespace Velmora::Trickset::FoxFinding
