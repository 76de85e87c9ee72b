#pragma once
// The win of the canvas sorting levels (kawaiSpooky, PaperMetal): started at every item taken, it
// completes the level once the count is full.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine { class Canvas; }

namespace Velmora::Trickset::CanvasDrag {

/// After `wait` seconds of game time: unless `counter` is `items`, nothing. Otherwise, once
/// (`completing` is set by the first routine there), the interface is hidden, `canvas` turns to
/// world-space rendering and `wait` seconds later the completion is requested. The manager starts
/// it on itself and owns `counter` and `completing`, so leaving the level stops it.
engine::Routine CountedWin(const int& counter, int items, bool& completing, engine::Ref<engine::Canvas> canvas,
                           float wait);

}  // namespace Velmora::Trickset::CanvasDrag
