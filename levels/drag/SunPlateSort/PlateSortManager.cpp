/*
 * Adapts the kept-parent slot drag to plates, where each plate's PlateInfo names its own slot. The
 * overrides add sorting layers, a placement sound that changes from plate to plate, and a pulse on
 * the final plate.
 */
#include "levels/drag/SunPlateSort/PlateSortManager.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace Velmora::Trickset::SunPlateSort {

namespace {
constexpr int kPlateClips = 4;

void SetLayer(engine::GameObject* item, const char* layer) {
    // Does nothing for a null item or one without a SpriteRenderer.
    if (auto* renderer = item ? item->GetComponent<engine::SpriteRenderer>() : nullptr)
        renderer->sortingLayerName = layer;
}
}  // namespace

PlateSortManager::PlateSortManager()
    : KeptParentSlotDrag({.pickLayer = SlotPickLayer::TopSharpen, .useEndEase = false, .useEndDelay = false,
                          .fixedEndDelay = 1.5f}) {}

// An object without a PlateInfo, or with its place unset, has no slot and so is not an item.
bool PlateSortManager::IsItem(engine::GameObject* item) const { return SlotOf(item) != nullptr; }

engine::GameObject* PlateSortManager::SlotOf(engine::GameObject* item) const {
    const auto* record = item ? item->GetComponent<PlateInfo>() : nullptr;
    return record && record->platePosition ? record->platePosition->gameObject() : nullptr;
}

void PlateSortManager::PlaceItemOnRequiredPlace() {
    // The layer is changed before the base placement runs, and only when there is something to
    // place.
    if (isPlacable && selectedItem && activeRenderer) SetLayer(selectedItem.get(), "Picked");
    KeptParentSlotDrag::PlaceItemOnRequiredPlace();
}

std::string PlateSortManager::PlacementClip(engine::GameObject* /*item*/) const {
    return "plateSound" + std::to_string(plateID);
}

void PlateSortManager::PlacementStarted(engine::GameObject* item, engine::GameObject* /*place*/) {
    // Runs through 0, 1, 2, 3 and back to 0, so PlacementClip gives names from plateSound0 to
    // plateSound3 in turn.
    plateID = (plateID + 1) % kPlateClips;
    SetLayer(item, "Default");
}

void PlateSortManager::GlidedBack(engine::GameObject* item) { SetLayer(item, "Picked"); }

void PlateSortManager::GoalExtras() {
    // Two yoyo loops of 0.5 s grow the plate to 1.1 and bring it back, 1 s in all. The plate is
    // optional.
    if (finalPlate)
        engine::tweens::Scale(finalPlate.get(), 1.1f, 0.5f)
            .SetEase(engine::Ease::InOutQuad)
            .SetLoops(2, engine::LoopType::Yoyo);
}

void PlateSortManager::Describe(engine::Schema<PlateSortManager>& s) {
    using M = PlateSortManager;
    Fields<M>()
        .Field("finalPlate", &M::finalPlate)
        .Field("plateID", &M::plateID)
        .Declare(s, "activeRenderer selectedItem lastPosition isDragging isPlacable counter requiredDistance "
                    "componentsLayer finalPlate plateID");
}

}  // namespace Velmora::Trickset::SunPlateSort
