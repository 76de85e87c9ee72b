/*
 * Resolves drops of dragged items onto targets and finishes the level when the kit agrees.
 * OnPicked raises an item's sorting order; ResolveDrop then looks for the nearest target and
 * either sends the item home or snaps it to its own target. isResolvingDrop stays true from the
 * drop until the tween's completion callback, which also restores the sorting order. Start has to
 * cache each record first, since the order methods work from the cached value.
 */
#include "levels/drag/CupSize/CupSizeHandler.h"

#include <algorithm>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/data/OptionalValueOps.h"
#include "engine/data/Schema.h"
#include "engine/platform/Haptics.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/EventsManager.h"
#include "levels/common/GameplaySfx.h"

namespace Velmora::Trickset::CupSize {

// ---- the record ----

void CapybaraItem::Cache() {
    // The base runs first so that spriteRenderer is settled before its order is read.
    NearestTargetItem::Cache();
    startSortingOrder = spriteRenderer ? spriteRenderer->sortingOrder : std::numeric_limits<int>::min();
}

void CapybaraItem::SetDraggingOrder(int sortingOrderBoost) {
    // Counted from the cached order, not the current one, so repeated picks don't add up: 3 with a
    // boost of 50 gives 53 each time.
    if (spriteRenderer) spriteRenderer->sortingOrder = startSortingOrder + sortingOrderBoost;
}

void CapybaraItem::RestoreSortingOrder() {
    if (spriteRenderer) spriteRenderer->sortingOrder = startSortingOrder;
}

void CapybaraItem::SnapToTarget(float duration, engine::Ease ease, std::function<void()> onComplete) {
    KillTweens();
    // Captures the record by raw pointer, so the record must stay at its address until the tween
    // ends; the list holding it must not be resized meanwhile.
    auto finished = [this, onComplete = std::move(onComplete)] {
        // Set before the event and the callback, so both already see the item as placed.
        isPlacedCorrectly = true;
        onPlacedCorrectly.Invoke();
        if (onComplete) onComplete();
    };
    // An item that isn't ready is counted as placed without a tween, so the callback still runs
    // and the drop gets resolved.
    if (!IsReady()) {
        finished();
        return;
    }
    engine::SequenceHandle seq = OwnedSequence();
    AppendPose(seq, correctTarget->position(), correctTarget->rotation(), duration, ease);
    seq.OnComplete(std::move(finished));
}

void CapybaraItem::Describe(engine::Schema<CapybaraItem>& s) { DescribeFields(s); }

// ---- the handler ----

void CupSizeHandler::Start() {
    // The editor's limits, for values from data.
    snapDistance = std::max(snapDistance, 0.001f);
    for (float* v : {&snapDuration, &returnDuration, &levelCompleteDelay}) *v = std::max(*v, 0.0f);
    dragSortingOrderBoost = std::max(dragSortingOrderBoost, 0);
    lockedTargets.clear();
    for (std::optional<CapybaraItem>& entry : capybaras)
        if (entry) entry->Cache();
}

void CupSizeHandler::OnDisable() {
    ClearActiveCapybara();
    // Lowered by hand because the callbacks that normally do it belong to the tweens killed below.
    isResolvingDrop = false;
    for (std::optional<CapybaraItem>& entry : capybaras)
        if (entry) {
            entry->RestoreSortingOrder();
            entry->KillTweens();
        }
}

void CupSizeHandler::OnPicked(CapybaraItem& item) {
    item.SetDraggingOrder(dragSortingOrderBoost);
    PlayGameplaySound(clickSoundSource, clickSoundName);
}

engine::Transform* CupSizeHandler::FindNearestTarget(engine::Vector3 position) const {
    // Starting at snapDistance makes the range limit and the search one test. With a limit of 1.0
    // and targets at 0.8, 0.5 and 1.2, the second is returned; if all are farther than 1.0 the
    // result is null.
    float best = snapDistance;
    engine::Transform* nearest = nullptr;
    for (const engine::Ref<engine::Transform>& target : targetPoints) {
        if (!target) continue;
        const float d = glm::distance(position, target->position());
        if (d <= best) {
            best = d;
            nearest = target.get();
        }
    }
    return nearest;
}

void CupSizeHandler::ResolveDrop(CapybaraItem& capybara) {
    engine::Transform* moved = capybara.MovableTransform();
    engine::Transform* nearest = FindNearestTarget(moved ? moved->position() : engine::Vector3(0.0f));
    isResolvingDrop = true;
    const engine::Ref<CupSizeHandler> self(this);
    // The record belongs to the handler, so the callbacks touch this raw pointer only after
    // testing self.
    CapybaraItem* item = &capybara;
    if (!nearest) {
        capybara.ReturnToStart(returnDuration, returnEase, [self, item] {
            if (!self) return;
            item->RestoreSortingOrder();
            item->SetShadowActive(true);
            self->isResolvingDrop = false;
        });
        return;
    }
    // Forgiving: whichever cup was nearest, the capybara goes into its own.
    capybara.SnapToTarget(snapDuration, snapEase, [self, item, nearest] {
        if (!self) return;
        // Worked out before the insert below, which would otherwise make the target look taken
        // already. Dropping near another item's cup gives false, and the item's own cup is still
        // the one recorded.
        const bool own = nearest == item->CorrectTarget() && !self->lockedTargets.contains(nearest);
        item->RestoreSortingOrder();
        self->lockedTargets.insert(own ? nearest : item->CorrectTarget());
        self->isResolvingDrop = false;
        self->PlayGameplaySound(self->correctSoundSource, self->correctSoundName);
        self->TryFinishLevel();
        if (own) engine::Haptics::Play(engine::HapticType::Medium);
    });
}

void CupSizeHandler::TryFinishLevel() {
    // Tried after each placement; the completion is scheduled only when BeginFinish returns true.
    if (BeginFinish()) EventsManager::ScheduleLevelComplete(this, levelCompleteDelay);
}

void CupSizeHandler::Describe(engine::Schema<CupSizeHandler>& s) {
    using H = CupSizeHandler;
    // Only the fields this class adds are named one by one; the string lists them together with
    // the kit's. lockedTargets is left out, as Start clears it.
    Fields<H>()
        .Field("dragSortingOrderBoost", &H::dragSortingOrderBoost)
        .Field("clickSoundSource", &H::clickSoundSource)
        .Field("clickSoundName", &H::clickSoundName)
        .Declare(s, "capybaras targetPoints snapDistance snapDuration snapEase returnDuration returnEase "
                    "dragSortingOrderBoost levelCompleteDelay onAllCapybarasPlaced clickSoundSource clickSoundName "
                    "correctSoundSource correctSoundName");
}

}  // namespace Velmora::Trickset::CupSize
