#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::SheepsMeat {

/// The record on each item: its own place (or none: any free place of the pool) and the plain
/// picture that belongs to it.
class MeatInfo : public engine::Behaviour {
public:
    /// Index of this record in the manager's list (written when the level was authored).
    int itemID = 0;
    /// The item's own place; none sends it to the nearest free place of the pool.
    engine::Ref<engine::Transform> nailObj;
    /// When the landing ends, one sorting step lower and sorting layer "Default".
    bool changeLayer = false;
    /// A plain picture hidden (with the item) when the item has landed.
    engine::Ref<engine::GameObject> normalSheep;

    /// With changeLayer: sorting order one lower and sorting layer "Default".
    void ChangeLayer();

    static void Describe(engine::Schema<MeatInfo>& s);
};

}  // namespace Velmora::Trickset::SheepsMeat
