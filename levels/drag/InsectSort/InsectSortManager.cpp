/*
 * Fits the shared slot drag to insects and plates by overriding its hooks. The plate named in an
 * insect's InsectInfo decides both whether the object can be dragged and where it belongs. The
 * other hooks change the insect's parent when it is held or has glided back, and its looks once
 * placement starts.
 */
#include "levels/drag/InsectSort/InsectSortManager.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldList.h"
#include "engine/render/SpriteRenderer.h"

namespace Velmora::Trickset::InsectSort {

InsectSortManager::InsectSortManager()
    : KeptParentSlotDrag({.pickLayer = SlotPickLayer::Keep, .placementClip = "shoeDrop", .useEndDelay = false,
                          .fixedEndDelay = 1.5f, .endEase = engine::Ease::InOutBack}) {}

bool InsectSortManager::IsItem(engine::GameObject* item) const { return SlotOf(item) != nullptr; }

// Null when the item is null, has no InsectInfo or names no plate; IsItem relies on this to turn
// such objects away.
engine::GameObject* InsectSortManager::SlotOf(engine::GameObject* item) const {
    const auto* record = item ? item->GetComponent<InsectInfo>() : nullptr;
    return record && record->platePosition ? record->platePosition->gameObject() : nullptr;
}

void InsectSortManager::Held(engine::GameObject* item) {
    // With no clickedParent set, the insect stays under its present parent.
    if (clickedParent) item->transform()->SetParent(clickedParent.get(), true);
}

void InsectSortManager::GlidedBack(engine::GameObject* item) {
    if (boxParent) item->transform()->SetParent(boxParent.get(), true);
}

void InsectSortManager::PlacementStarted(engine::GameObject* item, engine::GameObject* plate) {
    if (auto* picture = plate->GetComponent<engine::SpriteRenderer>()) picture->SetEnabled(false);
    if (auto* renderer = item->GetComponent<engine::SpriteRenderer>()) renderer->sortingLayerName = "Default";
}

void InsectSortManager::Describe(engine::Schema<InsectSortManager>& s) {
    using M = InsectSortManager;
    // Scene data calls the inherited endEase "easeType", so the two names differ on purpose.
    Fields<M>()
        .Field("clickedParent", &M::clickedParent)
        .Field("boxParent", &M::boxParent)
        .Field("endValue", &M::endValue)
        .Field("easeType", &M::endEase)
        .Declare(s, "activeRenderer selectedItem lastPosition isDragging isPlacable clickedParent boxParent counter "
                    "endValue requiredDistance componentsLayer easeType");
}

}  // namespace Velmora::Trickset::InsectSort
