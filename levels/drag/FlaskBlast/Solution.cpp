// Carries the tube onto the flask: the contact poses it and the pour and blast complete the level.
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool FlaskBlast(harness::Harness& h) {
    if (!h.WaitForLevelReady()) return false;
    return h.drag("Tube", "Flask", 0.6f);
}

}  // namespace levels::solutions
