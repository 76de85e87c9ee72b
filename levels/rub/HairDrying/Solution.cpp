// Picks the dryer up and holds its air stream on each drop in turn until the drop is committed
// (0.4 s), the finger moved so that the stream, not the grip, sits on the drop; then lets go.
// The completion comes 2 s after the last drop is committed.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "levels/rub/HairDrying/DragHandler.h"
#include "levels/rub/HairDrying/Dryer.h"
#include "levels/rub/HairDrying/HairDryingManager.h"
#include "levels/rub/HairDrying/WaterDrop.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool HairDrying(harness::Harness& h) {
    using namespace Velmora::Trickset::HairDrying;
    constexpr int kAimFrames = 3;      // corrections while the stream closes on a drop
    constexpr float kHoldTimeout = 1.5f;  // seconds on one drop
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* manager = root ? root->GetComponent<HairDryingManager>() : nullptr;
    auto* handler = root ? root->GetComponent<DragHandler>() : nullptr;
    Dryer* dryer = manager && manager->dryerTransform ? manager->dryerTransform->gameObject()->GetComponent<Dryer>() : nullptr;
    if (!manager || !handler || !dryer || !dryer->destroyer) {
        engine::LogError("hair solution: the level has no dryer with an air stream");
        return false;
    }
    harness::CompletionWatch watch(h);
    h.SetPointer(harness::PointerDevice::Touch);
    if (!h.touchDown(0, harness::Target(dryer->gameObject()))) return false;
    h.Step();
    int committed = h.frame();  // the frame the last drop was committed
    for (const auto& drop : manager->waterDrops) {
        if (!drop || drop->isRemoved) continue;
        for (int k = 0; k < kAimFrames; ++k) {
            // The finger keeps its offset to the dryer; the stream keeps its own to the dryer.
            const engine::Vector3 grip = dryer->transform()->position();
            const engine::Vector3 finger(grip.x - handler->_dragOffset.x, grip.y - handler->_dragOffset.y, 0.0f);
            const engine::Vector3 miss = drop->transform()->position() - dryer->destroyer->transform()->position();
            // The drop is what is meant, but the finger holds the dryer off it: a point it carries.
            if (!h.touchMove(0, harness::Target(finger + engine::Vector3(miss.x, miss.y, 0.0f))))
                return false;
            h.Step();
        }
        if (!h.AdvanceUntil([&] { return drop->isRemoved; }, kHoldTimeout)) {
            engine::LogError("hair solution: the air stream did not dry a drop");
            return false;
        }
        committed = h.frame();
    }
    if (!h.touchUp(0)) return false;
    h.Step();
    if (!watch.Await(3.0f)) return false;
    // The face sees the last drop gone in the frame it is committed or the next.
    const float seconds = static_cast<float>(watch.frame() - committed) * h.config().frameSeconds;
    if (std::abs(seconds - 2.0f) > 3.5f * h.config().frameSeconds) {
        engine::LogError("hair solution: the completion came {:.3f} s after the hair was dry, not 2 s", seconds);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
