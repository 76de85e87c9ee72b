// Taps whenever the swaying bottle's nozzle is over a dry eye, one drop at a time; the second
// healed eye completes the level 1 s later.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/tap/EyeDrops/EyeDropsLevelController.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

// Plays the left eye, then the right, and returns false as soon as a part is missing, a tap finds
// no moment, a drop misses or the completion comes at the wrong time.
bool EyeDrops(harness::Harness& h) {
    using Velmora::Trickset::EyeDrops::EyeDropsLevelController;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponentInChildren<EyeDropsLevelController>() : nullptr;
    // The nozzle point and the bottle picture are not required here, because both fall back to
    // bottleRoot below.
    if (!level || !level->bottleRoot || !level->dropRoot || !level->leftEyeTarget || !level->rightEyeTarget) {
        engine::LogError("eye drops solution: the level lacks its bottle, drop or eyes");
        return false;
    }
    harness::CompletionWatch watch(h);
    engine::Transform* nozzle = level->bottleNozzlePoint ? level->bottleNozzlePoint.get() : level->bottleRoot.get();
    const harness::Target bottle = harness::Target::Anywhere(
        level->bottleFrame1 ? level->bottleFrame1->gameObject() : level->bottleRoot->gameObject());
    int healedAt = -1;
    for (int eye = 0; eye < 2; ++eye) {
        engine::Transform* target = eye == 0 ? level->leftEyeTarget.get() : level->rightEyeTarget.get();
        // The press frame reads the nozzle before the sway moves it on.
        const auto overTheEye = [&] {
            // The drop must be hidden, as only one falls at a time. A quarter of the hit radius,
            // 0.25 * 0.55 = 0.1375 units by default, is stricter than the heal test and leaves
            // room for the sway between frames.
            return !level->dropRoot->gameObject()->activeSelf() &&
                   std::abs(nozzle->position().x - target->position().x) < 0.25f * level->eyeHitRadius;
        };
        // Four sways, 5.6 s at the default 1.4 s each, carry the nozzle across the whole range
        // several times before the wait gives up.
        if (!h.tapWhen(bottle, overTheEye, 4.0f * level->bottleMoveDuration)) return false;
        // The whole fall plus 0.2 s of slack, 1.0 s by default; an eye still dry by then means a
        // miss.
        if (!h.AdvanceUntil([level, eye] { return level->eyesHealed[static_cast<size_t>(eye)]; },
                            level->dropFallDuration + 0.2f)) {
            engine::LogError("eye drops solution: the drop missed eye {}", eye + 1);
            return false;
        }
        // Overwritten for each eye, so after the loop it holds the frame of the second heal, from
        // which the delay is measured.
        healedAt = h.frame();
    }
    if (!level->isComplete || !watch.Await(2.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - healedAt) * h.config().frameSeconds;
    // The tolerance is counted in frames, so it scales with the configured frame length.
    if (std::abs(seconds - level->completeDelay) > 3.5f * h.config().frameSeconds) {
        engine::LogError("eye drops solution: the completion came {:.3f} s after the second eye, not {:.1f} s", seconds,
                         level->completeDelay);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
