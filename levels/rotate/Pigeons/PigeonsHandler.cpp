/*
 * Counts pigeons as their snaps begin, through a static event, to disable the UI ahead of the
 * completion, while the inherited part counter handles the completion itself.
 */
#include "levels/rotate/Pigeons/PigeonsHandler.h"

#include <algorithm>

#include "engine/data/Schema.h"
#include "framework/events/EventsManager.h"
#include "framework/events/SessionState.h"
#include "levels/rotate/Pigeons/CircleSwipeRotator2D.h"

namespace Velmora::Trickset::Pigeons {

void PigeonsHandler::Describe(engine::Schema<PigeonsHandler>& s) {
    // The statics outlive a single level, so their reset is registered with the session as well.
    AddSessionReset(&CircleSwipeRotator2D::ResetShared);
    DescribeShared(s);
    s.Field("lockedRotatorCount", &PigeonsHandler::lockedRotatorCount);
    s.Field("isUiDisabled", &PigeonsHandler::isUiDisabled);
}

void PigeonsHandler::Awake() {
    // A pigeon held or a listener left from the last run must not reach this one.
    CircleSwipeRotator2D::ResetShared();
    PartCounter::Awake();
}

void PigeonsHandler::OnEnable() {
    // Must come after Awake, whose reset clears every listener. The this key lets OnDisable remove
    // just this handler's entry.
    CircleSwipeRotator2D::OnCompleteAnimationStarted.Add(this, [this] { HandleRotatorLocked(); });
}

void PigeonsHandler::OnDisable() { CircleSwipeRotator2D::OnCompleteAnimationStarted.Remove(this); }

void PigeonsHandler::HandleRotatorLocked() {
    ++lockedRotatorCount;
    // With a targetCount of 3 the third snap disables the UI; a count of 0 or less is treated as
    // 1, as is completion without counting.
    const int needed = useCountBasedCompletion ? std::max(targetCount, 1) : 1;
    if (lockedRotatorCount >= needed) DisableUiOnce();
}

void PigeonsHandler::DisableUiOnce() {
    if (isUiDisabled) return;
    isUiDisabled = true;
    EventsManager::onDisableUI();
}

void PigeonsHandler::BeforeLevelComplete() { CircleSwipeRotator2D::ReleaseActiveRotator(); }

}  // namespace Velmora::Trickset::Pigeons
