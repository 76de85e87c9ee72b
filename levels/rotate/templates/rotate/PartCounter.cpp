/*
 * Counts finished parts and requests the level's completion once. With a `targetCount` of 3, the
 * third call goes through to TriggerLevelComplete; with counting off, the first one does.
 */
#include "levels/rotate/templates/rotate/PartCounter.h"

#include <algorithm>

#include "framework/events/EventsManager.h"

namespace Velmora::Trickset::Rotate {

void PartCounter::Awake() {
    targetCount = std::max(1, targetCount);
    levelCompleteDelay = std::max(0.0f, levelCompleteDelay);
}

void PartCounter::CompleteLevel() {
    if (useCountBasedCompletion) RegisterCompletedObject();
    else TriggerLevelComplete();
}

void PartCounter::RegisterCompletedObject() {
    if (isLevelCompleteTriggered) return;
    ++currentCount;
    if (useCountBasedCompletion) {
        if (ignoreExtraCompleteCalls) currentCount = std::min(currentCount, targetCount);
        if (currentCount < std::max(targetCount, 1)) return;
    }
    TriggerLevelComplete();
}

void PartCounter::TriggerLevelComplete() {
    if (isLevelCompleteTriggered) return;
    // Set before the hook and the event run, so a call back into the counter from either returns
    // at once instead of completing twice.
    isLevelCompleteTriggered = true;
    BeforeLevelComplete();
    onLevelCompleteStarted.Invoke();
    if (levelCompleteDelay > 0.0f) EventsManager::ScheduleLevelComplete(this, levelCompleteDelay);
    else EventsManager::onLevelComplete();
}

}  // namespace Velmora::Trickset::Rotate
