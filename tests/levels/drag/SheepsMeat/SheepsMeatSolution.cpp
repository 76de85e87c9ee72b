// SheepsMeat: the lettuce goes to the sheep (any free one) and the meat to the wolf.
#include "tests/harness/Harness.h"
#include "tests/levels/LevelSolutions.h"

namespace {

bool Solve(harness::Harness& h) {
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

const bool registered = levels::Add({"SheepsMeat", Solve});

}  // namespace
