/*
 * Gathers completion calls and turns them into a single level completion, either at the first call
 * or once targetCount of them have arrived. Awake brings the numbers from the data into range,
 * then CompleteLevel, bound by name in Describe, chooses between counting and triggering directly.
 * Once isLevelCompleteTriggered is set, further calls change nothing.
 */
#include "levels/rotate/CircleRotate/CircleRotateManager.h"

#include <algorithm>

#include "engine/data/Schema.h"
#include "framework/events/EventsManager.h"

using Velmora::Trickset::EventsManager;

void CircleRotateManager::Describe(engine::Schema<CircleRotateManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("useCountBasedCompletion", &CircleRotateManager::useCountBasedCompletion);
    s.Field("targetCount", &CircleRotateManager::targetCount);
    s.Field("ignoreExtraCompleteCalls", &CircleRotateManager::ignoreExtraCompleteCalls);
    s.Field("currentCount", &CircleRotateManager::currentCount);
    s.Field("onLevelCompleteStarted", &CircleRotateManager::onLevelCompleteStarted);
    s.Field("levelCompleteDelay", &CircleRotateManager::levelCompleteDelay);
    s.Field("isLevelCompleteTriggered", &CircleRotateManager::isLevelCompleteTriggered);
    s.Method("CompleteLevel", &CircleRotateManager::CompleteLevel);
}

void CircleRotateManager::Awake() {
    // A target of zero or less becomes 1, so one call is still needed; a negative delay becomes 0,
    // which completes at once.
    targetCount = std::max(1, targetCount);
    levelCompleteDelay = std::max(0.0f, levelCompleteDelay);
}

void CircleRotateManager::CompleteLevel() {
    if (useCountBasedCompletion) RegisterCompletedObject();
    else TriggerLevelComplete();
}

void CircleRotateManager::RegisterCompletedObject() {
    if (isLevelCompleteTriggered) return;
    ++currentCount;
    if (useCountBasedCompletion) {
        if (ignoreExtraCompleteCalls) currentCount = std::min(currentCount, targetCount);
        // With a target of 3, calls one and two return here and the third goes on to the trigger.
        if (currentCount < std::max(targetCount, 1)) return;
    }
    TriggerLevelComplete();
}

void CircleRotateManager::TriggerLevelComplete() {
    if (isLevelCompleteTriggered) return;
    // Set before the listeners run, so one that calls CompleteLevel again cannot complete the
    // level twice.
    isLevelCompleteTriggered = true;
    onLevelCompleteStarted.Invoke();
    if (levelCompleteDelay > 0.0f) EventsManager::ScheduleLevelComplete(this, levelCompleteDelay);
    else EventsManager::onLevelComplete();
}
