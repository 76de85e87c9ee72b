/*
 * Wiggles and fades a single hair while the brush touches it. The trigger callbacks switch
 * isFading, the wiggle and the sounds; Update then lowers the alpha, and once it is low enough
 * counts the hair, tells the CatHairHandler and hides the object. The static isTouched and
 * isBrushMoving are shared with the handler, which also calls FadeOutOnLevelComplete at the end.
 */
#include "levels/rub/CatHairBrush/HairCollider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/common/ChannelState.h"
#include "levels/common/GameplaySfx.h"
#include "levels/rub/CatHairBrush/CatHairHandler.h"

namespace Velmora::Trickset::CatHairBrush {

namespace {

using Velmora::Core::AudioSources;
namespace tw = engine::tweens;

constexpr float kFadeFactor = 1.5f;
constexpr float kGoneAlpha = 0.3f;
constexpr float kWiggleDegrees = 25.0f;
constexpr float kWiggleSeconds = 0.25f;

bool IsBrush(const engine::Collider2D* other) { return other && other->gameObject()->CompareTag("CollisionObject"); }

// A looped clip on a channel when it is silent; the sound service obeys the sound switch.
void LoopWhenSilent(AudioSources channel, const char* clip) {
    // The stay callback asks for the clip again and again; without this test the loop would keep
    // restarting.
    if (Common::GameplayChannelPlaying(channel)) return;
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
    if (Velmora::Core::SoundManager* sound = service ? service->soundManager.get() : nullptr)
        sound->PlaySound(channel, Velmora::Core::SoundManagerConst::gameplaySounds, clip, true);
}

}  // namespace

void hairCollider::Describe(engine::Schema<hairCollider>& s) {
    s.Base<engine::Behaviour>();
    s.Field("catHandler", &hairCollider::catHandler);
    s.Field("boneTransform", &hairCollider::boneTransform);
    s.Field("isFading", &hairCollider::isFading);
    s.Field("fadeSpeed", &hairCollider::fadeSpeed);
    s.Field("targetAlpha", &hairCollider::targetAlpha);
}

void hairCollider::Start() {
    spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (!catHandler || !boneTransform)
        engine::LogError("{}: hairCollider needs its catHandler and boneTransform; the hair stays", gameObject()->name);
}

void hairCollider::OnTriggerEnter2D(engine::Collider2D* other) {
    if (IsBrush(other)) LoopWhenSilent(AudioSources::gameplaySounds2, "purring");
}

void hairCollider::OnTriggerStay2D(engine::Collider2D* other) {
    if (!IsBrush(other) || !CatHairHandler::isTouched) return;
    // Raised on each contact step, ahead of the early return below, because the handler lowers it
    // whenever the brush rests.
    CatHairHandler::isBrushMoving = true;
    LoopWhenSilent(AudioSources::gameplaySounds, "brushHairRemoved");
    // A running wiggle is left alone, so contact does not stack new turns on it. Without a bone
    // the hair does not start to fade either.
    if (boneMoving.IsActive() || !boneTransform) return;
    isFading = true;
    boneMoving = tw::LocalRotate(boneTransform.get(), {0.0f, 0.0f, kWiggleDegrees}, kWiggleSeconds,
                                 engine::RotateMode::Relative)
                     .SetLoops(-1, engine::LoopType::Yoyo)
                     .SetLink(gameObject());
}

void hairCollider::OnTriggerExit2D(engine::Collider2D*) {
    // A hair with no wiggle running was not being brushed, so its exit must not silence the sound
    // for another one.
    if (!CatHairHandler::isTouched || !boneMoving.IsActive()) return;
    CatHairHandler::isBrushMoving = false;
    Common::StopGameplaySfx(AudioSources::gameplaySounds);
    // Back to the starting angle first, since the next wiggle turns relative to wherever the bone
    // stands.
    boneMoving.Rewind().Kill();
    boneMoving = {};
    isFading = false;
}

void hairCollider::Update() {
    engine::SpriteRenderer* sprite = spriteRenderer.get();
    if (!isFading || !sprite) return;
    // At the default speed the alpha drops by 1.5 per second, so from 1.0 it reaches 0.3 after
    // about 0.47 s of brushing. A targetAlpha above 0.3 would stop the fade before the hair counts
    // as gone.
    sprite->SetAlpha(std::max(sprite->alpha() - fadeSpeed * engine::Time::deltaTime() * kFadeFactor, targetAlpha));
    if (sprite->alpha() > kGoneAlpha || !gameObject()->activeInHierarchy()) return;
    engine::Log::Info("Alpha has reached zero.");
    // Counted before the call below, because LevelComplete decides by this number.
    ++CatHairHandler::CatCounter;
    isFading = false;  // hidden below; a hair goes once
    if (catHandler) catHandler->LevelComplete();
    // Comes last: on the hair that ends the level, the closing fade also visits this still active
    // object, and hiding it here takes it away at once.
    gameObject()->SetActive(false);
}

void hairCollider::FadeOutOnLevelComplete(float duration) {
    if (!gameObject()->activeInHierarchy()) return;
    // Stops Update from lowering the alpha alongside the tween and from counting this hair.
    isFading = false;
    boneMoving.Kill();
    boneMoving = {};
    engine::SpriteRenderer* sprite = spriteRenderer.get();
    // With no sprite there is nothing to fade, so the hair hides immediately.
    if (!sprite) {
        gameObject()->SetActive(false);
        return;
    }
    tw::Kill(sprite);
    const engine::Ref<engine::GameObject> self(gameObject());
    tw::Fade(sprite, 0.0f, duration).SetEase(engine::Ease::OutQuad).SetLink(gameObject()).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

}  // namespace Velmora::Trickset::CatHairBrush
