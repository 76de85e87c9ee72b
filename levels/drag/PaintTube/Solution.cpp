// Presses the holder and keeps the finger down on the palette below until input stops at the
// last squeeze frame.
#include "framework/events/GameBase.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool PaintTube(harness::Harness& h) {
    if (!h.WaitForLevelReady()) return false;
    if (!h.touchDown(0, "Holder")) return false;
    h.Step();
    if (!h.touchMove(0, "Palette")) return false;
    const bool squeezed = h.AdvanceUntil([] { return Velmora::Trickset::GameBase::isInputDisabled; }, 4.0f);
    return h.touchUp(0) && squeezed;
}

}  // namespace levels::solutions
