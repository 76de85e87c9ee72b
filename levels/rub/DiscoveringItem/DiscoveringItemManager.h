#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class Camera;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::DiscoveringItem {

class EraseProgress;
class Item;
class ScratchCard;
class ScratchCardManager;

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, BroomClick = 1, BroomRub = 2, ItemFound = 3)
/// What lies hidden under the dirt.
TRICKSET_ENUM(ItemType, Bird = 0, Dino1 = 1, Dino2 = 2, Fish = 3, FootPrint = 4, Leaf = 5, Lizard = 6, Snail = 7)

/// A dirty floor hides small things, each under a dirt card of its own; the broom sweeps the
/// cards while held, and once every thing is found the level ends.
class DiscoveringItemManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<Item>> items;
    /// The dirt cards whose input follows the broom.
    std::vector<engine::Ref<ScratchCardManager>> scratchCardManager;
    /// Kept for the level object; read by nothing.
    std::vector<engine::Ref<ScratchCard>> scratchCard;
    std::vector<engine::Ref<EraseProgress>> eraseProgress;
    engine::Ref<engine::Camera> camera;

    /// Every dirt card's input on or off.
    void SetScManagerInputStatus(bool status);
    /// Every item is found (true for none).
    bool IsAllItemsCleaned() const;
    /// Starts the completion once every item is found (once a run).
    void OnGameComplete();
    /// Starts the completion whatever is found (once a run).
    void GameComplete();

    static void Describe(engine::Schema<DiscoveringItemManager>& s);

protected:
    void Start() override;

private:
    bool completing_ = false;
};

}  // namespace Velmora::Trickset::DiscoveringItem
