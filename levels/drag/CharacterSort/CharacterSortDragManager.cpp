/*
 * Specializes the shared slot-drag template for characters that each have a place of their own.
 * The records under the level object link a character to its place, and the overrides answer from
 * them what may be held and where it belongs. Start builds that list and fixes the goal; from then
 * on each landing raises the count and runs the completion test, while a miss only restores the
 * character's look.
 */
#include "levels/drag/CharacterSort/CharacterSortDragManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldList.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "levels/common/BannerSafe.h"
#include "levels/drag/templates/slotdrag/RecordList.h"

namespace Velmora::Trickset::CharacterSort {

namespace {
// Shared by the turn and the shrink of a miss, so both end together.
constexpr float kMissSeconds = 0.25f;
}

CharacterSortDragManager::CharacterSortDragManager()
    : SlotDragManager({.pickTurn = SlotPickTurn::Always, .pickScale = 1.1f, .liftSpoons = true, .useEndEase = false,
                       .placementClip = "fosilPlace", .useEndDelay = false, .fixedEndDelay = 1.0f,
                       .scaleBackground = true, .interfaceTest = false, .requiredDistance = 1.0f}) {}

void CharacterSortDragManager::Start() {
    SlotDragManager::Start();
    RefreshCharacterInfos();
    // Has to follow the refresh, which fills the list being counted. ListCount() reports this same
    // number.
    goalCount_ = static_cast<int>(characterInfos.size());
}

void CharacterSortDragManager::RefreshCharacterInfos() {
    FillRecordList(gameObject(), characterInfos, &CharacterSortInfo::characterID);
}

// Requiring targetObj here means SlotOf finds a place for whatever passes. A null item is simply
// refused.
bool CharacterSortDragManager::IsItem(engine::GameObject* item) const {
    const auto* record = item ? item->GetComponent<CharacterSortInfo>() : nullptr;
    return record && record->targetObj && item->GetComponent<engine::SpriteRenderer>();
}

engine::GameObject* CharacterSortDragManager::SlotOf(engine::GameObject* item) const {
    const auto* record = item ? item->GetComponent<CharacterSortInfo>() : nullptr;
    return record && record->targetObj ? record->targetObj->gameObject() : nullptr;
}

float CharacterSortDragManager::GetSelectedObjectBottomOffset() const { return Common::HalfHeight(selectedItem.get()); }

// Only y is limited: with a floor of -3, a pointer at y -4 gives -3 and one at y 1 stays at 1. The
// depth is the character's own, so dragging never changes it. With nothing held or no camera, the
// template's point passes through unchanged.
engine::Vector3 CharacterSortDragManager::MousePos() const {
    const engine::Vector3 p = SlotDragManager::MousePos();
    const engine::GameObject* item = selectedItem.get();
    engine::Camera* camera = stepCamera();
    if (!item || !camera) return p;
    return engine::Vector3(p.x, std::max(p.y, Common::BannerFloor(*camera, GetSelectedObjectBottomOffset())),
                           item->transform()->position().z);
}

// Nothing here moves the character, so it stays where it was let go. The place is read from
// activeRenderer, so the turn must start before that reference is reset. The item must not be
// null.
void CharacterSortDragManager::Miss(engine::GameObject* item) {
    engine::Transform* t = item->transform();
    if (engine::GameObject* place = activeRenderer.get())
        engine::tweens::LocalRotate(t, place->transform()->eulerAngles(), kMissSeconds);
    activeRenderer.reset();
    engine::tweens::Scale(t, 1.0f, kMissSeconds).SetEase(engine::Ease::OutQuad);
    if (auto* renderer = item->GetComponent<engine::SpriteRenderer>()) {
        renderer->sortingLayerName = lastLayerName;
        renderer->sortingOrder = lastSortingOrder;
    }
}

void CharacterSortDragManager::Landed(engine::GameObject* item, engine::GameObject* /*slot*/) {
    if (auto* renderer = item ? item->GetComponent<engine::SpriteRenderer>() : nullptr) renderer->sortingOrder -= 1;
    ++placedCharacterCount;
    TryCompleteLevel();
}

// With a goal of 3, the first two landings return at the count test and the third completes.
void CharacterSortDragManager::TryCompleteLevel() {
    if (isLevelComplete) return;
    RefreshCharacterInfos();
    // The goal is the count fixed at start: a landed character re-parented outside the level
    // object drops out of the refreshed list, which would let the level complete early.
    if (placedCharacterCount < goalCount_) return;
    // Set before the level is completed, so a further call returns at the top.
    isLevelComplete = true;
    CompleteLevel();
}

void CharacterSortDragManager::Describe(engine::Schema<CharacterSortDragManager>& s) {
    using M = CharacterSortDragManager;
    Fields<M>()
        .Field("placedCharacterCount", &M::placedCharacterCount)
        .Field("isLevelComplete", &M::isLevelComplete)
        .Field("characterInfos", &M::characterInfos)
        .Method("RefreshCharacterInfos", &M::RefreshCharacterInfos)
        .Method("getInfo", &M::getInfo)
        .Method("TryCompleteLevel", &M::TryCompleteLevel)
        .Declare(s, "activeRenderer isDragging selectedItem lastPosition placedCharacterCount lastSortingOrder "
                    "lastLayerName isLevelComplete bg requiredDistance componentsLayer characterInfos isPlacable "
                    "RefreshCharacterInfos() getInfo() TryCompleteLevel()");
}

}  // namespace Velmora::Trickset::CharacterSort
