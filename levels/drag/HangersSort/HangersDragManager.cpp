/*
 * Sorts clothes onto hangers by filling in the pick and release steps of the shared trigger-sort
 * manager. PickStarted turns the held piece upright; Release either hands it to PlaceOnPool, when
 * its hook has a target, or sends it back to where it was picked up. PlaceOnPool compares the
 * touched hanger with the piece's own and reports the result to LevelComplete, which counts
 * matches and ends the level at the last one. Two manager flags steer this: isPlacable lets a
 * piece settle, and isIngrediantPlaying holds back input during a return.
 */
#include "levels/drag/HangersSort/HangersDragManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "levels/common/GameplaySfx.h"

namespace Velmora::Trickset::HangersSort {

using engine::GameObject;
using engine::Vector3;
using Velmora::Core::AudioSources;

namespace {
constexpr float kTurnSeconds = 0.25f;
}

// ---- piece ----

bool hangersInfo::Accepts(const engine::Collider2D& other) const { return other.gameObject()->CompareTag("hanger"); }

void hangersInfo::PlaceOnPool() {
    // A piece whose scene data names no manager falls back on the one its base class knows, if
    // that is of the right type.
    HangersDragManager* m = hangersDrag ? hangersDrag.get() : dynamic_cast<HangersDragManager*>(manager());
    GameObject* h = target.get();
    if (!m || !h || !m->isPlacable) return;
    // Sharing the hanger's parent puts both in the same local space, which makes the hanger's
    // local position a valid goal for the glide below.
    transform()->SetParent(h->transform()->parent(), true);
    engine::Ref<HangersDragManager> level(m);
    engine::tweens::LocalMove(transform(), h->transform()->localPosition(), 0.5f)
        .SetEase(engine::Ease::OutBack)
        .SetLink(gameObject())
        .OnComplete([level] {
            engine::Haptics::Play(engine::HapticType::Medium);
            if (level) level->isPlacable = false;
        });
    // The glide runs for a wrong hanger too; this test decides only whether the piece counts.
    if (hangerObj && h == hangerObj->gameObject()) {
        if (auto* renderer = GetComponent<engine::SpriteRenderer>()) renderer->sortingOrder -= 1;
        placed = true;
        m->LevelComplete(true);
        engine::LogInfo("Hanger Matched{}", h->name);
        // A counted piece gives up its target and its own collider, because another release on
        // this hanger would raise the counter a second time.
        target.reset();
        if (auto* collider = GetComponent<engine::Collider2D>()) engine::Destroy(collider);
    } else {
        m->LevelComplete(false);
    }
}

void hangersInfo::Describe(engine::Schema<hangersInfo>& s) {
    using I = hangersInfo;
    // The quoted names are the keys of the scene data and can differ from the members: target is
    // stored as collidedObject. Renaming a member must leave its key alone.
    Fields<I>()
        .Field("nailID", &I::nailID)
        .Field("hangersDrag", &I::hangersDrag)
        .Field("hangerObj", &I::hangerObj)
        .Field("collidedObject", &I::target)
        .Declare(s, "nailID hangersDrag hangerObj collidedObject");
}

// The link set in the scene wins; without one the base class finds the piece.
TriggerSortItem* hangerCollision::Item() const { return hangersInfo ? hangersInfo.get() : TriggerSortRelay::Item(); }

void hangerCollision::Describe(engine::Schema<hangerCollision>& s) {
    s.Base<engine::Behaviour>();
    s.Field("hangersInfo", &hangerCollision::hangersInfo);
}

// ---- manager ----

HangersDragManager::HangersDragManager()
    : TriggerSortManager({.cameraField = true,
                          .pickLayer = TriggerPickLayer::Picked,
                          .miss = TriggerMiss::Stay,
                          .glideSeconds = kTurnSeconds,
                          .localPositions = true,
                          .endDelay = 0.75f}) {}

void HangersDragManager::Start() {
    // Both flags are also scene fields, so whatever value was loaded is cleared before play
    // begins.
    isIngrediantPlaying = false;
    isPlacable = false;
    TriggerSortManager::Start();
    // An empty entry is reported but still counts toward GoalCount, so the counter cannot reach
    // the goal.
    for (size_t i = 0; i < hangerInfos.size(); ++i)
        if (!hangerInfos[i])
            engine::LogError("{}: HangersDragManager.hangerInfos[{}] names no piece; the level cannot be completed",
                             gameObject()->name, i);
}

void HangersDragManager::PickStarted(TriggerSortItem* item) {
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "HangersSort_hangerpick");
    engine::Transform* t = item->transform();
    // The angles are saved before the tween starts to change them. One field is enough because
    // input waits until the previous piece has finished turning back.
    originalRotation = t->eulerAngles();
    engine::tweens::Rotate(t, Vector3(0.0f), kTurnSeconds).SetLink(item->gameObject());
}

void HangersDragManager::Release(TriggerSortItem* item) {
    auto* piece = dynamic_cast<hangersInfo*>(item);
    if (!piece) return;
    if (auto* renderer = piece->GetComponent<engine::SpriteRenderer>()) renderer->sortingLayerName = lastLayerName;
    if (piece->target) {
        // Hung, or, with the shared flag just cleared by another hook, left where it was let go.
        piece->PlaceOnPool();
        isIngrediantPlaying = false;
        return;
    }
    // The flag is cleared by the turn alone, not by the move. The constructor gives both the same
    // 0.25 seconds, so the piece is also home when input opens again; a longer glideSeconds would
    // open it too early.
    isIngrediantPlaying = true;
    engine::Ref<HangersDragManager> self(this);
    engine::Transform* t = piece->transform();
    engine::tweens::Rotate(t, originalRotation, kTurnSeconds).SetLink(piece->gameObject()).OnComplete([self] {
        if (self) self->isIngrediantPlaying = false;
    });
    // lastPosition holds no depth, so the piece goes home with local z 0.
    engine::tweens::LocalMove(t, Vector3(lastPosition, 0.0f), options.glideSeconds).SetLink(piece->gameObject());
}

void HangersDragManager::LevelComplete(bool isCompleted) {
    if (!isCompleted) {
        Common::PlayGameplaySfx(AudioSources::gameplaySounds, "HangersSort_hangerWrong");
        return;
    }
    ++counter;
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "HangersSort_hangerDrop");
    // An equality test suffices since the counter rises by one per matched piece: with five pieces
    // the fifth match ends the level.
    if (counter == GoalCount()) CompleteLevel(this);
}

void HangersDragManager::getInfo() {
    hangerInfos.clear();
    for (hangersInfo* piece : gameObject()->GetComponentsInChildren<hangersInfo>(true)) {
        // The number is taken before the piece is added, so numbering starts at 0 and matches the
        // index in hangerInfos.
        piece->nailID = static_cast<int>(hangerInfos.size());
        hangerInfos.emplace_back(piece);
    }
}

void HangersDragManager::Describe(engine::Schema<HangersDragManager>& s) {
    using M = HangersDragManager;
    Fields<M>()
        .Field("isIngrediantPlaying", &M::isIngrediantPlaying)
        .Field("originalRotation", &M::originalRotation)
        .Field("hangerInfos", &M::hangerInfos)
        .Field("PlaceOnHanger", &M::isPlacable)
        .Method("getInfo", &M::getInfo)
        .Declare(s, "isIngrediantPlaying isDragging selectedItem lastPosition originalRotation counter lastLayerName "
                    "componentsLayer stepCamera hangerInfos PlaceOnHanger getInfo()");
}

}  // namespace Velmora::Trickset::HangersSort
