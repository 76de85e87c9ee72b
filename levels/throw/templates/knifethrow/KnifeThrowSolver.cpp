// The knife-throw family's solver: throws whenever the stretch of trunk that will be at the bottom
// when the projectile arrives holds no stuck projectile, until the level is won.
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/throw/templates/knifethrow/KnifeThrowKit.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::families {

namespace {

constexpr float kClearDegrees = 30.0f;  // free arc each side of the landing spot
constexpr float kTimeout = 40.0f;       // seconds of play

float Wrap(float degrees) { return std::remainder(degrees, 360.0f); }

/// Whether the landing spot (straight below the trunk's centre) will be clear after `seconds`.
bool LandingClear(engine::Transform& trunk, float turnRate, float seconds) {
    const engine::Vector3 c = trunk.position();
    for (engine::Transform* child : trunk.children()) {
        if (!child->gameObject()->GetComponent<Velmora::Trickset::ThrowProjectile>()) continue;
        const engine::Vector3 p = child->position() - c;
        const float now = std::atan2(p.y, p.x) * 57.29578f;
        if (std::fabs(Wrap(now + turnRate * seconds + 90.0f)) < kClearDegrees) return false;
    }
    return true;
}

}  // namespace

bool KnifeThrow(harness::Harness& h) {
    using Velmora::Trickset::ThrowProcess;
    using Velmora::Trickset::ThrowProjectile;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* process = root ? root->GetComponent<ThrowProcess>() : nullptr;
    engine::GameObject* trunk = h.Find("Trunk");
    engine::GameObject* area = h.Find("ThrowArea");
    auto* spin = trunk ? trunk->GetComponent<engine::Rigidbody2D>() : nullptr;
    if (!process || !trunk || !area || !spin) {
        engine::LogError("knife-throw solver: no controller, trunk or throw area");
        return false;
    }
    const int frames = static_cast<int>(kTimeout / h.config().frameSeconds);
    for (int i = 0; i < frames && !process->isGameOver; ++i) {
        ThrowProjectile* waiting = nullptr;
        for (ThrowProjectile* p : root->GetComponentsInChildren<ThrowProjectile>())
            if (p->ready) waiting = p;
        if (!waiting) {
            h.Step();
            continue;
        }
        const float rise = trunk->transform()->position().y - waiting->transform()->position().y;
        const float flight = waiting->speed > 0.0f ? rise / waiting->speed : 0.0f;
        if (!LandingClear(*trunk->transform(), spin->angularVelocity(), flight)) {
            h.Step();
            continue;
        }
        // The throw area takes a press anywhere on it; the projectile it throws must be seen.
        if (!h.tap(harness::Target::Anywhere(waiting->gameObject()))) return false;
        // Until it has stuck (the count grows) or failed.
        const int before = process->throwtrueknife;
        h.AdvanceUntil([&] { return process->isGameOver || process->throwtrueknife > before; }, 2.0f);
    }
    return process->isGameOver;
}

}  // namespace levels::families
