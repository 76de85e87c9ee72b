#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class GameObject;
class Sprite;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::FoxFinding {

class Animal;

/// The animals of the field; a member's name is its sprite's name and its clip's.
TRICKSET_ENUM(AnimalType, Fox = 0, Sheep = 1)

/// A field of sheep hiding one fox at a random one of its spots; tapping the fox completes the
/// level 1.3 s later.
class FoxFindingManager : public engine::Behaviour {
public:
    /// Copied for every animal.
    engine::Ref<Animal> animalTemplate;
    /// 0: the sheep's sprite, 1: the fox's, each named after its animal.
    std::vector<engine::AssetRef<engine::Sprite>> animalSprites;
    /// Where the sheep stand.
    std::vector<engine::Ref<engine::Transform>> spawnPoints;
    /// Where the fox may hide.
    std::vector<engine::Ref<engine::Transform>> foxSpawnPoints;
    bool isComplete = false;

    /// Not complete, and no input gate set.
    bool CanInteract() const;
    /// The fox was tapped: completion once, 1.3 s later.
    void CompleteOnce();

    static void Describe(engine::Schema<FoxFindingManager>& s);

protected:
    void Start() override;

private:
    Animal* Spawn(const engine::Transform& at, const engine::AssetRef<engine::Sprite>& sprite, int order);
};

}  // namespace Velmora::Trickset::FoxFinding
