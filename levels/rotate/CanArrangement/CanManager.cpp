#include "levels/rotate/CanArrangement/CanManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/rotate/CanArrangement/CanSwipe.h"

namespace Velmora::Trickset::CanArrangement {

namespace {
constexpr float kCompleteDelay = 1.0f;  // seconds after the last can is set
}  // namespace

void CanManager::Start() {
    if (cans.empty()) engine::LogError("{}: CanManager.cans is empty; the level cannot complete", gameObject()->name);
    for (std::size_t i = 0; i < cans.size(); ++i)
        if (!cans[i])
            engine::LogError("{}: CanManager.cans[{}] is missing; the level cannot complete", gameObject()->name, i);
}

bool CanManager::AllSet() const {
    if (cans.empty()) return false;
    for (const auto& can : cans)
        if (!can || !can->isSet) return false;
    return true;
}

// Two pops may end after the last can is set; the per-owner schedule makes that one completion.
void CanManager::GameComplete() {
    if (!AllSet()) return;
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

void CanManager::Describe(engine::Schema<CanManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("cans", &CanManager::cans);
}

}  // namespace Velmora::Trickset::CanArrangement
