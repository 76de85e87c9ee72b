/*
 * Plays a short intro, waits for one tap and then plays the jump through to the level's
 * completion. Start launches the intro coroutine, Update looks for the press, and the press
 * launches the jump coroutine. GameBase::isInputDisabled is passed between them: set at Start,
 * cleared when the intro ends and set again as the jump begins. The stairs' animator moves the
 * jump along, so the coroutine polls its state and bounds each wait with a timeout, which lets the
 * level finish even if the animation does not play.
 */
#include "levels/tap/CoinJumper/CoinJumpHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/fx/Animator.h"
#include "engine/render/fx/ParticleSystem.h"
#include "engine/render/fx/TrailRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::CoinJumper {

namespace {
using engine::Ease;
using engine::Vector3;
using Velmora::Core::AudioSources;

constexpr Vector3 kDropFrom{-1.0f, 17.0f, 0.0f};  // local to the stairs
constexpr Vector3 kDropTo{-1.0f, 4.41f, 0.0f};    // the top step
constexpr float kDropSeconds = 0.75f;
// The lean runs from 0.5 s to 0.75 s, so it ends together with the drop.
constexpr float kLeanAfter = 0.5f;                 // seconds
constexpr float kLeanDegrees = 4.0f;
constexpr float kLeanSeconds = 0.25f;
// Counted from the start of the lean, not its end: input opens at 0.5 + 0.5 = 1 s, a quarter of a
// second after the coin lands.
constexpr float kReadyAfterLean = 0.5f;
constexpr const char* kJumpState = "CoinJump";
constexpr const char* kJumpTrigger = "playAnim";
// Bounded waits, game seconds: for the jump state to start, and for it to play out.
constexpr float kStateStartBound = 1.0f;
constexpr float kJumpBound = 5.0f;
constexpr float kAfterLanding = 0.5f;
constexpr float kCompleteDelay = 0.75f;
}  // namespace

void CoinJumpHandler::Describe(engine::Schema<CoinJumpHandler>& s) {
    using C = CoinJumpHandler;
    s.Base<engine::Behaviour>();
    s.Field("coinPrefab", &C::coinPrefab);
    s.Field("jumpCoin", &C::jumpCoin);
    s.Field("jumperBone", &C::jumperBone);
    s.Field("stairs", &C::stairs);
    s.Field("dollarExp", &C::dollarExp);
    s.Field("componentsLayer", &C::componentsLayer);
    s.Field("coinChangeSprite", &C::coinChangeSprite);
    s.Field("coinCouter", &C::coinCouter);
}

engine::Camera* CoinJumpHandler::stepCamera() const { return Common::StepCamera(); }

void CoinJumpHandler::Start() {
    GameBase::isInputDisabled = true;
    StartCoroutine(InstantiateCoind());
    if (jumpCoin) trailRenderer = jumpCoin->GetComponent<engine::TrailRenderer>();
}

// A missing prefab, stairs or bone skips only its own part. The waits still run and input is still
// enabled at the end, so the level stays playable.
engine::Routine CoinJumpHandler::InstantiateCoind() {
    co_await engine::NextFrame();
    engine::AssetRef<engine::Sprite> ownSprite;
    engine::SpriteRenderer* picture = nullptr;
    if (coinPrefab && stairs) {
        coinObj = engine::Instantiate(coinPrefab.get(), stairs->transform());
        if (engine::GameObject* coin = coinObj.get()) {
            coin->SetActive(true);
            picture = coin->GetComponent<engine::SpriteRenderer>();
            if (picture) {
                // Kept so the coin can get its own picture back once it has landed.
                ownSprite = picture->sprite;
                if (coinChangeSprite) picture->sprite = coinChangeSprite;
            }
            coin->transform()->SetLocalPosition(kDropFrom);
            engine::tweens::LocalMove(coin->transform(), kDropTo, kDropSeconds).SetEase(Ease::OutQuad).SetLink(coin);
        }
    }
    co_await engine::WaitForSeconds(kLeanAfter);
    if (engine::Transform* bone = jumperBone.get())
        engine::tweens::LocalRotate(bone, Vector3(0.0f, 0.0f, kLeanDegrees), kLeanSeconds)
            .SetEase(Ease::OutQuad)
            .SetLink(gameObject());
    co_await engine::WaitForSeconds(kReadyAfterLean);
    // picture is a plain pointer held across two waits, so coinObj is tested before it is used.
    if (coinObj && picture && ownSprite) picture->sprite = ownSprite;
    if (jumpCoin) jumpCoin->SetActive(true);
    GameBase::isInputDisabled = false;
}

void CoinJumpHandler::Update() {
    if (Common::InputHeldOrOverUI()) return;
    MoveObject();
}

void CoinJumpHandler::MoveObject() {
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (!pointer.down) return;
    // Whatever the layer mask lets the pick hit counts as the stairs; the result is not compared
    // with a particular collider.
    if (!Common::CameraPick(stepCamera(), pointer.position, componentsLayer.value)) return;
    StartCoroutine(CoinJump());
    // Nothing in this class enables input again after this, which is what limits the level to one
    // jump.
    GameBase::isInputDisabled = true;
}

engine::Routine CoinJumpHandler::CoinJump() {
    if (coinObj) coinObj->SetActive(false);
    coinObj = nullptr;
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "Coinjump");
    engine::Animator* animator = stairs ? stairs->GetComponent<engine::Animator>() : nullptr;
    if (animator) {
        animator->SetEnabled(true);
        animator->SetTrigger(kJumpTrigger);
    }
    if (trailRenderer) trailRenderer->SetEnabled(true);

    // Held as a Ref because the coroutine outlives this frame; inJump then simply reports false
    // when there is no animator.
    const engine::Ref<engine::Animator> anim(animator);
    auto inJump = [anim] { return anim && anim->GetCurrentAnimatorStateInfo(0).IsName(kJumpState); };
    float waited = 0.0f;
    // The trigger need not change the state at once. Without this wait the next loop could find
    // the jump not yet started and land the coin immediately. With no animator the full second
    // passes before the landing.
    while (!inJump() && waited < kStateStartBound) {
        co_await engine::NextFrame();
        waited += engine::Time::deltaTime();
    }
    if (!inJump())
        engine::LogWarning("{}: CoinJumpHandler: the stairs never played \"{}\"; the coin lands all the same",
                           gameObject()->name, kJumpState);
    waited = 0.0f;
    // inJump goes first because it also proves anim is set before it is dereferenced. The loop
    // ends when the state is left, when it has played once, or after 5 s.
    while (inJump() && anim->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.0f && waited < kJumpBound) {
        co_await engine::NextFrame();
        waited += engine::Time::deltaTime();
    }

    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "Coinland");
    if (dollarExp) dollarExp->Play();
    if (jumpCoin) jumpCoin->SetActive(false);
    if (trailRenderer) trailRenderer->SetEnabled(false);
    if (anim) {
        // Cleared before the animator is switched off, so an unused trigger does not linger and
        // start a jump when it is next enabled.
        anim->ResetTrigger(kJumpTrigger);
        anim->SetEnabled(false);
    }
    co_await engine::WaitForSeconds(kAfterLanding);
    // Counted half a second after the landing sound, so the completion comes 0.5 + 0.75 = 1.25 s
    // after the coin lands. The scene can also set this field, and the test for 1 relies on it
    // starting at 0.
    ++coinCouter;
    if (coinCouter == 1) {
        EventsManager::onDisableUI();
        EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
    }
}

}  // namespace Velmora::Trickset::CoinJumper
