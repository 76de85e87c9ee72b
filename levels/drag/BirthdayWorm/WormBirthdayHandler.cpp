/*
 * Pairs hats with worms of the same colour by trigger contact and completes the level when three
 * hats are on. Contact sets isOccupied on both partners and parting clears it; the handler reads
 * that flag at release to choose between seating the hat and sending it back to initialPosition.
 * Each successful drop starts levelCompleted, which finishes only if the count is full a second
 * later.
 */
#include "levels/drag/BirthdayWorm/WormBirthdayHandler.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "levels/common/GameplaySfx.h"

namespace Velmora::Trickset::BirthdayWorm {

using engine::GameObject;
using engine::Vector3;
using Velmora::Core::AudioSources;

// ---- hats and worms ----

void WormInfo::TryOccupyMatchingWorm(engine::Collider2D* collision) {
    if (!collision || !collision->gameObject()->CompareTag("CollisionObject") || occupiedTarget) return;
    WormInfo* other = collision->GetComponent<WormInfo>();
    // The isOccupied test also keeps a pair one-sided: once the hat has recorded the worm, the
    // worm's own callback finds the hat occupied and stops. Just one partner then holds
    // occupiedTarget, and ReleaseTarget on it frees both.
    if (!other || other == this || other->isOccupied || other->wormType != wormType) return;
    occupiedTarget = engine::Ref<WormInfo>(other);
    isOccupied = true;
    other->isOccupied = true;
}

void WormInfo::OnTriggerExit2D(engine::Collider2D* other) {
    const WormInfo* info = other ? other->GetComponent<WormInfo>() : nullptr;
    // Leaving another hat or worm must not break the current pair, so the one that left is
    // compared with occupiedTarget.
    if (info ? info == occupiedTarget.get() : !occupiedTarget) ReleaseTarget();
}

void WormInfo::ReleaseTarget() {
    if (WormInfo* partner = occupiedTarget.get()) partner->isOccupied = false;
    occupiedTarget.reset();
    isOccupied = false;
}

void WormInfo::MobeTowardsHead() {
    if (!headCap) return;
    if (auto* box = GetComponent<engine::BoxCollider2D>()) engine::Destroy(box);
    // headCap's local position is a valid goal for the hat's local move only once both share a
    // parent, so this comes before the tween.
    transform()->SetParent(headCap->transform()->parent(), true);
    engine::Ref<engine::Animator> hop(animator);
    engine::tweens::LocalMove(transform(), headCap->transform()->localPosition(), 0.5f)
        .SetEase(engine::Ease::InBack)
        .SetLink(gameObject())
        .OnComplete([hop] {
            if (hop) hop->SetTrigger("pick");
        });
}

GameObject* WormInfo::Home() const {
    if (!headCap) return nullptr;
    const TriggerSortManager* level = manager();
    if (!level) return nullptr;
    // A hat is told from a worm by its headCap, so the first entry of this colour without one is
    // taken as the worm.
    for (WormInfo* worm : level->gameObject()->GetComponentsInChildren<WormInfo>())
        if (worm != this && !worm->headCap && worm->wormType == wormType) return worm->gameObject();
    return nullptr;
}

void WormInfo::Describe(engine::Schema<WormInfo>& s) {
    using W = WormInfo;
    Fields<W>()
        .Field("wormType", &W::wormType)
        .Field("isOccupied", &W::isOccupied)
        .Field("headCap", &W::headCap)
        .Field("animator", &W::animator)
        .Field("occupiedTarget", &W::occupiedTarget)
        .Declare(s, "wormType isOccupied headCap animator occupiedTarget");
}

// ---- handler ----

WormBirthdayHandler::WormBirthdayHandler()
    : TriggerSortManager({.pickLayer = TriggerPickLayer::Keep, .miss = TriggerMiss::Stay, .fixedGoal = kHats}) {}

void WormBirthdayHandler::Start() {
    TriggerSortManager::Start();
    if (engine::Canvas* canvas = stepCanvas.get())
        if (GameManager* gm = GameManager::instance.get()) canvas->worldCamera = gm->mainCamera;
    PlayLoop(AudioSources::gameplaySounds, "BirthdayWorm_birthdayLoop");
    // wormCounter is a declared field, so this discards whatever value the scene data gave it.
    counter = 0;
}

Vector3 WormBirthdayHandler::MousePos(float objectZ) const {
    const engine::Camera* camera = stepCamera();
    if (!camera) return Vector3(0.0f);
    const float depth = std::fabs(camera->transform()->position().z - objectZ);
    const Vector3 p = camera->ScreenToWorldPoint(Vector3(engine::Input::PrimaryPointer().position, depth));
    return Vector3(p.x, p.y, objectZ);
}

Vector3 WormBirthdayHandler::MousePos() const {
    const GameObject* held = selectedItem.get();
    const float z = held ? held->transform()->position().z : 0.0f;
    return MousePos(z) + dragOffset;
}

void WormBirthdayHandler::PickStarted(TriggerSortItem* item) {
    engine::Transform* t = item->transform();
    initialPosition = t->localPosition();
    // The pointer is taken at the hat's own z, so the offset has no depth. Hat at x 3 and pointer
    // at 2.5 give 0.5, which MousePos adds back, so the hat does not jump at the press.
    dragOffset = t->position() - MousePos(t->position().z);
}

void WormBirthdayHandler::Release(TriggerSortItem* item) {
    auto* hat = dynamic_cast<WormInfo*>(item);
    if (!hat) return;
    if (hat->isOccupied) {
        if (!hat->placed) {  // a hat counts once, however often it is dropped
            hat->placed = true;
            ++counter;
        }
        StartCoroutine(levelCompleted());
        hat->MobeTowardsHead();
        return;
    }
    engine::tweens::LocalMove(hat->transform(), initialPosition, 0.25f).SetLink(hat->gameObject());
}

engine::Routine WormBirthdayHandler::levelCompleted() {
    // The wait outlasts the hat's 0.5 s hop. With the 1.5 s below it makes the 2.5 s that
    // CompletionSeconds reports, so the three values must change together.
    co_await engine::WaitForSeconds(1.0f);
    // Two drops within a second would both find the third hat in; only the first finishes.
    if (counter != kHats || finishing_) co_return;
    finishing_ = true;
    EventsManager::onDisableUI();
    Common::StopGameplaySfx(AudioSources::gameplaySounds);
    GameBase::isInputDisabled = true;
    if (bg) bg->SetActive(true);
    co_await engine::WaitForSeconds(1.5f);
    EventsManager::onLevelComplete();
}

void WormBirthdayHandler::Describe(engine::Schema<WormBirthdayHandler>& s) {
    using M = WormBirthdayHandler;
    // selectedGameObject and wormCounter are the data names of selectedItem and counter;
    // componentsLayer and isDragging are declared without a Field here.
    Fields<M>()
        .Field("bg", &M::bg)
        .Field("stepCanvas", &M::stepCanvas)
        .Field("initialPosition", &M::initialPosition)
        .Field("dragOffset", &M::dragOffset)
        .Field("selectedGameObject", &M::selectedItem)
        .Field("wormCounter", &M::counter)
        .Declare(s, "bg stepCanvas componentsLayer initialPosition dragOffset isDragging selectedGameObject wormCounter");
}

}  // namespace Velmora::Trickset::BirthdayWorm
