/*
 * Runs a cycle of waiting, ringing and answering. A coroutine waits, then ShowIncomingCall opens
 * the call screen and starts the ring sound and both tweens. A press reaches HandleAccept or
 * HandleReject through Update's collider pick or through the public button methods, and both
 * handlers act only while Ringing() holds. Rejecting leads through RecallWait back to ringing,
 * while accepting ends the cycle and schedules the level's completion. callRoutine holds the
 * pending wait, first call or recall, and Awake must save the resting poses before a tween starts,
 * because the stop methods write them back.
 */
#include "levels/tap/VideoCall/VideoCallHandler.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/ServiceSounds.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerConst.h"
#include "levels/common/CameraPick.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::VideoCall {

namespace {

constexpr float kShakeRandomness = 90.0f;  // degrees

// True for an empty string too, since all_of over no characters holds. The unsigned char parameter
// matters: std::isspace is undefined for negative values, which a plain char can hold for
// non-ASCII bytes.
bool Blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

void Show(engine::GameObject* screen, bool shown) {
    if (screen) screen->SetActive(shown);
}

}  // namespace

void VideoCallHandler::Describe(engine::Schema<VideoCallHandler>& s) {
    using H = VideoCallHandler;
    s.Base<engine::Behaviour>();
    s.Field("videoCallScreen", &H::videoCallScreen);
    s.Field("callerImageScreen", &H::callerImageScreen);
    s.Field("phoneObj", &H::phoneObj);
    s.Field("acceptCol", &H::acceptCol);
    s.Field("rejectCol", &H::rejectCol);
    s.Field("firstCallDelay", &H::firstCallDelay);
    s.Field("recallDelay", &H::recallDelay);
    s.Field("completionDelay", &H::completionDelay);
    s.Field("phoneVibrateDuration", &H::phoneVibrateDuration);
    s.Field("phoneVibrateRotation", &H::phoneVibrateRotation);
    s.Field("phoneVibrateVibrato", &H::phoneVibrateVibrato);
    s.Field("acceptPulseDuration", &H::acceptPulseDuration);
    s.Field("acceptPulseScale", &H::acceptPulseScale);
    s.Field("soundSource", &H::soundSource);
    s.Field("incomingCallSfxName", &H::incomingCallSfxName);
    s.Field("acceptSfxName", &H::acceptSfxName);
    s.Field("rejectSfxName", &H::rejectSfxName);
    s.Field("completeSfxName", &H::completeSfxName);
    s.Field("onAccepted", &H::onAccepted);
    s.Field("onRejected", &H::onRejected);
    s.Field("onLevelCompleteStarted", &H::onLevelCompleteStarted);
    // These two are running state as well as fields. With isAccepted already true, FirstCall waits
    // out its delay and then shows nothing.
    s.Field("isAccepted", &H::isAccepted);
    s.Field("isWaitingForRecall", &H::isWaitingForRecall);
}

engine::Camera* VideoCallHandler::InputCam() const { return Common::StepCamera(); }

// Runs first in Awake, so the waits and tweens work with limited values. A vibrate duration of -1
// becomes 0, which StartRattle takes as "no rattle"; a pulse duration of 0 becomes 0.01, so the
// endless yoyo keeps a positive length; a pulse scale of 0.8 becomes 1, so the button never
// shrinks below its resting size.
void VideoCallHandler::ClampValues() {
    firstCallDelay = std::max(firstCallDelay, 0.0f);
    recallDelay = std::max(recallDelay, 0.0f);
    completionDelay = std::max(completionDelay, 0.0f);
    phoneVibrateDuration = std::max(phoneVibrateDuration, 0.0f);
    phoneVibrateVibrato = std::max(phoneVibrateVibrato, 1);
    acceptPulseDuration = std::max(acceptPulseDuration, 0.01f);
    acceptPulseScale = std::max(acceptPulseScale, 1.0f);
}

// ---- start ----

void VideoCallHandler::Awake() {
    ClampValues();
    // The resting pose is read here, before a tween can have moved it. Reading it later, in
    // mid-shake, would make StopRattle restore a tilted phone.
    if (phoneObj) {
        phoneStartLocalPos = phoneObj->localPosition();
        phoneStartLocalRot = phoneObj->localRotation();
    }
    if (acceptCol) acceptStartScale = acceptCol->transform()->localScale();
    Show(videoCallScreen.get(), false);
    Show(callerImageScreen.get(), false);
}

void VideoCallHandler::Start() {
    // Registered with this as the key, which OnDisable uses to remove it again; the lambda
    // captures this and must not outlive the handler.
    EventsManager::levelComplete.Add(this, [this] { HandleLevelComplete(); });
    callRoutine = StartCoroutine(FirstCall());
}

engine::Routine VideoCallHandler::FirstCall() {
    co_await engine::WaitForSeconds(firstCallDelay);
    // The flag is read after the wait, because it may have changed while the coroutine slept.
    if (!isAccepted) ShowIncomingCall();
    callRoutine = {};
}

engine::Routine VideoCallHandler::RecallWait() {
    co_await engine::WaitForSeconds(recallDelay);
    // Cleared before ringing starts, since Ringing() and Update turn presses away as long as it is
    // set.
    isWaitingForRecall = false;
    if (!isAccepted) ShowIncomingCall();
    callRoutine = {};
}

// ---- ringing ----

void VideoCallHandler::ShowIncomingCall() {
    // The caller's picture and the call screen are never meant to show together: ringing displays
    // one, HandleAccept swaps to the other.
    Show(callerImageScreen.get(), false);
    Show(videoCallScreen.get(), true);
    // Looped, so the ring goes on until StopChannel is called by an answer or by the level's
    // completion.
    PlayClip(incomingCallSfxName, true);
    StartRattle();
    StartPulse();
}

void VideoCallHandler::StartRattle() {
    if (!phoneObj || phoneVibrateDuration <= 0.0f) return;
    // Ends an earlier shake and puts the phone back to rest, so repeated calls neither stack
    // tweens nor start from a tilted pose.
    StopRattle();
    phoneTween = engine::tweens::ShakeRotation(phoneObj.get(), phoneVibrateDuration, phoneVibrateRotation,
                                               phoneVibrateVibrato, kShakeRandomness, false, false)
                     .SetLoops(-1, engine::LoopType::Restart)
                     .SetLink(gameObject());
}

void VideoCallHandler::StartPulse() {
    if (!acceptCol) return;
    StopPulse();
    // The target is built from the saved resting scale, not the current one, so the pulse doesn't
    // grow from call to call. A resting scale of 1 with the factor 1.12 swings between 1 and 1.12;
    // at 0.4 s per half-cycle, a full beat takes 0.8 s.
    acceptTween = engine::tweens::Scale(acceptCol->transform(), acceptStartScale * acceptPulseScale, acceptPulseDuration)
                      .SetEase(engine::Ease::InOutSine)
                      .SetLoops(-1, engine::LoopType::Yoyo)
                      .SetLink(gameObject());
}

void VideoCallHandler::StopRattle() {
    // Killing a tween leaves the phone wherever the shake had it, so the saved pose is written
    // afterwards; in the other order a live tween could overwrite it.
    phoneTween.Kill();
    phoneTween = {};
    if (!phoneObj) return;
    phoneObj->SetLocalPosition(phoneStartLocalPos);
    phoneObj->SetLocalRotation(phoneStartLocalRot);
}

void VideoCallHandler::StopPulse() {
    acceptTween.Kill();
    acceptTween = {};
    if (acceptCol) acceptCol->transform()->SetLocalScale(acceptStartScale);
}

// The guard shared by both answers. It also needs the call screen to be active itself, so a button
// event before the first call, or during the recall wait, does nothing.
bool VideoCallHandler::Ringing() const {
    return !isAccepted && !isWaitingForRecall && videoCallScreen && videoCallScreen->activeSelf();
}

void VideoCallHandler::Update() {
    if (isAccepted || isWaitingForRecall || Common::InputHeldOrOverUI()) return;
    if (!videoCallScreen || !videoCallScreen->activeSelf()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (!pointer.down) return;
    // The pick yields one collider, compared by identity with the two buttons. A press that meets
    // something else, or nothing, leaves the call ringing.
    const engine::Collider2D* hit = Common::CameraPick(InputCam(), pointer.position, Common::kEveryLayerButIgnoreRaycast);
    if (!hit) return;
    if (acceptCol && hit == acceptCol.get()) {
        HandleAccept();
    } else if (rejectCol && hit == rejectCol.get()) {
        HandleReject();
    }
}

void VideoCallHandler::OnAcceptPressed() { HandleAccept(); }
void VideoCallHandler::OnRejectPressed() { HandleReject(); }

// ---- answering ----

void VideoCallHandler::HandleAccept() {
    if (!Ringing()) return;
    // Set before any sound or event below, so a second accept or reject coming from one of the
    // listeners fails the Ringing() check.
    isAccepted = true;
    if (callRoutine) StopCoroutine(callRoutine);
    callRoutine = {};
    // The looping ring has to be stopped explicitly, and the answer clip then plays on the same
    // channel.
    StopChannel();
    engine::Haptics::Play(acceptHaptic);
    PlayClip(acceptSfxName, false);
    Show(videoCallScreen.get(), false);
    Show(callerImageScreen.get(), true);
    if (completeSoundRoutine) StopCoroutine(completeSoundRoutine);
    completeSoundRoutine = StartCoroutine(CompletionSound());
    StopRattle();
    StopPulse();
    onAccepted.Invoke();
    onLevelCompleteStarted.Invoke();
    EventsManager::onDisableUI();
    // The wait starts at the accept: with 4.5 s the completion comes 4.5 s after the press,
    // however long the clips last.
    EventsManager::ScheduleLevelComplete(this, completionDelay);
}

// Polls the channel once a frame until the accept clip has ended, then plays the completion clip.
// With a delay of 4.5 s, an accept clip of 1.2 s brings the completion clip at about 1.2 s, while
// one of 5 s leaves it out.
engine::Routine VideoCallHandler::CompletionSound() {
    if (!ServiceSounds()) co_return;
    // Bounded by the completion itself: past it the level is over and nothing more is played.
    float waited = 0.0f;
    // The service is fetched anew on each pass, so its disappearance ends the loop instead of
    // leaving a stale pointer.
    while (ServiceSounds() && ServiceSounds()->isAudioPlaying(soundSource)) {
        if (waited >= completionDelay) co_return;
        co_await engine::NextFrame();
        waited += engine::Time::deltaTime();
    }
    PlayClip(completeSfxName, false);
    completeSoundRoutine = {};
}

void VideoCallHandler::HandleReject() {
    if (!Ringing()) return;
    StopChannel();
    engine::Haptics::Play(rejectHaptic);
    PlayClip(rejectSfxName, false);
    EventsManager::onShakeCamera();
    onRejected.Invoke();
    Show(videoCallScreen.get(), false);
    StopRattle();
    StopPulse();
    isWaitingForRecall = true;
    if (callRoutine) StopCoroutine(callRoutine);
    // Started after the call screen is hidden and the flag is set, so the same call can't be
    // answered again until RecallWait rings it anew.
    callRoutine = StartCoroutine(RecallWait());
}

// ---- the end ----

void VideoCallHandler::HandleLevelComplete() {
    // Stopped before the channel is silenced; otherwise the waiting coroutine would find the
    // channel quiet and start the completion clip after the end.
    if (completeSoundRoutine) StopCoroutine(completeSoundRoutine);
    completeSoundRoutine = {};
    StopChannel();
}

void VideoCallHandler::StopRoutines() {
    if (callRoutine) StopCoroutine(callRoutine);
    if (completeSoundRoutine) StopCoroutine(completeSoundRoutine);
    callRoutine = {};
    completeSoundRoutine = {};
}

void VideoCallHandler::OnDisable() {
    EventsManager::levelComplete.Remove(this);
    // Stopped ahead of the tweens, so no pending wait can ring again and restart what the next two
    // calls end.
    StopRoutines();
    StopRattle();
    StopPulse();
}

// A blank clip name is the way to leave a sound out, and without a sound service the call does
// nothing.
void VideoCallHandler::PlayClip(const std::string& name, bool loop) const {
    if (Blank(name)) return;
    if (auto* sound = ServiceSounds()) sound->PlaySound(soundSource, Velmora::Core::SoundManagerConst::gameplaySounds, name, loop);
}

void VideoCallHandler::StopChannel() const {
    if (auto* sound = ServiceSounds()) sound->StopSound(soundSource);
}

}  // namespace Velmora::Trickset::VideoCall
