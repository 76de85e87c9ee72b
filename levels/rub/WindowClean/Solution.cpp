// Takes the sponge and wipes the panes until one is clean enough, then lets go.
#include "levels/rub/WindowClean/WipeSolving.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool WindowClean(harness::Harness& h) { return levels::rub::WipeUntilReady(h, "Sponge", 0.9f); }

}  // namespace levels::solutions
