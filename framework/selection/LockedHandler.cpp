/*
 * Answers a tap on a locked widget with the tap sound and the lock notice of the selection screen
 * now alive.
 */
#include "framework/selection/LockedHandler.h"

#include "engine/core/GameObject.h"
#include "engine/data/Schema.h"
#include "framework/selection/LevelSelectionHandler.h"
#include "framework/sound/ServiceSounds.h"

namespace Velmora::Trickset {

void LockedHandler::OnLockWidgetClick() {
    playClickSound();
    LevelSelectionHandler* screen = LevelSelectionHandler::Instance.get();
    // With no screen or no notice set the tap only sounds. LevelSelectionHandler::closeAllPanels
    // hides the notice again.
    if (engine::GameObject* notice = screen ? screen->lockWidgetPanel.get() : nullptr) notice->SetActive(true);
}

void LockedHandler::playClickSound() { PlayTapSound(); }

void LockedHandler::Describe(engine::Schema<LockedHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Method("OnLockWidgetClick", &LockedHandler::OnLockWidgetClick);
    s.Method("playClickSound", &LockedHandler::playClickSound);
}

}  // namespace Velmora::Trickset
