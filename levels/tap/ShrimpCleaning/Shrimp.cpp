/*
 * Gathers the shell pieces of one shrimp and tells the manager when the last of them is hidden.
 * Initialize links the pieces to the shrimp and the shrimp to the manager, so it has to run before
 * presses can lead anywhere. Every report from a piece tests the whole list again instead of
 * keeping a count.
 */
#include "levels/tap/ShrimpCleaning/Shrimp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"
#include "levels/tap/ShrimpCleaning/Shell.h"
#include "levels/tap/ShrimpCleaning/ShrimpCleaningManager.h"

namespace Velmora::Trickset::ShrimpCleaning {

namespace {
constexpr float kShakeSeconds = 0.2f;
constexpr float kShakeStrength = 0.3f;  // world units
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90.0f;
}  // namespace

void Shrimp::Describe(engine::Schema<Shrimp>& s) {
    s.Base<engine::Behaviour>();
    s.Field("_manager", &Shrimp::_manager);
    s.Field("_shells", &Shrimp::_shells);
    s.Field("isClickable", &Shrimp::isClickable);
    s.Field("particle", &Shrimp::particle);
}

void Shrimp::Initialize(ShrimpCleaningManager* manager) {
    _manager = manager;
    // Emptied first, so a repeated call does not list the same pieces twice.
    _shells.clear();
    for (engine::Transform* child : transform()->children()) {
        if (!child->gameObject()->activeSelf()) continue;
        if (Shell* shell = child->gameObject()->GetComponent<Shell>()) {
            shell->Initialize(this);
            _shells.emplace_back(shell);
        }
    }
}

void Shrimp::Shake() {
    engine::tweens::ShakePosition(transform(), kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness, false,
                                  true)
        .SetLink(gameObject());
}

bool Shrimp::AllShellsRemoved() const {
    // A destroyed piece counts as removed, and an empty list gives true.
    for (const auto& shell : _shells)
        if (shell && shell->gameObject()->activeSelf()) return false;
    return true;
}

bool Shrimp::AnyShellInFlight() const {
    // Both flags are needed: the leaving flag stays set after the flight, so it is the active flag
    // that marks the landing.
    for (const auto& shell : _shells)
        if (shell && shell->IsLeaving() && shell->gameObject()->activeSelf()) return true;
    return false;
}

void Shrimp::OnShellRemoved(Shell* /*shell*/) {
    // Reported once: the batch counts each shrimp a single time.
    if (reported_ || !AllShellsRemoved()) return;
    reported_ = true;
    if (ShrimpCleaningManager* manager = _manager.get()) manager->OnShrimpCleaned(this);
}

}  // namespace Velmora::Trickset::ShrimpCleaning
