/*
 * Adapts the shared slot-drag behaviour to needles that are stuck into their places from above.
 * Each piece's PuzzleInfo names its place, which IsItem and SlotOf read. A placement runs as one
 * tween sequence, and its end calls FinishLanding; Landed holds this level's own landing effects.
 * LandingSeconds must stay equal to the length of that sequence.
 */
#include "levels/drag/NeedlesArrange/PuzzleDragManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "levels/drag/templates/RecordList.h"

namespace Velmora::Trickset::NeedlesArrange {

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr float kRiseSeconds = 0.25f;
constexpr float kDropSeconds = 0.25f;
constexpr float kShrinkSeconds = 0.5f;
constexpr float kRiseHeight = 2.0f;  // world units above the place, in its parent's space
}  // namespace

// The return after the switch covers a value that is none of the enumerators.
const char* ClipName(SFX clip) {
    switch (clip) {
        case SFX::shoeDrop: return "shoeDrop";
        case SFX::needleCushion: return "needleCushion";
    }
    return "";
}

// The pick enlarges a piece to 1.1, which the placement tween brings back to 1. A piece that
// misses stays where it was dropped.
PuzzleDragManager::PuzzleDragManager() {
    options.pickTurn = SlotPickTurn::WhenRotateOnTouch;
    options.pickScale = 1.1f;
    options.miss = SlotMiss::Stay;
    options.useEndEase = true;
    options.raiseOnComplete = true;
    options.resetCounterAtGoal = true;
}

// A record without a place does not make an item, so whatever passes here also gets a slot from
// SlotOf.
bool PuzzleDragManager::IsItem(GameObject* item) const {
    const PuzzleInfo* record = item ? item->GetComponent<PuzzleInfo>() : nullptr;
    return record && record->nailObj;
}

GameObject* PuzzleDragManager::SlotOf(GameObject* item) const {
    const PuzzleInfo* record = item ? item->GetComponent<PuzzleInfo>() : nullptr;
    return record && record->nailObj ? record->nailObj->gameObject() : nullptr;
}

// Scale, turn and rise start together; the drop follows the longest of them, the 0.5 s scale. The
// piece therefore rises until 0.25 s, hangs until 0.5 s and lands at 0.75 s. For a place at local
// (1, 3, 0) it goes to (1, 5, 0) and down to (1, 3, 0).
void PuzzleDragManager::StartPlacementTweens(GameObject* item, GameObject* slot) {
    engine::Transform* t = item->transform();
    const engine::Transform* s = slot->transform();
    // Tweens still running on the piece would compete with the placement for the same transform.
    engine::tweens::Kill(t);
    // The place's local position is used as the piece's local target, so the two meet only if
    // their parents share the same space.
    const Vector3 p = s->localPosition();
    const Vector3 up(0.0f, 1.0f, 0.0f);
    const engine::Ease ease = PlaceEase();
    engine::SequenceHandle seq = engine::tweens::Sequence();
    seq.Append(engine::tweens::Scale(t, 1.0f, kShrinkSeconds).SetEase(ease));
    seq.Join(engine::tweens::Rotate(t, s->eulerAngles(), kRiseSeconds).SetEase(ease));
    seq.Join(engine::tweens::LocalMove(t, p + kRiseHeight * up, kRiseSeconds).SetEase(ease));
    seq.Append(engine::tweens::LocalMove(t, p, kDropSeconds).SetEase(ease));
    seq.SetLink(item);
    // The callback runs 0.75 s later, so it holds references it can test and skips the landing if
    // the manager or the piece is gone by then.
    engine::Ref<PuzzleDragManager> self(this);
    engine::Ref<GameObject> placed(item), place(slot);
    seq.OnComplete([self, placed, place] {
        if (self && placed) self->FinishLanding(placed.get(), place.get());
    });
}

// 0.5 + 0.25 = 0.75 s. The rise is not added because it runs during the scale.
float PuzzleDragManager::LandingSeconds() const { return kShrinkSeconds + kDropSeconds; }

// With enableNailObj set and a sprite on the place, the place's own picture replaces the piece;
// otherwise the piece stays visible. The sound plays in both cases, even without a record.
void PuzzleDragManager::Landed(GameObject* item, GameObject* slot) {
    PuzzleInfo* record = item ? item->GetComponent<PuzzleInfo>() : nullptr;
    if (record && record->enableNailObj && slot && slot->GetComponent<engine::SpriteRenderer>()) {
        slot->SetActive(true);
        item->SetActive(false);
    }
    PlayGameplayClip(Core::AudioSources::gameplaySounds, ClipName(SFX::needleCushion));
    if (record) record->ChangeLayer();
}

void PuzzleDragManager::GetInfo() { FillRecordList(gameObject(), nailInfos, &PuzzleInfo::itemID); }

// Several data names carry an underscore that the members lack, such as "_counter" for counter, so
// the strings cannot be derived from the member names.
void PuzzleDragManager::Describe(engine::Schema<PuzzleDragManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("_activeRenderer", &PuzzleDragManager::activeRenderer);
    s.Field("_isDragging", &PuzzleDragManager::isDragging);
    s.Field("selectedItem", &PuzzleDragManager::selectedItem);
    s.Field("_lastPosition", &PuzzleDragManager::lastPosition);
    s.Field("_counter", &PuzzleDragManager::counter);
    s.Field("_lastSortingOrder", &PuzzleDragManager::lastSortingOrder);
    s.Field("_lastLayerName", &PuzzleDragManager::lastLayerName);
    s.Field("requiredDistance", &PuzzleDragManager::requiredDistance);
    s.Field("componentsLayer", &PuzzleDragManager::componentsLayer);
    s.Field("nailInfos", &PuzzleDragManager::nailInfos);
    s.Field("isPlacable", &PuzzleDragManager::isPlacable);
    s.Field("isRotateOnTouch", &PuzzleDragManager::isRotateOnTouch);
    s.Field("endEase", &PuzzleDragManager::endEase);
    s.Field("endDelay", &PuzzleDragManager::endDelay);
    s.Field("popDuration", &PuzzleDragManager::popDuration);
    s.Field("popScale", &PuzzleDragManager::popScale);
    s.Field("onComplete", &PuzzleDragManager::onComplete);
    s.Method("MoveObject", &PuzzleDragManager::MoveObject);
    s.Method("CheckDistance", &PuzzleDragManager::CheckDistance);
    s.Method("PlaceItemOnRequiredPlace", &PuzzleDragManager::PlaceItemOnRequiredPlace);
    s.Method("PopObject", &PuzzleDragManager::PopObject);
    s.Method("GetInfo", &PuzzleDragManager::GetInfo);
}

}  // namespace Velmora::Trickset::NeedlesArrange
