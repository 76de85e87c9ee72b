// Taps each crooked painting, which swings it level; the completion follows 1.5 s after the third.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "levels/rotate/PaintingRotate/PaintingSlide.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool PaintingRotate(harness::Harness& h) {
    using Velmora::Trickset::PaintingRotate::PaintingSlide;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    const auto paintings = root ? root->GetComponentsInChildren<PaintingSlide>() : std::vector<PaintingSlide*>{};
    if (paintings.empty()) {
        engine::LogError("painting solution: no paintings on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    for (PaintingSlide* painting : paintings) {
        if (painting->isDisplaced) continue;
        // The frame hangs below the nail the painting turns on: the tap goes to the frame's middle.
        const auto* frame = painting->GetComponent<engine::Collider2D>();
        const engine::Vector3 middle =
            frame ? painting->transform()->TransformPoint(engine::Vector3(frame->offset(), 0.0f))
                  : painting->transform()->position();
        if (!h.tap(harness::Target::On(painting->gameObject(), middle))) return false;
        h.AdvanceUntil([painting] { return painting->isDisplaced; }, painting->clickRotateDuration + 0.5f);
        if (!painting->isDisplaced) {
            engine::LogError("painting solution: a tap on '{}' did not hang it level", painting->gameObject()->name);
            return false;
        }
    }
    return watch.Await(3.0f);
}

}  // namespace levels::solutions
