// SheepsMeat: the lettuce goes to the sheep (any free one) and the meat to the wolf.
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool SheepsMeat(harness::Harness& h) {
    if (!h.WaitForLevelReady()) return false;
    const std::pair<const char*, const char*> moves[] = {
        {"Lettuce1", "Sheep1"}, {"Meat", "Wolf"}, {"Lettuce2", "Sheep3"}, {"Lettuce3", "Sheep2"}};
    for (const auto& [item, target] : moves) {
        // A landing that ends while the next piece is held clears that piece's place: wait it out.
        if (!h.WaitUntilIdle()) return false;
        if (!h.drag(item, target, 0.3f)) return false;
    }
    return true;
}

}  // namespace levels::solutions
