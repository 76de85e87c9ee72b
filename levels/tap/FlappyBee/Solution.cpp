// The bee flown by eye: one tap on the bee starts the flight; then, frame by frame, the solver
// looks at the bee and the gap of the next gate ahead (the nest once every gate is behind) and
// taps the bee whenever it has sunk below that height. It reads only places a player sees and
// chooses only the frames its taps go down. The completion comes 2.5 s after the bee reaches the
// nest's hanger, about 9.3 s into the flight.
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "levels/tap/FlappyBee/FlappyBeeHandler.h"
#include "levels/tap/FlappyBee/PlayerController.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"
#include "tools/harness/TapInRegion.h"

namespace levels::solutions {

namespace {
constexpr float kBelow = 0.3f;      // world units under the aim at which a tap goes down
constexpr float kBeeRadius = 0.65f; // world units: half the bee as drawn
constexpr float kGateHalf = 0.7f;   // world units: half a gate's width
constexpr float kFlight = 15.0f;    // seconds: the scroll lasts 10
}  // namespace

bool FlappyBee(harness::Harness& h) {
    using Velmora::Trickset::FlappyBee::FlappyBeeHandler;
    using Velmora::Trickset::FlappyBee::PlayerController;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* handler = root ? root->GetComponent<FlappyBeeHandler>() : nullptr;
    PlayerController* bee = handler ? handler->beePlayer.get() : nullptr;
    if (!bee || !handler->tunnel || !bee->beeInsideNest) {
        engine::LogError("bee solution: the level has no handler, bee, tunnel or nest");
        return false;
    }
    std::vector<const engine::Transform*> gaps;
    for (const engine::Transform* gate : handler->tunnel->children())
        if (const engine::Transform* gap = gate->Find("Gap")) gaps.push_back(gap);
    const auto beeAt = harness::PositionOf(bee->gameObject());
    const engine::Transform* nest = bee->beeInsideNest->transform();
    // The height to hold: the gap of the first gate the bee has not yet left behind.
    auto aim = [&](float beeX) {
        for (const engine::Transform* gap : gaps)
            if (gap->position().x + kGateHalf + kBeeRadius > beeX) return gap->position().y;
        return nest->position().y;
    };

    harness::CompletionWatch watch(h);
    if (!h.tap(bee->gameObject())) return false;
    engine::GameObject* bar = handler->flappyProgressBar.get();
    // The bar shows while the bee flies and goes with a crash or the nest.
    const auto flying = [&] { return bar ? bar->activeSelf() : !bee->Finished(); };
    std::optional<float> lastY;
    float flown = 0.0f;
    while (flying() && flown < kFlight) {
        const std::optional<engine::Vector2> at = beeAt();
        if (!at) return false;
        const bool sinking = lastY && at->y <= *lastY;
        lastY = at->y;
        if (sinking && at->y < aim(at->x) - kBelow) {
            if (!h.tap(bee->gameObject())) return false;
            flown += 2.0f * h.config().frameSeconds;
        } else {
            h.Step(1);
            flown += h.config().frameSeconds;
        }
    }
    return watch.Await(4.0f);
}

}  // namespace levels::solutions
