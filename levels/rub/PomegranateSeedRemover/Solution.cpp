// Twists each husk off with a sideways stroke across it, then sweeps one stroke over every seed;
// the completion comes 1 s after the last seed's fall ends.
#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "levels/rub/PomegranateSeedRemover/Husk.h"
#include "levels/rub/PomegranateSeedRemover/PomegranateSeedManager.h"
#include "levels/rub/PomegranateSeedRemover/Seed.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool PomegranateSeedRemover(harness::Harness& h) {
    using namespace Velmora::Trickset::PomegranateSeedRemover;
    constexpr float kStrokePixels = 600.0f;  // sideways; 500 turn a husk off
    constexpr float kMarginPixels = 60.0f;   // the stroke ends this far inside the screen
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* manager = root ? root->GetComponent<PomegranateSeedManager>() : nullptr;
    if (!manager || manager->spawnedSeeds.empty()) {
        engine::LogError("pomegranate solution: no seeds on the level");
        return false;
    }
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const auto worldX = [&](float pixelX) { return camera->ScreenToWorldPoint(engine::Vector3(pixelX, 0.0f, 10.0f)).x; };
    const float stroke = worldX(kStrokePixels) - worldX(0.0f);
    const float rightEdge = worldX(static_cast<float>(engine::Screen::width()) - kMarginPixels);
    harness::CompletionWatch watch(h);
    std::vector<Husk*> husks = root->GetComponentsInChildren<Husk>();
    for (Husk* husk : husks) {
        auto* collider = husk->gameObject()->GetComponent<engine::Collider2D>();
        const engine::Vector3 at = husk->transform()->position();
        const float left = collider ? collider->bounds().min().x : at.x - 2.0f;
        const float startX = std::max(left + 0.5f, rightEdge - stroke);
        const engine::Ref<engine::GameObject> gone(husk->gameObject());
        if (!h.swipe(harness::Target::On(husk->gameObject(), engine::Vector3(startX, at.y, at.z)),
                     engine::Vector2(1.0f, 0.0f), stroke, 0.5f))
            return false;
        if (!h.AdvanceUntil([&] { return !gone; }, 2.0f)) {
            engine::LogError("pomegranate solution: a husk did not fall off");
            return false;
        }
    }
    std::vector<harness::Target> seeds;
    // The husk strokes already took the seeds they passed once a husk was off.
    for (const auto& seed : manager->spawnedSeeds)
        if (seed && !seed->isFalling) seeds.emplace_back(seed->gameObject());
    if (!h.sweep(seeds, 4)) return false;
    if (!h.AdvanceUntil([&] { return manager->CheckIfAllSeedFall(); }, 1.0f)) {
        engine::LogError("pomegranate solution: the sweep missed a seed");
        return false;
    }
    return watch.Await(3.0f);
}

}  // namespace levels::solutions
