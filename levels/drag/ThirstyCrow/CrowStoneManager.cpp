/*
 * Drops stones one at a time into a pitcher, raising the water with each, and ends with the crow's
 * animation. A stone's trigger contacts switch a static flag that Release reads to choose between
 * the placement coroutine and the way home. The counter is both the number of stones dropped and
 * the index of the next place, so placing_ keeps a second stone out until it has moved on. The
 * placement that brings the counter to the number of stones starts levelComplete.
 */
#include "levels/drag/ThirstyCrow/CrowStoneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/fx/Animator.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/SessionState.h"
#include "levels/common/GameplaySfx.h"

namespace Velmora::Trickset::ThirstyCrow {

using engine::GameObject;
using engine::Vector3;
using Velmora::Core::AudioSources;

namespace {
constexpr float kTurnSeconds = 0.25f;
constexpr float kDropSeconds = 0.5f;

// Knows only the stone drop; another clip added to SFX needs its own case here.
const char* ClipName(SFX clip) { return clip == SFX::ThirstyCrow_stoneDrop ? "ThirstyCrow_stoneDrop" : ""; }
}  // namespace

// ---- stone ----

bool StoneInfo::Accepts(const engine::Collider2D& other) const {
    return other.gameObject()->CompareTag("CollisionObject");
}

// One flag serves all stones, so the latest enter or leave decides, whichever stone it came from.
void StoneInfo::Accepted(engine::Collider2D&) { CrowStoneManager::isPlacable = true; }
void StoneInfo::Left(engine::Collider2D&) { CrowStoneManager::isPlacable = false; }

GameObject* StoneInfo::Home() const { return FirstTaggedHolder("CollisionObject"); }

void StoneInfo::Describe(engine::Schema<StoneInfo>& s) {
    using I = StoneInfo;
    Fields<I>().Field("soundfx", &I::soundfx).Field("nailID", &I::nailID).Declare(s, "soundfx nailID");
}

// ---- manager ----

CrowStoneManager::CrowStoneManager()
    : TriggerSortManager({.pickLayer = TriggerPickLayer::Picked, .miss = TriggerMiss::Stay, .localPositions = true}) {}

void CrowStoneManager::Start() {
    TriggerSortManager::Start();
    // The flag is static: a stone that touched the pitcher when the last run ended must not
    // make this run's first release placeable.
    ResetFlags();
    // Each stone needs its own place: with four places for five stones the counter stops at 4, and
    // the goal of 5 is not reached.
    if (placableItems.size() < lunchBoxInfos.size())
        engine::LogError("{}: CrowStoneManager.placableItems has {} places for {} stones; the rest stay out",
                         gameObject()->name, placableItems.size(), lunchBoxInfos.size());
}

void CrowStoneManager::PickStarted(TriggerSortItem* item) {
    engine::Transform* t = item->transform();
    // Read before the tilt starts, so that ReturnHome turns the stone back to its angles at the
    // press.
    originalRotation = t->eulerAngles();
    engine::tweens::Rotate(t, Vector3(0.0f, 0.0f, 10.0f), kTurnSeconds).SetLink(item->gameObject());
    engine::tweens::Scale(t, 1.2f, kTurnSeconds).SetLink(item->gameObject());
}

// Undoes the pick: the sorting layer, scale, position and angles go back to what they were at the
// press, the last three over the same 0.25 s.
void CrowStoneManager::ReturnHome(GameObject* stone) {
    if (auto* renderer = stone->GetComponent<engine::SpriteRenderer>()) renderer->sortingLayerName = lastLayerName;
    engine::Transform* t = stone->transform();
    engine::tweens::Scale(t, 1.0f, kTurnSeconds).SetLink(stone);
    engine::tweens::LocalMove(t, Vector3(lastPosition, 0.0f), kTurnSeconds).SetLink(stone);
    engine::tweens::Rotate(t, originalRotation, kTurnSeconds).SetLink(stone);
}

void CrowStoneManager::Release(TriggerSortItem* item) {
    auto* stone = dynamic_cast<StoneInfo*>(item);
    if (!stone) return;
    // While a stone is on its way in, the next counts no place yet: it goes home.
    if (isPlacable && !placing_ && !stone->placed && counter < static_cast<int>(placableItems.size()) &&
        placableItems[counter]) {
        StartCoroutine(PlaceItemOnRequiredPlace());
        return;
    }
    ReturnHome(stone->gameObject());
}

// Repeats the checks of Release, because it works on selectedItem and not on the released item,
// and indexes placableItems with the counter. If a check fails it ends before changing anything,
// so placing_ is not left set.
engine::Routine CrowStoneManager::PlaceItemOnRequiredPlace() {
    GameObject* stone = selectedItem.get();
    StoneInfo* info = stone ? stone->GetComponent<StoneInfo>() : nullptr;
    if (!isPlacable || !info || counter >= static_cast<int>(placableItems.size()) || !placableItems[counter]) co_return;
    placing_ = true;
    info->placed = true;
    isDragging = false;
    engine::Haptics::Play(engine::HapticType::Medium);
    if (auto* renderer = stone->GetComponent<engine::SpriteRenderer>()) {
        renderer->sortingLayerName = lastLayerName;
        renderer->sortingOrder = 5;
    }
    // With its colliders gone, the dropped stone can no longer raise or lower the shared flag
    // through new contacts.
    for (engine::Collider2D* c : stone->GetComponents<engine::Collider2D>()) engine::Destroy(c);
    engine::Transform* t = stone->transform();
    engine::tweens::Scale(t, 1.0f, kDropSeconds).SetLink(stone);
    engine::tweens::LocalMove(t, placableItems[counter]->localPosition(), kDropSeconds)
        .SetEase(engine::Ease::InBack)
        .SetLink(stone);
    engine::tweens::Rotate(t, Vector3(0.0f), kDropSeconds).SetEase(engine::Ease::InBack).SetLink(stone);
    // Copied before the wait, so nothing after it needs the stone to exist still.
    const SFX clip = info->soundfx;
    co_await engine::WaitForSeconds(0.35f);
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, ClipName(clip));
    // The rise is added to the water's current height, so the stones add up: from local y 0,
    // settled rises lead to 0.75, then 1.5.
    if (engine::Transform* water = waterMask.get())
        engine::tweens::LocalMoveY(water, water->localPosition().y + 0.75f, 0.75f).SetLink(water->gameObject());
    // The place is used up only now, 0.35 s into a 0.5 s drop. Until here the index still points
    // at this stone's place, which is why placing_ is cleared after it and not before.
    ++counter;
    isPlacable = false;
    placing_ = false;
    if (counter == GoalCount() && !finishing_) {
        finishing_ = true;
        StartCoroutine(levelComplete());
    }
}

// The wait of 2 s covers the 0.5 s tilt and leaves the crow 1.5 s more at triple animation speed
// before completion is reported.
engine::Routine CrowStoneManager::levelComplete() {
    EventsManager::onDisableUI();
    if (waterMask) waterMask->gameObject()->SetActive(false);
    co_await engine::WaitForSeconds(0.75f);
    if (engine::Transform* bird = crow.get()) {
        if (auto* animator = bird->gameObject()->GetComponent<engine::Animator>()) animator->speed = 3.0f;
        engine::tweens::LocalRotate(bird, Vector3(0.0f, 0.0f, 60.0f), 0.5f).SetLink(bird->gameObject());
    }
    co_await engine::WaitForSeconds(2.0f);
    EventsManager::onLevelComplete();
}

// Clears the list first, so running it again makes no duplicates. The number is the list's size
// before the stone is added, giving 0, 1, 2 and so on.
void CrowStoneManager::getInfo() {
    lunchBoxInfos.clear();
    for (StoneInfo* stone : gameObject()->GetComponentsInChildren<StoneInfo>(true)) {
        stone->nailID = static_cast<int>(lunchBoxInfos.size());
        lunchBoxInfos.emplace_back(stone);
    }
}

void CrowStoneManager::Describe(engine::Schema<CrowStoneManager>& s) {
    // The flag is static and outlives the manager, so its reset is registered for the session as
    // well as run in Start.
    AddSessionReset(&ResetFlags);
    using M = CrowStoneManager;
    Fields<M>()
        .Field("selectedGameObject", &M::selectedItem)
        .Field("originalRotation", &M::originalRotation)
        .Field("waterMask", &M::waterMask)
        .Field("crow", &M::crow)
        .Field("lunchBoxInfos", &M::lunchBoxInfos)
        .Field("placableItems", &M::placableItems)
        .Method("getInfo", &M::getInfo)
        .Declare(s, "isDragging selectedGameObject lastPosition originalRotation counter lastLayerName componentsLayer "
                    "waterMask crow lunchBoxInfos placableItems getInfo()");
}

}  // namespace Velmora::Trickset::ThirstyCrow
