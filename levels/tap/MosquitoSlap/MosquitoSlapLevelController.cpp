/*
 * Runs a slap as a chain of tweens while the remaining mosquitoes fly on. A press picks a target
 * by distance, StartSlap sends the hand, Squash marks the death when it lands, and after a hold
 * HandBack withdraws it. handBusy is set when the hand leaves and cleared when it is home, so
 * slaps never overlap. Only then is deadCount compared with the number of mosquitoes, and
 * TriggerComplete ends the level. The chain passes an index from step to step, which also selects
 * the slap mark.
 */
#include "levels/tap/MosquitoSlap/MosquitoSlapLevelController.h"

#include <cmath>
#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "levels/common/EntryPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/OwnLoop.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::MosquitoSlap {

namespace {

using engine::Vector3;
using Velmora::Core::AudioSources;

constexpr float kMarkFadeSeconds = 0.15f;
// Neighbours in the list fly the same pattern 1.4 radians apart, so they do not move in step.
constexpr float kPhasePerIndex = 1.4f;  // radians between the mosquitoes' flights
// A rate other than 1 keeps the path from being a simple oval: it closes only after 10 sideways
// and 7 vertical swings.
constexpr float kVerticalRate = 0.7f;   // of the phase, for the up-and-down

// An unset sprite leaves the renderer's present picture in place instead of blanking it.
void Show(engine::SpriteRenderer* renderer, const engine::AssetRef<engine::Sprite>& sprite) {
    if (renderer && sprite) renderer->sprite = sprite;
}

}  // namespace

void MosquitoSlapLevelController::Mosquito::Describe(engine::Schema<Mosquito>& s) {
    s.Field("mosquitoRoot", &Mosquito::mosquitoRoot);
    s.Field("renderer", &Mosquito::renderer);
    s.Field("aliveFrame1", &Mosquito::aliveFrame1);
    s.Field("aliveFrame2", &Mosquito::aliveFrame2);
    s.Field("deadSprite", &Mosquito::deadSprite);
    s.Field("slapSprite", &Mosquito::slapSprite);
    s.Field("hitOnFacePosition", &Mosquito::hitOnFacePosition);
    s.Field("patrolCenter", &Mosquito::patrolCenter);
    s.Field("patrolRange", &Mosquito::patrolRange);
    s.Field("isDead", &Mosquito::isDead);
    s.Field("loopAudioSource", &Mosquito::loopAudioSource);
}

// Scene data and tuning values only; the run-time state, such as deadCount, handBusy and cam, is
// not listed.
void MosquitoSlapLevelController::Describe(engine::Schema<MosquitoSlapLevelController>& s) {
    using C = MosquitoSlapLevelController;
    s.Base<engine::Behaviour>();
    s.Field("characterRenderer", &C::characterRenderer);
    s.Field("happySprite", &C::happySprite);
    s.Field("sadSprite", &C::sadSprite);
    s.Field("handRoot", &C::handRoot);
    s.Field("handRenderer", &C::handRenderer);
    s.Field("handSprite", &C::handSprite);
    s.Field("handOffScreenPos", &C::handOffScreenPos);
    s.Field("handSlapDuration", &C::handSlapDuration);
    s.Field("handReturnDuration", &C::handReturnDuration);
    s.Field("handHoldDuration", &C::handHoldDuration);
    s.Field("mosquitoes", &C::mosquitoes);
    s.Field("aliveFrameTime", &C::aliveFrameTime);
    s.Field("patrolSpeed", &C::patrolSpeed);
    s.Field("slapMarkRenderers", &C::slapMarkRenderers);
    s.Field("tapRadius", &C::tapRadius);
    s.Field("completeDelay", &C::completeDelay);
    s.Field("slapSfxNames", &C::slapSfxNames);
    s.Field("mosquitoLoopClip", &C::mosquitoLoopClip);
    s.Field("mosquitoLoopVolume", &C::mosquitoLoopVolume);
    s.Field("mosquitoPitchRange", &C::mosquitoPitchRange);
    s.Field("completeSfxName", &C::completeSfxName);
    s.Field("onLevelCompleteStarted", &C::onLevelCompleteStarted);
}

void MosquitoSlapLevelController::Start() {
    cam = Common::StepCamera(Common::CameraFallback::MainCamera);
    Show(characterRenderer.get(), happySprite);
    if (handRoot) handRoot->SetLocalPosition(handOffScreenPos);
    Show(handRenderer.get(), handSprite);
    for (const auto& mark : slapMarkRenderers)
        if (mark) mark->gameObject()->SetActive(false);
    for (Mosquito& m : mosquitoes) {
        // An entry without a root gets no flight and no buzz, and TryTapMosquito passes over it
        // too. As completion needs deadCount to reach the full list size, each entry needs a root.
        if (!m.mosquitoRoot) continue;
        Show(m.renderer.get(), m.aliveFrame1);
        // Replaces whatever the data held, so a mosquito is moved by placing it in the scene, not
        // by editing patrolCenter.
        m.patrolCenter = m.mosquitoRoot->localPosition();
        StartMosquitoLoop(m);
    }
}

void MosquitoSlapLevelController::StartMosquitoLoop(Mosquito& m) {
    if (m.isDead || !m.mosquitoRoot || !mosquitoLoopClip) return;
    engine::GameObject* go = m.mosquitoRoot->gameObject();
    engine::AudioSource* source = go->GetComponent<engine::AudioSource>();
    if (!source) {
        source = go->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
    }
    m.loopAudioSource = source;
    source->clip = mosquitoLoopClip.shared();
    // Drawn once per mosquito; Update hands the same pitch back each frame, so a buzz keeps its
    // own tone.
    source->pitch = engine::Random::Range(mosquitoPitchRange.x, mosquitoPitchRange.y);
    // The player's sound switch silences the buzzing too.
    Common::HoldOwnLoop(source, mosquitoLoopVolume, source->pitch);
}

void MosquitoSlapLevelController::StopMosquitoLoop(Mosquito& m) {
    // The reference stays set after the stop. Update skips dead mosquitoes, so a squashed one's
    // loop is not held again.
    if (engine::AudioSource* source = m.loopAudioSource.get()) source->Stop();
}

void MosquitoSlapLevelController::StopAllMosquitoLoops() {
    for (Mosquito& m : mosquitoes) StopMosquitoLoop(m);
}

void MosquitoSlapLevelController::OnDisable() { StopAllMosquitoLoops(); }

void MosquitoSlapLevelController::Update() {
    if (isComplete) return;
    for (Mosquito& m : mosquitoes)
        if (!m.isDead && m.loopAudioSource)
            Common::HoldOwnLoop(m.loopAudioSource.get(), mosquitoLoopVolume, m.loopAudioSource->pitch);
    // Placed after the loops and before the flight: while the gate holds, buzzing is still tended
    // but wings, flight and taps all wait.
    if (Common::InputHeldOrOverUI()) return;
    AnimateMosquitoes();
    // A press while the hand is out is dropped, not queued. The test comes after the flight step,
    // so it uses this frame's positions.
    if (!handBusy && engine::Input::PrimaryPointer().down) TryTapMosquito(GetMouseWorld());
}

void MosquitoSlapLevelController::AnimateMosquitoes() {
    frameTimer += engine::Time::deltaTime();
    if (frameTimer >= aliveFrameTime) {
        frameTimer = 0.0f;
        frameToggle = !frameToggle;
    }
    const float now = engine::Time::time();
    for (size_t i = 0; i < mosquitoes.size(); ++i) {
        Mosquito& m = mosquitoes[i];
        if (m.isDead || !m.mosquitoRoot) continue;
        Show(m.renderer.get(), frameToggle ? m.aliveFrame2 : m.aliveFrame1);
        // The phase comes from the clock, not from summed steps, so after a held gate a mosquito
        // resumes where the current time puts it. At time 0 with the default range, index 1 has a
        // = 1.4 and sits about 1.48 right of and 0.33 above its centre.
        const float a = kPhasePerIndex * static_cast<float>(i) + now * patrolSpeed;
        const Vector3 c = m.patrolCenter;
        m.mosquitoRoot->SetLocalPosition(
            Vector3(c.x + std::sin(a) * m.patrolRange.x, c.y + std::cos(kVerticalRate * a) * m.patrolRange.y, c.z));
    }
}

Vector3 MosquitoSlapLevelController::GetMouseWorld() const {
    return Common::PointerAtDepthOf(cam ? cam.get() : engine::Camera::main(), transform());
}

void MosquitoSlapLevelController::TryTapMosquito(Vector3 worldPoint) {
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < mosquitoes.size(); ++i) {
        const Mosquito& m = mosquitoes[i];
        if (m.isDead || !m.mosquitoRoot) continue;
        const Vector3 p = m.mosquitoRoot->position();
        // Only x and y count, so a difference in depth cannot cause a miss. With the default
        // radius of 0.7, distances of 0.5 and 0.3 pick the second, and 0.71 is out of reach.
        const float d = std::hypot(p.x - worldPoint.x, p.y - worldPoint.y);
        // On a tie the later one wins.
        if (d <= tapRadius && d <= bestDistance) best = static_cast<int>(i), bestDistance = d;
    }
    if (best >= 0) StartSlap(mosquitoes[static_cast<size_t>(best)], best);
}

void MosquitoSlapLevelController::StartSlap(Mosquito& m, int index) {
    // Must precede handBusy: without a hand no tween would run to clear the flag, and taps would
    // stay locked out.
    if (!handRoot) return;
    handBusy = true;
    PlayRandomSlapSfx();
    engine::tweens::Kill(handRoot.get());
    const engine::Ref<MosquitoSlapLevelController> self(this);
    // The hand aims at the fixed spot on the face, not at the flying mosquito, which stays alive
    // and moving until Squash puts it there.
    engine::tweens::LocalMove(handRoot.get(), m.hitOnFacePosition, handSlapDuration)
        .SetEase(engine::Ease::InQuad)
        .SetLink(gameObject())
        .OnComplete([self, index] {
            if (self) self->Squash(index);
        });
}

void MosquitoSlapLevelController::Squash(int index) {
    if (index < 0 || static_cast<size_t>(index) >= mosquitoes.size()) return;
    Mosquito& m = mosquitoes[static_cast<size_t>(index)];
    Show(m.renderer.get(), m.deadSprite);
    if (m.mosquitoRoot) m.mosquitoRoot->SetLocalPosition(m.hitOnFacePosition);
    // From here AnimateMosquitoes leaves it alone, so it stays on the spot set above.
    m.isDead = true;
    StopMosquitoLoop(m);
    ++deadCount;
    // The list may be shorter than the mosquitoes or hold empty entries; the slap then counts
    // without a mark.
    if (static_cast<size_t>(index) < slapMarkRenderers.size())
        if (engine::SpriteRenderer* mark = slapMarkRenderers[static_cast<size_t>(index)].get()) {
            mark->gameObject()->SetActive(true);
            // Made transparent first, so the mark fades in rather than showing at full strength at
            // once.
            mark->color.a = 0.0f;
            engine::tweens::Fade(mark, 1.0f, kMarkFadeSeconds).SetLink(gameObject());
        }
    if (deadCount > 1) Show(characterRenderer.get(), sadSprite);
    const engine::Ref<MosquitoSlapLevelController> self(this);
    engine::tweens::DelayedCall(handHoldDuration, [self] {
        if (self) self->HandBack();
    }, true).SetLink(gameObject());
}

void MosquitoSlapLevelController::HandBack() {
    if (!handRoot) return;
    const engine::Ref<MosquitoSlapLevelController> self(this);
    engine::tweens::LocalMove(handRoot.get(), handOffScreenPos, handReturnDuration)
        .SetEase(engine::Ease::OutQuad)
        .SetLink(gameObject())
        .OnComplete([self] {
            if (!self) return;
            self->handBusy = false;
            // Tested only once the hand is home, so with the default times the completion comes
            // 0.18 + 0.45 + 0.25 + 1.0 = 1.88 s after the last tap.
            if (self->deadCount >= static_cast<int>(self->mosquitoes.size())) self->TriggerComplete();
        });
}

void MosquitoSlapLevelController::PlayRandomSlapSfx() {
    if (slapSfxNames.empty()) return;
    // The result indexes the list unchecked, so this relies on Range leaving out its upper end.
    const int i = engine::Random::Range(0, static_cast<int>(slapSfxNames.size()));
    PlayGameplaySfx(slapSfxNames[static_cast<size_t>(i)]);
}

void MosquitoSlapLevelController::PlayGameplaySfx(const std::string& sfxName) {
    Common::PlayGameplaySfx(AudioSources::gameplaySounds2, sfxName);
}

void MosquitoSlapLevelController::TriggerComplete() {
    if (isComplete) return;
    // Also makes Update return at once, so the loops stopped next are not held again.
    isComplete = true;
    StopAllMosquitoLoops();
    PlayGameplaySfx(completeSfxName);
    // Listeners hear of the ending now, completeDelay seconds before the scheduled completion.
    onLevelCompleteStarted.Invoke();
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, completeDelay);
}

}  // namespace Velmora::Trickset::MosquitoSlap
