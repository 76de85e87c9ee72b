/*
 * Grows a balloon while a press that began on the chosen layer is held, shrinks it on release and
 * completes the level after it bursts. Update polls the pointer: a press starts the sway, held
 * frames scale the balloon and the head, and a release rewinds the sway and starts the deflate
 * tweens. The balloon's local scale is the progress, so a press during the deflation goes on from
 * the size that is left. At the burst size input is switched off and a coroutine shows the burst,
 * then raises the completion.
 */
#include "levels/tap/BalloonBlast/BaloonBlastHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Slerp.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/CameraPick.h"
#include "levels/common/ChannelState.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::BalloonBlast {

namespace {

using engine::Vector3;
using Velmora::Core::AudioSources;

constexpr float kInputOffAtStart = 0.15f;  // seconds
constexpr float kSwayDegrees = 2.0f;
constexpr float kSwaySeconds = 0.5f;
constexpr float kPuffedHead = 1.25f;       // the head's scale with the air in it
constexpr float kDeflatedBalloon = 0.1f;
constexpr float kDeflateSeconds = 0.5f;
// Must stay below 1: growth covers a fraction of the remaining way each frame, so it nears full
// size without quite reaching it.
constexpr float kBurstHeight = 0.97f;      // of the full local scale
constexpr float kPopFrameSeconds = 0.05f;
constexpr float kCompleteAfterBurst = 1.0f;

// Clip names are the members of SFX.
void Play(const char* clip) { Common::PlayGameplaySfx(AudioSources::gameplaySounds, clip); }

void PauseAndRewind(engine::TweenHandle& tween) {
    tween.Pause();
    tween.Rewind();
}

}  // namespace

void BaloonBlastHandler::Describe(engine::Schema<BaloonBlastHandler>& s) {
    using C = BaloonBlastHandler;
    s.Base<engine::Behaviour>();
    s.Field("BalloonPopping", &C::BalloonPopping);
    s.Field("componentsLayer", &C::componentsLayer);
    s.Field("headBoneRotation", &C::headBoneRotation);
    s.Field("bodyBoneRotation", &C::bodyBoneRotation);
    s.Field("balloon", &C::balloon);
    s.Field("popBalloon", &C::popBalloon);
    s.Field("boyShocked", &C::boyShocked);
    s.Field("popSprites", &C::popSprites);
    s.Field("headBone", &C::headBone);
    s.Field("bodyBone", &C::bodyBone);
    s.Field("scaleSpeed", &C::scaleSpeed);
    s.Field("isCompleted", &C::isCompleted);
}

engine::Camera* BaloonBlastHandler::stepCamera() const { return Common::StepCamera(); }

void BaloonBlastHandler::Start() { StartCoroutine(SetUp()); }

engine::Routine BaloonBlastHandler::SetUp() {
    GameBase::isInputDisabled = true;
    if (headBone) headBoneRotation = headBone->transform()->eulerAngles();
    if (bodyBone) bodyBoneRotation = bodyBone->transform()->eulerAngles();
    co_await engine::WaitForSeconds(kInputOffAtStart);
    GameBase::isInputDisabled = false;
}

void BaloonBlastHandler::Update() {
    if (Common::InputHeldOrOverUI()) return;
    MoveObject();
}

void BaloonBlastHandler::MoveObject() {
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down && Common::CameraPick(stepCamera(), pointer.position, componentsLayer.value)) {
        // Cuts off a deflate clip still playing; Blow starts the inflate clip only when the
        // channel is silent.
        Common::StopGameplaySfx(AudioSources::gameplaySounds);
        BalloonPopping = true;
        // A deflate tween left running would pull the same scales back while Blow grows them, and
        // its end would stop the inflate clip.
        bodybackTween.Kill();
        headBackTween.Kill();
        StartSway();
    }
    // The release needs no pick, so a pointer that slid off the layer still ends the blow. A press
    // and release in one frame sway and rewind without any growth.
    if (pointer.up) {
        BalloonPopping = false;
        StopSway();
        Deflate();
    }
    if (BalloonPopping && !isCompleted) Blow();
}

void BaloonBlastHandler::StartSway() {
    // The sway of the last press was paused and rewound at its release: drop it rather than keep
    // one more paused tween per press.
    bodyTween.Kill();
    headTween.Kill();
    // Body and head turn in opposite directions, 2 degrees from their current angle and back in
    // 0.5 s each way, until StopSway.
    if (bodyBone)
        bodyTween = engine::tweens::Rotate(bodyBone->transform(), Vector3(0.0f, 0.0f, kSwayDegrees), kSwaySeconds)
                        .SetRelative()
                        .SetLoops(-1, engine::LoopType::Yoyo)
                        .SetLink(gameObject());
    if (headBone)
        headTween = engine::tweens::Rotate(headBone->transform(), Vector3(0.0f, 0.0f, -kSwayDegrees), kSwaySeconds)
                        .SetRelative()
                        .SetLoops(-1, engine::LoopType::Yoyo)
                        .SetLink(gameObject());
}

// Rewinding returns the bones to the angle the sway began from, so relative sways do not add up
// from press to press.
void BaloonBlastHandler::StopSway() {
    PauseAndRewind(bodyTween);
    PauseAndRewind(headTween);
}

// Both scales run back over the same 0.5 s, and the end of the balloon's tween also cuts the clip.
void BaloonBlastHandler::Deflate() {
    Play("deflate");
    if (headBone)
        headBackTween = engine::tweens::Scale(headBone->transform(), kPuffedHead, kDeflateSeconds).SetLink(gameObject());
    if (balloon)
        bodybackTween = engine::tweens::Scale(balloon->transform(), kDeflatedBalloon, kDeflateSeconds)
                            .SetLink(gameObject())
                            .OnComplete([] { Common::StopGameplaySfx(AudioSources::gameplaySounds); });
}

void BaloonBlastHandler::Blow() {
    if (!Common::GameplayChannelPlaying(AudioSources::gameplaySounds)) Play("inflate");
    // A share of the remaining way: at speed 1 and a 0.02 s frame a uniform scale of 0.5 becomes
    // 0.5 + 0.5 * 0.02 = 0.51. Growing from 0.1 to 0.97 takes about 3.4 s.
    const float step = scaleSpeed * engine::Time::deltaTime();
    if (headBone) {
        engine::Transform* head = headBone->transform();
        head->SetLocalScale(engine::math::Slerp(head->localScale(), Vector3(1.0f), step));
    }
    // Without a balloon only the head changes and the burst is never reached.
    if (!balloon) return;
    engine::Transform* grown = balloon->transform();
    grown->SetLocalScale(engine::math::Slerp(grown->localScale(), Vector3(1.0f), step));
    if (grown->localScale().y < kBurstHeight) return;
    GameBase::isInputDisabled = true;
    StartCoroutine(LevelComplete());
}

engine::Routine BaloonBlastHandler::LevelComplete() {
    co_await engine::NextFrame();
    // Blow may have started this coroutine more than once before the flag was set; later runs end
    // here.
    if (isCompleted) co_return;
    isCompleted = true;
    // The pointer may still be down at the burst, so the sway is ended here rather than by a
    // release.
    StopSway();
    if (balloon) {
        balloon->transform()->SetLocalScale(Vector3(1.0f));
        balloon->SetActive(false);
    }
    if (popBalloon) popBalloon->SetActive(true);
    Play("bubblepop");
    auto* burst = popBalloon ? popBalloon->GetComponent<engine::SpriteRenderer>() : nullptr;
    // Cleared before the animation starts, so that a flag set by a very short one is not lost and
    // the wait below can end.
    popAnimationDone_ = false;
    StartCoroutine(BalloonPopAnimation(burst, popSprites, kPopFrameSeconds));
    engine::Transform* boy = bodyBone ? bodyBone->transform()->parent() : nullptr;
    if (auto* normal = boy ? boy->GetComponent<engine::SpriteRenderer>() : nullptr) normal->SetEnabled(false);
    if (boyShocked) boyShocked->SetActive(true);
    co_await engine::WaitUntil([this] { return popAnimationDone_; });
    EventsManager::onDisableUI();
    co_await engine::WaitForSeconds(kCompleteAfterBurst);
    EventsManager::onLevelComplete();
}

// The sprite list is taken by value, so the coroutine keeps its own copy across the waits. With no
// renderer the frames still take their time, 0.05 s each from LevelComplete.
engine::Routine BaloonBlastHandler::BalloonPopAnimation(engine::SpriteRenderer* spriteToAnimate,
                                                        std::vector<engine::AssetRef<engine::Sprite>> animationSprites,
                                                        float waitTime) {
    const engine::Ref<engine::SpriteRenderer> renderer(spriteToAnimate);
    for (const engine::AssetRef<engine::Sprite>& frame : animationSprites) {
        if (renderer) renderer->sprite = frame;
        co_await engine::WaitForSeconds(waitTime);
    }
    if (renderer) renderer->gameObject()->SetActive(false);
    // LevelComplete waits for this flag, so it must be set on every way through, with an empty
    // sprite list or no renderer too.
    popAnimationDone_ = true;
}

}  // namespace Velmora::Trickset::BalloonBlast
