/*
 * Ends a failed attempt by blocking input and scheduling a single scene reload, with the caller's
 * tween handle as the guard against a second one.
 */
#include "levels/common/FailedAttempt.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/events/GameBase.h"

namespace Velmora::Trickset::Common {

void ReloadAfterFailure(const engine::Component* from, float seconds, engine::TweenHandle& pending) {
    // Set ahead of the guard, so input stops even when the call returns early.
    GameBase::isInputDisabled = true;
    if (pending.IsActive() || !from || !from->gameObject()) return;
    engine::GameObject* level = from->transform()->root()->gameObject();
    // The lambda captures nothing: the active scene is looked up when the delay ends, not when the
    // call is made.
    pending = engine::tweens::DelayedCall(
                  seconds, [] { engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex()); },
                  true)
                  .SetTarget(level)
                  .SetLink(level);
}

}  // namespace Velmora::Trickset::Common
