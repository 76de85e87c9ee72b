// Opens the box once the level takes input, lets what flew out come to rest, and taps each
// thing; the completion comes 1 s after the last pop.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/events/GameBase.h"
#include "levels/common/counters/ColdWeatherLevel.h"
#include "levels/tap/ExplosionEffect/ExplosionEffect.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool ExplosionEffect(harness::Harness& h) {
    constexpr float kRestSpeed = 0.05f;      // world units per second
    constexpr float kRestWait = 2.5f;        // seconds
    constexpr float kPopToComplete = ColdWeatherLevel::kCompleteDelay;
    engine::GameObject* root = h.levelRoot();
    auto* box = root ? root->GetComponentInChildren<::ExplosionEffect>() : nullptr;
    auto* counter = root ? root->GetComponent<ColdWeatherLevel>() : nullptr;
    if (!box || !counter || box->rigidbodies.empty()) {
        engine::LogError("box solution: no box, counter or contents on the level");
        return false;
    }
    if (!h.WaitForLevelReady()) return false;
    if (!h.tap(box->gameObject())) return false;
    harness::CompletionWatch watch(h);
    int lastPop = -1;
    for (const auto& body : box->rigidbodies) {
        if (!body) continue;
        engine::Rigidbody2D* b = body.get();
        // Taps count once input is back (1 s after the burst); a thing is tapped once it lies
        // still, or where it is after a while (a ball may roll on).
        const int from = h.frame();
        auto ready = [b, &h, from] {
            const bool settled = glm::length(b->velocity()) < kRestSpeed ||
                                 static_cast<float>(h.frame() - from) * h.config().frameSeconds > kRestWait;
            return !Velmora::Trickset::GameBase::isInputDisabled && settled;
        };
        if (!h.tapWhen(b->gameObject(), ready, 6.0f)) return false;
        engine::GameObject* thing = b->gameObject();
        if (!h.AdvanceUntil([thing] { return !thing->activeSelf(); }, 1.0f)) {
            engine::LogError("box solution: {} did not pop", thing->name);
            return false;
        }
        lastPop = h.frame();
    }
    if (!watch.Await(3.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - lastPop) * h.config().frameSeconds;
    if (std::abs(seconds - kPopToComplete) > 3.5f * h.config().frameSeconds) {
        engine::LogError("box solution: the completion came {:.3f} s after the last pop, not {:.1f} s", seconds,
                         kPopToComplete);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
