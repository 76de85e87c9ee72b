/*
 * Lets bulbs be dragged while the sockets decide where they rest. PickStarted and MissStarted
 * record press and release in two static flags, which BulbCollision reads in its contact
 * callbacks. After a release, a vacant socket in contact with a bulb moves it into place, and if
 * the ids match it lights the bulb through UpdateCurrentBulb, which also runs the completion
 * check. A bulb that leaves frees its socket. The flags outlive a single level, so they must be
 * reset before each run.
 */
#include "levels/drag/BulbSort/BulbMovementHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/GameBase.h"
#include "framework/events/SessionState.h"
#include "levels/common/GameplaySfx.h"

namespace Velmora::Trickset::BulbSort {

using Velmora::Core::AudioSources;

// ---- bulb ----

void BulbMover::UpdateCurrentBulb(bool status) {
    // Must be written before the check below, which counts this very flag.
    isPlacedCorrectly = status;
    if (bulbOn) bulbOn->SetActive(status);
    // The linked handler comes first and the item's manager is the substitute. With neither, the
    // lamp still changes but no completion check runs.
    BulbMovementHandler* handler = bulbMovementHandler.get();
    if (!handler) handler = dynamic_cast<BulbMovementHandler*>(manager());
    if (handler) handler->checkLevelCompletion();
}

engine::GameObject* BulbMover::Home() const {
    const TriggerSortManager* level = manager();
    if (!level) return nullptr;
    // The first socket with a matching id wins, so socket ids need to be unique.
    for (BulbCollision* socket : level->gameObject()->GetComponentsInChildren<BulbCollision>())
        if (socket->holderID == bulbID) return socket->gameObject();
    return nullptr;
}

void BulbMover::Describe(engine::Schema<BulbMover>& s) {
    using B = BulbMover;
    Fields<B>()
        .Field("bulbID", &B::bulbID)
        .Field("isPlacedCorrectly", &B::isPlacedCorrectly)
        .Field("bulbParent", &B::bulbParent)
        .Field("bulbOn", &B::bulbOn)
        .Field("bulbMovementHandler", &B::bulbMovementHandler)
        .Declare(s, "bulbID isPlacedCorrectly bulbParent bulbOn bulbMovementHandler");
}

// ---- socket ----

void BulbCollision::ColliderEntered(engine::Collider2D& other) {
    // Only notes the candidate; ColliderStaying looks the bulb up again from its own contact.
    if (colliderState == CollisionState::vacent) switchMover = engine::Ref<BulbMover>(other.GetComponent<BulbMover>());
}

void BulbCollision::ColliderStaying(engine::Collider2D& other) {
    // A bulb carried through a socket is not caught, since IsTouched is false while one is held.
    // Once it is true, whichever bulb touches a vacant socket is taken, not just the one released
    // last.
    if (!BulbMovementHandler::IsTouched || colliderState != CollisionState::vacent) return;
    switchMover = engine::Ref<BulbMover>(other.GetComponent<BulbMover>());
    BulbMover* bulb = switchMover.get();
    if (!bulb) return;
    // A local position, so finalPosition has to be given in the frame of the draggable object's
    // parent.
    if (bulb->bulbParent) bulb->bulbParent->transform()->SetLocalPosition(finalPosition);
    // A wrong bulb is seated too: bulb 2 in socket 3 moves into place and occupies it but stays
    // dark.
    if (bulb->bulbID == holderID) {
        bulb->UpdateCurrentBulb(true);
        corrctlyOccupied = true;
        engine::Haptics::Play(engine::HapticType::Soft);
        Common::PlayGameplaySfx(AudioSources::gameplaySounds, "BulbSort_currentloop");
    }
    colliderState = CollisionState::occupied;
    switchMover.reset();
}

void BulbCollision::ColliderLeft(engine::Collider2D& other) {
    if (colliderState != CollisionState::occupied) return;
    // The sound belongs to a bulb pulled out by hand, so it needs a press in progress.
    if (BulbMovementHandler::IsClicked) Common::PlayGameplaySfx(AudioSources::gameplaySounds, "BulbSort_swithcPick");
    colliderState = CollisionState::vacent;
    BulbMover* bulb = other.GetComponent<BulbMover>();
    // corrctlyOccupied limits this to a socket that had lit its bulb; a wrong bulb leaves without
    // another check.
    if (bulb && bulb->bulbID == holderID && corrctlyOccupied) {
        bulb->UpdateCurrentBulb(false);
        corrctlyOccupied = false;
    }
}

void BulbCollision::Describe(engine::Schema<BulbCollision>& s) {
    s.Base<engine::Behaviour>();
    s.Field("switchMover", &BulbCollision::switchMover);
    s.Field("colliderState", &BulbCollision::colliderState);
    s.Field("finalPosition", &BulbCollision::finalPosition);
    s.Field("holderID", &BulbCollision::holderID);
    s.Field("corrctlyOccupied", &BulbCollision::corrctlyOccupied);
}

// ---- manager ----

BulbMovementHandler::BulbMovementHandler()
    : TriggerSortManager({.pickLayer = TriggerPickLayer::Keep, .miss = TriggerMiss::Stay, .endDelay = 0.75f}) {}

void BulbMovementHandler::ResetFlags() {
    IsTouched = false;
    IsClicked = false;
}

void BulbMovementHandler::Start() {
    TriggerSortManager::Start();
    // A press left over from an earlier run (left by Home while a bulb was held) must not make
    // this run's first pull-out click.
    ResetFlags();
    for (size_t i = 0; i < moverList.size(); ++i)
        if (!moverList[i])
            engine::LogError("{}: BulbMovementHandler.moverList[{}] names no bulb; the level cannot be completed",
                             gameObject()->name, i);
}

engine::Vector3 BulbMovementHandler::MousePos() const {
    engine::Vector3 p = TriggerSortManager::MousePos();
    p.y = std::clamp(p.y, -3.0f, 0.25f);
    return p;
}

void BulbMovementHandler::PickStarted(TriggerSortItem* item) {
    // Darkened at the press, before it leaves the socket, so a held bulb does not count as lit.
    if (auto* bulb = dynamic_cast<BulbMover*>(item)) bulb->UpdateCurrentBulb(false);
    // Grows with each pick, so the latest bulb is drawn above those picked earlier in the same
    // sorting layer. From the default 8, the first pick gets 9.
    ++currentOrder;
    if (engine::GameObject* picked = selectedItem.get())
        if (auto* renderer = picked->GetComponent<engine::SpriteRenderer>()) renderer->sortingOrder = currentOrder;
    IsTouched = false;
    IsClicked = true;
}

void BulbMovementHandler::MissStarted(TriggerSortItem*) {
    // From here the sockets may seat bulbs. The released bulb is still dark, and its own check
    // follows when a socket lights it.
    IsTouched = true;
    IsClicked = false;
    checkLevelCompletion();
}

void BulbMovementHandler::checkLevelCompletion() {
    // An empty entry never counts as lit but is part of the size: four entries with one empty
    // reach at most 3, so the level stays open.
    const auto lit = std::count_if(moverList.begin(), moverList.end(),
                                   [](const engine::Ref<BulbMover>& b) { return b && b->isPlacedCorrectly; });
    if (lit != static_cast<std::ptrdiff_t>(moverList.size())) return;
    GameBase::isInputDisabled = true;
    CompleteLevel(this);
}

void BulbMovementHandler::Describe(engine::Schema<BulbMovementHandler>& s) {
    // The flags are static, so the reset needs no handler object.
    AddSessionReset(&ResetFlags);
    using M = BulbMovementHandler;
    Fields<M>()
        .Field("moverList", &M::moverList)
        .Field("currentOrder", &M::currentOrder)
        .Declare(s, "isDragging selectedItem moverList currentOrder componentsLayer");
}

}  // namespace Velmora::Trickset::BulbSort
