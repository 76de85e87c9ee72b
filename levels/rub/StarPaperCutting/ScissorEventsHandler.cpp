/*
 * Turns the cutting clip's events into changes in the scene. Each OutlineDestroyed event hides the
 * piece at outlineCounter and moves the counter on, so the order of Outlines is the order of the
 * cut. LevelCompleted then has the drag manager bring out the star and schedules the end of the
 * level.
 */
#include "levels/rub/StarPaperCutting/ScissorEventsHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "engine/platform/Haptics.h"
#include "framework/events/EventsManager.h"
#include "levels/rub/StarPaperCutting/ScissorDragManager.h"

namespace Velmora::Trickset::StarPaperCutting {

namespace {
constexpr float kCompleteDelay = 0.05f;  // unscaled seconds
}  // namespace

void ScissorEventsHandler::Describe(engine::Schema<ScissorEventsHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Field("scissorDragManager", &ScissorEventsHandler::scissorDragManager);
    s.Field("Outlines", &ScissorEventsHandler::Outlines);
    s.Field("outlineCounter", &ScissorEventsHandler::outlineCounter);
    s.Method("OutlineDestroyed", &ScissorEventsHandler::OutlineDestroyed);
    s.Method("LevelCompleted", &ScissorEventsHandler::LevelCompleted);
}

void ScissorEventsHandler::Start() {
    if (!scissorDragManager) engine::LogError("ScissorEventsHandler on '{}': no scissorDragManager", gameObject()->name);
    for (size_t i = 0; i < Outlines.size(); ++i)
        if (!Outlines[i]) engine::LogError("ScissorEventsHandler on '{}': Outlines[{}] names no object", gameObject()->name, i);
}

void ScissorEventsHandler::OutlineDestroyed() {
    if (outlineCounter < 0 || outlineCounter >= static_cast<int>(Outlines.size())) return;
    if (engine::GameObject* piece = Outlines[static_cast<size_t>(outlineCounter)].get()) piece->SetActive(false);
    // Moves on even when the entry names no object, so one empty slot does not hold up the pieces
    // after it.
    ++outlineCounter;
}

void ScissorEventsHandler::LevelCompleted() {
    if (isLevelCompleted_) return;
    // Set before the calls below, so a repeated clip event cannot replay the star or schedule a
    // second completion.
    isLevelCompleted_ = true;
    if (scissorDragManager) scissorDragManager->StarCreated();
    engine::Haptics::Play(engine::HapticType::Heavy);
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

}  // namespace Velmora::Trickset::StarPaperCutting
