// Presses the hands and, finger held, pushes them down into the massage zone and lifts them back
// over the reset height, ten times; the tenth push completes the level at once. Then lets go.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "levels/rub/Headache/Arms.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool Headache(harness::Harness& h) {
    using Velmora::Trickset::Headache::Arms;
    constexpr int kMostPushes = 20;
    constexpr float kStep = 0.4f;  // level object units of finger travel a frame
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    Arms* arms = root ? root->GetComponentInChildren<Arms>() : nullptr;
    if (!arms || !arms->transform()->parent()) {
        engine::LogError("head massage solution: no hands on the level");
        return false;
    }
    const engine::Transform* space = arms->transform()->parent();
    harness::CompletionWatch watch(h);
    if (!h.touchDown(0, harness::Target(arms->gameObject()))) return false;
    h.Step();
    // The finger at the height that puts the hands at `y` (the level object's units).
    float at = arms->transform()->localPosition().y;
    const auto slideTo = [&](float y) {
        while (at != y) {
            at = at > y ? std::max(y, at - kStep) : std::min(y, at + kStep);
            const engine::Vector3 local(arms->_initialPos.x - arms->_offset.x, at - arms->_offset.y, arms->_initialPos.z);
            if (!h.touchMove(0, harness::Target(space->TransformPoint(local)))) return false;
            h.Step();
        }
        return true;
    };
    for (int push = 0; push < kMostPushes && !watch.completed(); ++push)
        if (!slideTo(Arms::MassageZoneY - 0.5f) || (!watch.completed() && !slideTo(Arms::MassageResetZoneY + 0.5f)))
            return false;
    if (!h.touchUp(0)) return false;
    h.Step();
    if (!watch.completed()) {
        engine::LogError("head massage solution: {} pushes left {} to go", kMostPushes, arms->_totalMassageCount);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
