// Each acorn into its hollow of the squirrel's tree.
#include <string>

#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool Squirrel(harness::Harness& h) {
    if (!h.WaitForLevelReady()) return false;
    for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        // A landing that ends while the next piece is held clears that piece's place: wait it out.
        if (!h.WaitUntilIdle()) return false;
        if (!h.drag("Acorn" + n, "Place" + n, 0.4f)) return false;
    }
    return true;
}

}  // namespace levels::solutions
