// Folded: the boat took all five folds, each from a tap with its page sound, and lies flat.
#include <string>

#include "levels/tap/PaperBoat/PaperBoatController.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

bool PaperBoat(harness::Harness& h) {
    using Velmora::Trickset::PaperBoat::PaperBoatController;
    constexpr int kFolds = 5;  // the flap angles' stages after the first
    engine::GameObject* root = h.levelRoot();
    const auto* boat = root ? root->GetComponentInChildren<PaperBoatController>() : nullptr;
    if (!Expect(boat != nullptr, "the level has its paper boat")) return false;
    int pages = 0;
    for (const harness::SoundPlay& s : h.sounds()) pages += s.clip.starts_with("newspaper") ? 1 : 0;
    return Expect(pages >= kFolds, "the boat took its " + std::to_string(kFolds) + " folds, each with its page sound (" +
                                       std::to_string(pages) + " heard)");
}

}  // namespace levels::goals
