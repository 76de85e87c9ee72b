/*
 * Counts finished activities and acts at two set counts, freeing the cup at one and completing the
 * level at the other; both read the same counter, so each UpdateAndComplete() call must stand for
 * a single finished activity.
 */
#include "levels/common/counters/ColdWeatherLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"

using Velmora::Trickset::EventsManager;
using Velmora::Trickset::GameBase;

void ColdWeatherLevel::Describe(engine::Schema<ColdWeatherLevel>& s) {
    s.Base<engine::Behaviour>();
    s.Field("activityCounter", &ColdWeatherLevel::activityCounter);
    s.Field("coffeCup", &ColdWeatherLevel::coffeCup);
    s.Field("_counter", &ColdWeatherLevel::_counter);
    s.Method("UpdateAndComplete", &ColdWeatherLevel::UpdateAndComplete);
}

void ColdWeatherLevel::Start() {
    // A count that no activity can reach would leave the level unfinishable.
    if (activityCounter <= 0)
        engine::LogError("ColdWeatherLevel on '{}': activityCounter is {}, so the level can never complete",
                         gameObject()->name, activityCounter);
}

// Both tests are for equality, so calls past a count do not repeat its effect. With
// activityCounter 5, the third call enables the cup and the fifth completes the level.
void ColdWeatherLevel::UpdateAndComplete() {
    ++_counter;
    EnableLastCup();
    if (_counter != activityCounter) return;
    // Input goes off now because the completion is only scheduled, kCompleteDelay seconds ahead.
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

void ColdWeatherLevel::EnableLastCup() {
    if (_counter != kCupActivity || !coffeCup) return;
    if (auto* collider = coffeCup->GetComponent<engine::Collider2D>()) collider->SetEnabled(true);
}
