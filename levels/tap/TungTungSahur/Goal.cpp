// Revealed: every chunk of every layer is off the block and the figure stands full size.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "levels/tap/TungTungSahur/TungTungSahurLevelController.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

// The layer flags and the chunk counters are kept separately by the controller, so both must agree
// before the block counts as gone.
bool TungTungSahur(harness::Harness& h) {
    using Velmora::Trickset::TungTungSahur::TungTungSahurLevelController;
    engine::GameObject* root = h.levelRoot();
    const auto* level = root ? root->GetComponent<TungTungSahurLevelController>() : nullptr;
    if (!Expect(level != nullptr, "the level has its wood controller")) return false;
    // Starts false when the level lists no layers, so an empty block cannot pass the loop below.
    bool gone = !level->woodLayers.empty();
    for (const auto& layer : level->woodLayers) gone = gone && layer.isLayerGone;
    const engine::GameObject* figure = level->tungTungReveal.get();
    // The first failed check ends the chain. The scale is compared within 0.001 because a tween
    // brings it to 1.
    return Expect(gone && level->totalChunksRemoved == level->totalChunks, "every chunk is chipped off") &&
           Expect(figure && figure->activeSelf() && std::abs(figure->transform()->localScale().x - 1.0f) < 1e-3f,
                  "the figure stands out at full size") &&
           Expect(h.soundsPlayed("TungTungSahurReveal") == 1, "the reveal sounded once");
}

}  // namespace levels::goals
