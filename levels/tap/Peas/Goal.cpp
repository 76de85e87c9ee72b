// Shelled: every pod open, every pea popped and gone off the top, each pop with its sound.
#include "engine/core/GameObject.h"
#include "levels/tap/Peas/PeasLevelController.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

// Judges the finished level from its end state and from the sounds the harness recorded, changing
// nothing. The flags of pods and peas are gathered first, then checked together with the
// controller's counters, and the first failed expectation ends the chain. The test for more than
// zero peas keeps an empty level from passing with 0 of 0.
bool Peas(harness::Harness& h) {
    using Velmora::Trickset::Peas::PeaItem;
    using Velmora::Trickset::Peas::PeaPod;
    using Velmora::Trickset::Peas::PeasLevelController;
    engine::GameObject* root = h.levelRoot();
    const auto* level = root ? root->GetComponentInChildren<PeasLevelController>() : nullptr;
    if (!Expect(level != nullptr, "the level has its pods")) return false;
    bool open = true, gone = true;
    for (const engine::Ref<PeaPod>& pod : level->pods) {
        if (!pod) continue;
        open = open && pod->isOpen;
        // A pea that no longer exists counts as gone. For the others both tests matter: released
        // is set at the pop, but the object goes inactive only when its flight ends.
        for (const engine::Ref<PeaItem>& pea : pod->peas)
            gone = gone && (!pea || (pea->released && !pea->gameObject()->activeSelf()));
    }
    const int pops = h.soundsPlayed("peaPopLow") + h.soundsPlayed("peaPopHigh");
    return Expect(open, "every pod is open") && Expect(gone, "every pea flew off the screen") &&
           Expect(level->totalPeas > 0 && level->releasedPeas == level->totalPeas, "every pea counted once") &&
           Expect(pops == level->totalPeas, "each pea popped with its sound");
}

}  // namespace levels::goals
