// Takes the dye brush by its handle and brushes the hair with its tip until it is dyed enough,
// then lets go.
#include "levels/rub/WindowClean/WipeSolving.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool HairDye(harness::Harness& h) {
    return levels::rub::WipeUntilReady(h, "DyeBrush", 0.8f, {0.0f, 1.3f});  // the tip 1.3 above the finger
}

}  // namespace levels::solutions
