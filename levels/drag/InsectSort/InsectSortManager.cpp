#include "levels/drag/InsectSort/InsectSortManager.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldList.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace Velmora::Trickset::InsectSort {

namespace {
constexpr float kGlideSeconds = 0.5f;
constexpr float kPlaceSeconds = 0.5f;
}  // namespace

InsectSortManager::InsectSortManager()
    : SlotDragManager({.pickLayer = SlotPickLayer::Keep, .releaseSlotAtPlacement = true, .placementClip = "shoeDrop",
                       .useEndDelay = false, .fixedEndDelay = 1.5f}) {}

bool InsectSortManager::IsItem(engine::GameObject* item) const { return SlotOf(item) != nullptr; }

engine::GameObject* InsectSortManager::SlotOf(engine::GameObject* item) const {
    const auto* record = item ? item->GetComponent<InsectInfo>() : nullptr;
    return record && record->platePosition ? record->platePosition->gameObject() : nullptr;
}

void InsectSortManager::PickItem(engine::GameObject* item) {
    selectedItem = item;
    engine::Transform* t = item->transform();
    lastPosition = engine::Vector2(t->localPosition());
    isDragging = true;
    if (clickedParent) t->SetParent(clickedParent.get(), true);
    activeRenderer = SlotOf(item);
}

void InsectSortManager::Miss(engine::GameObject* item) {
    auto* collider = item->GetComponent<engine::Collider2D>();
    if (collider) collider->SetEnabled(false);
    activeRenderer.reset();
    const engine::Ref<engine::GameObject> insect(item);
    const engine::Ref<engine::Transform> box(boxParent);
    engine::tweens::LocalMove(item->transform(), engine::Vector3(lastPosition, 0.0f), kGlideSeconds)
        .OnComplete([insect, box] {
            if (!insect) return;
            if (box) insect->transform()->SetParent(box.get(), true);
            if (auto* c = insect->GetComponent<engine::Collider2D>()) c->SetEnabled(true);
        });
}

void InsectSortManager::PlaceItemOnRequiredPlace() {
    engine::GameObject* item = selectedItem.get();
    engine::GameObject* plate = activeRenderer.get();
    if (!isPlacable || !item || !plate) return;
    activeRenderer.reset();
    isDragging = false;
    RemoveCollider(item);
    engine::Haptics::Play(engine::HapticType::Medium);
    PlayGameplayClip(options.placementChannel, options.placementClip);
    ++counter;
    if (auto* picture = plate->GetComponent<engine::SpriteRenderer>()) picture->SetEnabled(false);
    if (auto* renderer = item->GetComponent<engine::SpriteRenderer>()) renderer->sortingLayerName = "Default";
    engine::Transform* t = item->transform();
    engine::tweens::LocalMove(t, plate->transform()->localPosition(), kPlaceSeconds).SetEase(easeType);
    const engine::Ref<InsectSortManager> self(this);
    const engine::Ref<engine::GameObject> placed(item), place(plate);
    engine::tweens::Rotate(t, plate->transform()->eulerAngles(), kPlaceSeconds)
        .SetEase(easeType)
        .OnComplete([self, placed, place] {
            if (!self) return;
            self->isPlacable = false;
            if (placed) self->FinishLanding(placed.get(), place.get());
        });
    isPlacable = false;
}

void InsectSortManager::Describe(engine::Schema<InsectSortManager>& s) {
    using M = InsectSortManager;
    Fields<M>()
        .Field("clickedParent", &M::clickedParent)
        .Field("boxParent", &M::boxParent)
        .Field("endValue", &M::endValue)
        .Field("easeType", &M::easeType)
        .Declare(s, "activeRenderer selectedItem lastPosition isDragging isPlacable clickedParent boxParent counter "
                    "endValue requiredDistance componentsLayer easeType");
}

}  // namespace Velmora::Trickset::InsectSort
