// Sharpened: the long pencil gone, the short one out at its spot, the sharpener fallen away.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "levels/tap/PencilSharpening/PencilSharpenController.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

// Checks the state the finishing routine leaves behind. The sharpener's fall takes 1.5 s and the
// completion comes after 1.7 s, so the fall has ended by then.
bool PencilSharpening(harness::Harness& h) {
    using Velmora::Trickset::PencilSharpening::PencilSharpenController;
    engine::GameObject* root = h.levelRoot();
    const auto* level = root ? root->GetComponent<PencilSharpenController>() : nullptr;
    // Returns early because the checks below dereference all three objects.
    if (!Expect(level && level->pencil && level->shortPencil && level->pencilSharpen, "the level has its pencils"))
        return false;
    // The target is world (-2, 4), the controller's kShortPencilSpot, so the two must change
    // together. An x of -2.005 passes, while -2.02 fails.
    const engine::Vector3 spot = level->shortPencil->transform()->position();
    return Expect(!level->pencil->activeSelf() && level->shortPencil->activeSelf(), "the short pencil took the long one's place") &&
           Expect(std::abs(spot.x + 2.0f) < 1e-2f && std::abs(spot.y - 4.0f) < 1e-2f, "the short pencil flew to its spot") &&
           Expect(level->pencilSharpen->transform()->position().y < -20.0f, "the sharpener fell away");
}

}  // namespace levels::goals
