// SheepsMeat: the lettuce goes to the sheep (any free one) and the meat to the wolf.
#include "tests/harness/GameplayHarness.h"
#include "tests/levels/LevelSolutions.h"

namespace {

bool Solve(harness::Harness& h) {
    h.Advance(0.5f);  // the scene's opening overlay takes the pointer for its first frames
    const std::pair<const char*, const char*> moves[] = {
        {"Lettuce1", "Sheep1"}, {"Meat", "Wolf"}, {"Lettuce2", "Sheep3"}, {"Lettuce3", "Sheep2"}};
    for (const auto& [item, target] : moves) {
        if (!h.drag(item, target, 0.3f)) return false;
        h.Advance(0.55f);  // the landing (0.5 s) ends before the next pick
    }
    return true;
}

const bool registered = levels::Add({"SheepsMeat", Solve});

}  // namespace
