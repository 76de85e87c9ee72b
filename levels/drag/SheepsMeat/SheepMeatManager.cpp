/*
 * Runs a slot drag in which the target is chosen afresh as the held item moves. CheckDistance
 * stores the target in activeRenderer and the reach result in isPlacable, and
 * PlaceItemOnRequiredPlace relies on both. That step records the place's pool index and may take
 * the place out of the pool before handing over to the base class. StartPlacementTweens carries
 * the index through the landing, and Swap uses it to hide the matching plain picture before
 * FinishLanding.
 */
#include "levels/drag/SheepsMeat/SheepMeatManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Velmora::Trickset::SheepsMeat {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {
constexpr float kPlaceSeconds = 0.5f;

// Depth is ignored, so layers at different z do not affect reach: (0,0,0) to (3,4,9) gives 5.
float PlanarDistance(Vector3 a, Vector3 b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)); }

MeatInfo* RecordOf(GameObject* item) { return item ? item->GetComponent<MeatInfo>() : nullptr; }
}  // namespace

SheepMeatManager::SheepMeatManager()
    : SlotDragCopy({.pickScale = 1.1f, .miss = SlotMiss::GlideWorld, .glideSeconds = 0.25f, .scaleBackground = true}) {}

GameObject* SheepMeatManager::GetActiveRenderer(const MeatInfo* record, Vector3 position) const {
    if (!record) return nullptr;
    // An item's own place wins however far away it is; reach is tested later, in CheckDistance.
    if (Transform* own = record->nailObj.get()) return own->gameObject();
    Transform* closest = GetClosestActiveRenderer(activeRenderers, position);
    return closest ? closest->gameObject() : nullptr;
}

Transform* SheepMeatManager::GetClosestActiveRenderer(const std::vector<engine::Ref<Transform>>& list,
                                                      Vector3 position) {
    Transform* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const engine::Ref<Transform>& entry : list) {
        Transform* t = entry.get();
        if (!t) continue;
        const float d = PlanarDistance(t->position(), position);
        // Starting from infinity, the first live entry is taken at any finite distance. Distances
        // 2, 1, 1 return the second entry, because an equal distance does not replace it.
        if (d < bestDistance) {
            best = t;
            bestDistance = d;
        }
    }
    return best;
}

bool SheepMeatManager::IsItem(GameObject* item) const { return RecordOf(item) != nullptr; }

GameObject* SheepMeatManager::SlotOf(GameObject* item) const {
    return item ? GetActiveRenderer(RecordOf(item), item->transform()->position()) : nullptr;
}

void SheepMeatManager::CheckDistance() {
    GameObject* item = selectedItem.get();
    if (!item) return;
    GameObject* target = SlotOf(item);
    activeRenderer = engine::Ref<GameObject>(target);
    // The comparison is strict, so an item exactly at requiredDistance is still out of reach. No
    // target also means not placeable.
    isPlacable = target && PlanarDistance(item->transform()->position(), target->transform()->position()) <
                               requiredDistance;
}

void SheepMeatManager::PlaceItemOnRequiredPlace() {
    GameObject* item = selectedItem.get();
    GameObject* target = activeRenderer.get();
    if (!isPlacable || !item || !target) return;
    // The first pool entry of the place is the one taken (a place may be listed twice).
    const auto first = std::find_if(activeRenderers.begin(), activeRenderers.end(),
                                    [&](const engine::Ref<Transform>& t) { return t.get() == target->transform(); });
    // Must be read before the erase below, which shifts later entries. With places A, B, C,
    // landing on B stores 1 and leaves A, C; Swap then removes entry 1 of normalSheeps.
    placingIndex_ = first == activeRenderers.end() ? -1 : static_cast<int>(first - activeRenderers.begin());
    const MeatInfo* record = RecordOf(item);
    // Only items without a place of their own use up a pool entry.
    if (record && !record->nailObj && first != activeRenderers.end()) activeRenderers.erase(first);
    SlotDragManager::PlaceItemOnRequiredPlace();
}

void SheepMeatManager::StartPlacementTweens(GameObject* item, GameObject* slot) {
    Transform* t = item->transform();
    const Transform* s = slot->transform();
    const engine::Ease ease = PlaceEase();
    engine::tweens::LocalMove(t, s->localPosition(), kPlaceSeconds).SetEase(ease);
    engine::tweens::Scale(t, 1.0f, kPlaceSeconds).SetEase(ease);
    engine::Ref<SheepMeatManager> self(this);
    engine::Ref<GameObject> placed(item), place(slot);
    // Copied into the callback because another placement can overwrite placingIndex_ during the
    // half second this landing takes.
    const int poolIndex = placingIndex_;
    engine::tweens::Rotate(t, s->eulerAngles(), kPlaceSeconds).SetEase(ease).OnComplete([self, placed, place, poolIndex] {
        if (self && placed) self->Swap(placed.get(), place.get(), poolIndex);
    });
}

void SheepMeatManager::Swap(GameObject* item, GameObject* slot, int poolIndex) {
    if (slot) slot->SetActive(true);
    MeatInfo* record = RecordOf(item);
    if (record && record->normalSheep) {
        record->normalSheep->SetActive(false);
        item->SetActive(false);
    }
    // An index of -1, for a place outside the pool, fails this test and leaves the list alone.
    if (poolIndex >= 0 && poolIndex < static_cast<int>(normalSheeps.size()) && normalSheeps[poolIndex]) {
        normalSheeps[poolIndex]->SetActive(false);
        normalSheeps.erase(normalSheeps.begin() + poolIndex);
    }
    isPlacable = false;
    if (record) record->ChangeLayer();
    item->SetActive(false);
    // Called last, once the pictures, the list and the layer are settled.
    FinishLanding(item, slot);
}

void SheepMeatManager::Describe(engine::Schema<SheepMeatManager>& s) {
    Fields<SheepMeatManager>()
        .Field("activeRenderers", &SheepMeatManager::activeRenderers)
        .Field("normalSheeps", &SheepMeatManager::normalSheeps)
        .Declare(s, "activeRenderers _activeRenderer _isDragging selectedItem _lastPosition _counter _lastSortingOrder "
                    "_lastLayerName bg requiredDistance componentsLayer nailInfos isPlacable endEase endDelay "
                    "normalSheeps MoveObject() CheckDistance() PlaceItemOnRequiredPlace() GetInfo()");
}

}  // namespace Velmora::Trickset::SheepsMeat
