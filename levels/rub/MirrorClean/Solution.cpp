// Takes the sponge and wipes the steam off the mirror until it is clear enough, then lets go.
#include "levels/rub/WindowClean/WipeSolving.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool MirrorClean(harness::Harness& h) { return levels::rub::WipeUntilReady(h, "Sponge", 0.9f); }

}  // namespace levels::solutions
