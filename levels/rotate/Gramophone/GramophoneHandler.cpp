/*
 * Runs a one-shot completion sequence: the first call latches isCompleted, fires the scene event
 * and disables the UI, then finishes either at once or through a delayed tween whose handle
 * OnDisable kills.
 */
#include "levels/rotate/Gramophone/GramophoneHandler.h"

#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "levels/common/GameplaySfx.h"

namespace Velmora::Trickset::Gramophone {

void GramophoneHandler::Describe(engine::Schema<GramophoneHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Field("completeSoundSource", &GramophoneHandler::completeSoundSource);
    s.Field("onComplete", &GramophoneHandler::onComplete);
    s.Field("completeDelay", &GramophoneHandler::completeDelay);
    s.Field("isCompleted", &GramophoneHandler::isCompleted);
    s.Method("CompleteLevel", &GramophoneHandler::CompleteLevel);
}

void GramophoneHandler::CompleteLevel() {
    // The flag is set before onComplete fires, so a listener that calls back into CompleteLevel
    // returns here.
    if (isCompleted) return;
    isCompleted = true;
    onComplete.Invoke();
    EventsManager::onDisableUI();
    // Negated so that a NaN delay, like zero or a negative one, completes at once.
    if (!(completeDelay > 0.0f)) {
        TriggerLevelComplete();
        return;
    }
    completeTween.Kill();
    // The callbacks test a Ref instead of using a bare this, so one that runs after the handler is
    // gone does nothing.
    const engine::Ref<GramophoneHandler> self(this);
    completeTween = engine::tweens::DelayedCall(completeDelay,
                                                [self] {
                                                    if (self) self->TriggerLevelComplete();
                                                },
                                                true)
                        .SetLink(gameObject())
                        .OnKill([self] {
                            if (self) self->completeTween = {};
                        });
}

void GramophoneHandler::TriggerLevelComplete() {
    StopCompleteSound();
    EventsManager::onLevelComplete();
}

void GramophoneHandler::StopCompleteSound() { Common::StopGameplaySfx(completeSoundSource); }

void GramophoneHandler::OnDisable() {
    // Cancels a completion still waiting out its delay.
    completeTween.Kill();
    completeTween = {};
}

}  // namespace Velmora::Trickset::Gramophone
