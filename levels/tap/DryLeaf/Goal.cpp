// Crunched: every leaf is torn, its whole picture faded and its pieces out, and the legs are gone.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/tap/DryLeaf/DryLeaf.h"
#include "levels/tap/DryLeaf/DryLeafLevelManager.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

// Checks the end state by counting, over the manager's leaves, those torn and those whose whole
// picture has an alpha below 0.01; both counts must equal the number of leaves. A leaf without a
// whole picture counts as not faded and so fails the check. The refs are read directly, which
// relies on the manager's Start having dropped the empty ones.
bool DryLeaf(harness::Harness& h) {
    using namespace Velmora::Trickset::DryLeaf;
    engine::GameObject* root = h.levelRoot();
    const auto* level = root ? root->GetComponentInChildren<DryLeafLevelManager>() : nullptr;
    if (!Expect(level != nullptr && !level->leaves.empty(), "the level has its leaves")) return false;
    int torn = 0;
    int faded = 0;
    for (const auto& leaf : level->leaves) {
        torn += leaf->isTorn ? 1 : 0;
        faded += leaf->wholeLeafRenderer && leaf->wholeLeafRenderer->color.a < 0.01f ? 1 : 0;
    }
    const int n = static_cast<int>(level->leaves.size());
    return Expect(torn == n && faded == n, "every leaf torn and faded (" + std::to_string(torn) + " torn, " +
                                               std::to_string(faded) + " faded of " + std::to_string(n) + ")");
}

}  // namespace levels::goals
