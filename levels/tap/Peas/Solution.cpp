// Opens each pod with a tap on its closed picture, then sweeps one held stroke across its peas;
// the completion comes 0.8 s after the last pea has flown off the screen.
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "levels/tap/Peas/PeasLevelController.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

// Plays the level through simulated input and then checks the timing of its end. For each pod it
// taps, waits until the peas can be hit, and sweeps; afterwards it waits for the controller's
// isComplete and measures the frames from there to the completion seen by the watch. The watch is
// created before the first tap. A failed step ends the run with false.
bool Peas(harness::Harness& h) {
    using Velmora::Trickset::Peas::PeaItem;
    using Velmora::Trickset::Peas::PeaPod;
    using Velmora::Trickset::Peas::PeasLevelController;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponentInChildren<PeasLevelController>() : nullptr;
    if (!level || level->pods.empty()) {
        engine::LogError("peas solution: no pods on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    for (const engine::Ref<PeaPod>& pod : level->pods) {
        if (!pod || !pod->closedRenderer) continue;
        if (!h.tap(pod->closedRenderer->gameObject())) return false;
        std::vector<harness::Target> peas;
        for (const engine::Ref<PeaItem>& pea : pod->peas)
            if (pea) peas.emplace_back(pea->gameObject());
        // Ready means that no pea still waits for the tap to end, that their colliders are on and
        // that the pod's opening punch is over. Missing peas are passed over, so a pod without
        // peas is ready as soon as its punch ends.
        const auto poppable = [pod] {
            for (const engine::Ref<PeaItem>& pea : pod->peas)
                if (pea && (pea->waitingForRelease() || !pea->col || !pea->col->enabled())) return false;
            return !engine::tweens::IsTweening(pod->transform());
        };
        if (!h.AdvanceUntil(poppable, 1.0f)) {
            engine::LogError("peas solution: the peas of {} never became poppable", pod->gameObject()->name);
            return false;
        }
        if (!peas.empty() && !h.sweep(peas, 3)) return false;
    }
    // isComplete turns true in the same call that requests the completion, which makes this frame
    // the start of the delay measured below.
    if (!h.AdvanceUntil([level] { return level->isComplete; }, 2.0f)) {
        engine::LogError("peas solution: {} of {} peas flew off; the level did not complete", level->releasedPeas,
                         level->totalPeas);
        return false;
    }
    const int lastFlight = h.frame();
    if (!watch.Await(2.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - lastFlight) * h.config().frameSeconds;
    // The measurement counts whole frames, hence a tolerance of three and a half of them. At 1/60
    // s per frame that is about 0.058 s, so a delay of 0.8 s passes between roughly 0.742 and
    // 0.858 s.
    if (std::abs(seconds - level->completeDelay) > 3.5f * h.config().frameSeconds) {
        engine::LogError("peas solution: the completion came {:.3f} s after the last flight, not {:.1f} s", seconds,
                         level->completeDelay);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
