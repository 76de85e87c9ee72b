// Hits the swinging piñata where it is, a few tenths of a second apart, until it breaks; the
// completion comes 0.5 s after the breaking hit.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/tap/Pinata/PinataManager.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

// Plays the level through real taps and checks both the count after each one and the delay before
// completion. The watch is made before the first tap, so it is already there when the breaking hit
// lands.
bool Pinata(harness::Harness& h) {
    using Velmora::Trickset::Pinata::PinataManager;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* manager = root ? root->GetComponent<PinataManager>() : nullptr;
    if (!manager || !manager->rb) {
        engine::LogError("piñata solution: no piñata on the level");
        return false;
    }
    engine::GameObject* pinata = manager->rb->gameObject();
    harness::CompletionWatch watch(h);
    int lastHit = -1;
    // Stops after 20 hits at the latest; the max makes it tap at least once even when PiantaHealth
    // is 0.
    for (int hit = 0; hit < 20 && manager->destroyCounter < std::max(manager->PiantaHealth, 1); ++hit) {
        const int before = manager->destroyCounter;
        if (!h.tap(pinata)) return false;
        // One tap must count exactly once, so both a miss and a double count fail.
        if (manager->destroyCounter != before + 1) {
            engine::LogError("piñata solution: hit {} missed the piñata", hit + 1);
            return false;
        }
        lastHit = h.frame() - 2;
        h.Advance(0.3f);
    }
    if (!watch.Await(2.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - lastHit) * h.config().frameSeconds;
    // The tolerance is two and a half frames: at 60 frames a second about 0.042 s, so 0.46 to 0.54
    // s passes.
    if (std::abs(seconds - 0.5f) > 2.5f * h.config().frameSeconds) {
        engine::LogError("piñata solution: the completion came {:.3f} s after the breaking hit, not 0.5 s", seconds);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
