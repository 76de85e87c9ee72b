/*
 * Decides when a held plaster may stick to a sore spot, and plays the landing. A contact records
 * its spot on the plaster itself but raises one flag shared through the manager, so a drop needs
 * both. DropTarget picks the recorded spot or declares a miss, and StartPlacementTweens then takes
 * both colliders away and tweens the plaster in. From a release until the next press isMovingBack
 * keeps contacts from raising the flag.
 */
#include "levels/drag/SunnyPlast/PlastSortManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace Velmora::Trickset::SunnyPlast {

using engine::GameObject;

// ---- plaster ----

void PlastInfo::Accepted(engine::Collider2D& other) {
    auto* level = dynamic_cast<PlastSortManager*>(manager());
    if (!level) return;
    // Contacts are still heard while a released plaster travels, so until the next press each one
    // lowers the flag; gliding back across a spot cannot make the plaster placeable.
    if (level->isMovingBack) {
        level->isPlacable = false;
        return;
    }
    if (isPlaced || !other.gameObject()->CompareTag("CollisionObject")) return;
    platePosition = engine::Ref<engine::Transform>(other.transform());
    level->isPlacable = true;
}

// Pairs the plasters still loose with the spots still open, both in hierarchy order. With three
// plasters and the first one stuck, the third counts one loose plaster before it and gets the
// second open spot. The result is null without a manager or when the spots run out.
GameObject* PlastInfo::Home() const {
    const TriggerSortManager* level = manager();
    if (!level) return nullptr;
    // A spot keeps its box collider until a plaster is stuck on it; the other plasters' homes
    // come first in the hierarchy.
    int before = 0;
    for (const PlastInfo* p : level->gameObject()->GetComponentsInChildren<PlastInfo>()) {
        if (p == this) break;
        if (!p->isPlaced) ++before;
    }
    for (engine::BoxCollider2D* box : level->gameObject()->GetComponentsInChildren<engine::BoxCollider2D>()) {
        GameObject* spot = box->gameObject();
        // Skipped before the countdown below, so a box that is not a spot uses up no number.
        if (!spot->CompareTag("CollisionObject")) continue;
        if (before-- == 0) return spot;
    }
    return nullptr;
}

void PlastInfo::Describe(engine::Schema<PlastInfo>& s) {
    using P = PlastInfo;
    Fields<P>()
        .Field("platePosition", &P::platePosition)
        .Field("PlastSort", &P::PlastSort)
        .Field("isPlaced", &P::isPlaced)
        .Declare(s, "platePosition PlastSort isPlaced");
}

// ---- manager ----

PlastSortManager::PlastSortManager()
    : TriggerSortManager({.pickLayer = TriggerPickLayer::TopSharpen,
                          .miss = TriggerMiss::GlideBack,
                          .localPositions = true,
                          .placementClip = "SunnyPlast_bandageOn",
                          .fixedGoal = kPlasters}) {}

void PlastSortManager::PickStarted(TriggerSortItem*) { isMovingBack = false; }

GameObject* PlastSortManager::DropTarget(TriggerSortItem* item) {
    // Every release starts the move-back time, placed or not.
    isMovingBack = true;
    if (!isPlacable) return nullptr;
    // The flag is shared: another plaster's contact may have raised it for one that has touched
    // no spot yet, or whose spot is gone. Such a drop is a miss.
    const auto* plaster = dynamic_cast<PlastInfo*>(item);
    engine::Transform* spot = plaster ? plaster->platePosition.get() : nullptr;
    if (!spot) {
        isPlacable = false;
        return nullptr;
    }
    if (auto* renderer = item->gameObject()->GetComponent<engine::SpriteRenderer>()) renderer->sortingLayerName = "Picked";
    return spot->gameObject();
}

void PlastSortManager::PlaceItemOnRequiredPlace() {
    if (!isPlacable || !selectedItem) return;
    auto* plaster = selectedItem->GetComponent<PlastInfo>();
    if (!plaster || !plaster->platePosition) return;
    GameObject* spot = plaster->platePosition->gameObject();
    isDragging = false;
    // The selection is dropped before PlaceItem, so the plaster no longer counts as held when its
    // landing begins; the local pointer carries it on.
    selectedItem.reset();
    PlaceItem(plaster, spot);
}

// Adds no step to a miss; the way back is chosen by the GlideBack option in the constructor.
void PlastSortManager::MissStarted(TriggerSortItem*) {}

void PlastSortManager::StartPlacementTweens(TriggerSortItem* item, GameObject* holder) {
    auto* plaster = static_cast<PlastInfo*>(item);
    GameObject* p = item->gameObject();
    // Without its collider the plaster hears no further contacts, and without its box the spot
    // drops out of the search in Home, which then offers the remaining ones.
    if (auto* collider = p->GetComponent<engine::Collider2D>()) engine::Destroy(collider);
    if (auto* spotCollider = holder->GetComponent<engine::BoxCollider2D>()) engine::Destroy(spotCollider);
    plaster->isPlaced = true;
    isPlacable = false;
    auto* renderer = p->GetComponent<engine::SpriteRenderer>();
    if (renderer) renderer->sortingLayerName = "Default";
    engine::tweens::LocalMove(p->transform(), holder->transform()->localPosition(), options.placeSeconds)
        .SetEase(options.placeEase)
        .SetLink(p);
    // The callback runs placeSeconds later, so it holds Refs and gives up if the manager or the
    // plaster is gone by then.
    engine::Ref<PlastSortManager> self(this);
    engine::Ref<PlastInfo> placed(plaster);
    engine::Ref<GameObject> spot(holder);
    // The turn lasts as long as the move above, so its end serves as the landing for both.
    engine::tweens::Rotate(p->transform(), holder->transform()->eulerAngles(), options.placeSeconds)
        .SetEase(options.placeEase)
        .SetLink(p)
        .OnComplete([self, placed, spot] {
            if (!self || !placed) return;
            // The mask applies only from the landing on; set earlier, it would hide the parts of
            // the plaster still travelling outside it.
            if (auto* r = placed->GetComponent<engine::SpriteRenderer>())
                r->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
            self->isPlacable = false;
            self->FinishLanding(placed.get(), spot.get());
        });
}

void PlastSortManager::Describe(engine::Schema<PlastSortManager>& s) {
    using M = PlastSortManager;
    Fields<M>()
        .Field("isMovingBack", &M::isMovingBack)
        .Method("PlaceItemOnRequiredPlace", &M::PlaceItemOnRequiredPlace)
        .Method("CheckDistance", &M::CheckDistance)
        .Declare(s, "selectedItem lastPosition isDragging isPlacable isMovingBack counter componentsLayer");
}

}  // namespace Velmora::Trickset::SunnyPlast
