/*
 * Moves one worm between its hidden and out positions and keeps the chain of turns going.
 * DisplayWorm starts a peek, which ends by asking the manager for another pick; DeactivateWorm
 * cuts the peek short, leaves the worm dead in the open and asks for that pick itself. wormTween
 * holds the current slide, so a catch can replace it.
 */
#include "levels/tap/AppleWorm/WormHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "levels/common/GameplaySfx.h"
#include "levels/tap/AppleWorm/WormManager.h"

namespace Velmora::Trickset::AppleWorm {

namespace {

using Velmora::Core::AudioSources;

constexpr float kOutSeconds = 0.25f;
// The slide out takes 0.25 s of this, so the worm stands still for 0.25 s.
constexpr float kStayOut = 0.5f;       // s from the start of the slide out
constexpr float kBackSeconds = 0.15f;
// Leaves 0.05 s after the slide back, so the worm is in its hole before it is switched off.
constexpr float kHideAfter = 0.2f;     // s from the start of the slide back
constexpr float kNextPeek = 2.0f;      // s, unscaled, after the worm has hidden
constexpr float kPopSeconds = 0.1f;
constexpr float kAttackSeconds = 3.0f;
constexpr float kNextAfterCatch = 1.0f;  // s, unscaled

}  // namespace

void WormHandler::Describe(engine::Schema<WormHandler>& s) {
    using C = WormHandler;
    s.Base<engine::Behaviour>();
    s.Field("wormState", &C::wormState);
    s.Field("positions", &C::positions);
    s.Field("valueToback", &C::valueToback);
    s.Field("manager", &C::manager);
    s.Field("attackPart", &C::attackPart);
    s.Field("wormRenderer", &C::wormRenderer);
    s.Field("deadSprite", &C::deadSprite);
}

engine::Vector3 WormHandler::OutPosition() const {
    const engine::Vector2 out = positions.empty() ? engine::Vector2(0.0f) : positions[0];
    return {out.x, out.y, 0.0f};
}

// With an out position of (1, 2) and valueToback of -0.5, the worm hides at (0.5, 2).
engine::Vector3 WormHandler::HiddenPosition() const { return OutPosition() + engine::Vector3(valueToback, 0.0f, 0.0f); }

void WormHandler::DisplayWorm() {
    // A caught worm passes its turn on; simply returning would end the chain of peeks. The member
    // wormState hides the enum of the same name, hence the qualifier.
    if (wormState == AppleWorm::wormState::occupied) {
        if (manager) manager->PickOneWorm();
        return;
    }
    transform()->SetLocalPosition(HiddenPosition());
    StartCoroutine(Peek());
}

engine::Routine WormHandler::Peek() {
    wormTween = engine::tweens::LocalMove(transform(), OutPosition(), kOutSeconds).SetEase(engine::Ease::OutQuad);
    co_await engine::WaitForSeconds(kStayOut);
    wormTween = engine::tweens::LocalMove(transform(), HiddenPosition(), kBackSeconds).SetEase(engine::Ease::InQuad);
    co_await engine::WaitForSeconds(kHideAfter);
    // Queued on the manager before this object goes inactive, so the next turn does not depend on
    // a hidden worm.
    if (manager) manager->After(kNextPeek, &WormManager::PickOneWorm);
    gameObject()->SetActive(false);
}

void WormHandler::DeactivateWorm() {
    // Otherwise Peek would go on to pull the dead worm back, switch it off and queue a second
    // pick.
    StopAllCoroutines();
    if (auto* collider = gameObject()->GetComponent<engine::Collider2D>()) engine::Destroy(collider);
    if (attackPart) attackPart->SetActive(true);
    if (wormRenderer && deadSprite) wormRenderer->sprite = deadSprite;
    // The old slide would fight the pop below over the same position.
    wormTween.Kill();
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "insectcaught");
    wormTween = engine::tweens::LocalMove(transform(), OutPosition(), kPopSeconds).SetEase(engine::Ease::OutQuad);
    wormState = AppleWorm::wormState::occupied;
    if (attackPart) engine::Destroy(attackPart, kAttackSeconds);
    if (manager) manager->After(kNextAfterCatch, &WormManager::PickOneWorm);
}

}  // namespace Velmora::Trickset::AppleWorm
