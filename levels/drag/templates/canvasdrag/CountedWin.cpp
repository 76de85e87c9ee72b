/*
 * Ends a counted level in two equal waits, checking the count between them.
 */
#include "levels/drag/templates/canvasdrag/CountedWin.h"

#include "engine/ui/Canvas.h"
#include "framework/events/EventsManager.h"

namespace Velmora::Trickset::CanvasDrag {

engine::Routine CountedWin(const int& counter, int items, bool& completing, engine::Ref<engine::Canvas> canvas,
                           float wait) {
    co_await engine::WaitForSeconds(wait);
    // Several routines can be waiting when the count fills; the first one through sets the flag
    // and the later ones end here.
    if (counter != items || completing) co_return;
    completing = true;
    EventsManager::onDisableUI();
    if (canvas) canvas->renderMode = engine::RenderMode::WorldSpace;
    co_await engine::WaitForSeconds(wait);
    EventsManager::onLevelComplete();
}

}  // namespace Velmora::Trickset::CanvasDrag
