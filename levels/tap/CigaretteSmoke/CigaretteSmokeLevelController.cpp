/*
 * Runs a one-tap level in two phases, divided by isComplete. Start poses the arm and the
 * cigarette, shows the smoke and starts its looping sequences, and Update then waits for a press
 * that the input gate lets through. That press stops the loops and builds a single sequence that
 * winds up, strikes, calls OnImpact, follows through and reports the level complete. OnImpact
 * starts its fades, punches and the cigarette's fall as separate tweens that run beside the
 * sequence. The loops have to be gone by then, because the fades work on the same renderers.
 */
#include "levels/tap/CigaretteSmoke/CigaretteSmokeLevelController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/state/SettingsState.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"

namespace Velmora::Trickset::CigaretteSmoke {

namespace {

using engine::Ease;
using engine::Vector3;

constexpr float kHeldTilt = -8.0f;          // degrees
constexpr float kAfterImpact = 0.16f;       // seconds before the arm's follow-through
constexpr float kDropVolume = 0.75f;        // of sfxVolume
constexpr float kDropSeconds = 0.42f;
constexpr float kSmokeDrift = 0.13f;        // world units
constexpr float kSmokeSwell = 1.04f;
constexpr float kWispStartScale = 0.82f;    // of the recorded scale
constexpr float kWispBMaxAlpha = 0.8f;      // of cigaretteSmokeMaxAlpha, at start

Vector3 ZAngle(float degrees) { return Vector3(0.0f, 0.0f, degrees); }

}  // namespace

void CigaretteSmokeLevelController::Describe(engine::Schema<CigaretteSmokeLevelController>& s) {
    using C = CigaretteSmokeLevelController;
    s.Base<engine::Behaviour>();
    s.Field("smokerRoot", &C::smokerRoot);
    s.Field("angryRoot", &C::angryRoot);
    s.Field("smokerRenderer", &C::smokerRenderer);
    s.Field("angryRenderer", &C::angryRenderer);
    s.Field("sadFaceRenderer", &C::sadFaceRenderer);
    s.Field("headBumpRenderer", &C::headBumpRenderer);
    s.Field("smokeRoot", &C::smokeRoot);
    s.Field("mainSmokeRenderer", &C::mainSmokeRenderer);
    s.Field("faceSmokeRenderer", &C::faceSmokeRenderer);
    s.Field("cigaretteSmokeRendererA", &C::cigaretteSmokeRendererA);
    s.Field("cigaretteSmokeRendererB", &C::cigaretteSmokeRendererB);
    s.Field("smokePulseDuration", &C::smokePulseDuration);
    s.Field("cigaretteSmokePulseDuration", &C::cigaretteSmokePulseDuration);
    s.Field("smokeMinAlpha", &C::smokeMinAlpha);
    s.Field("smokeMaxAlpha", &C::smokeMaxAlpha);
    s.Field("cigaretteSmokeMinAlpha", &C::cigaretteSmokeMinAlpha);
    s.Field("cigaretteSmokeMaxAlpha", &C::cigaretteSmokeMaxAlpha);
    s.Field("cigaretteSmokeRiseDistance", &C::cigaretteSmokeRiseDistance);
    s.Field("cigaretteSmokeScaleAmount", &C::cigaretteSmokeScaleAmount);
    s.Field("armRoot", &C::armRoot);
    s.Field("armRenderer", &C::armRenderer);
    s.Field("hitFlashRenderer", &C::hitFlashRenderer);
    s.Field("cigaretteRoot", &C::cigaretteRoot);
    s.Field("armReadyPosition", &C::armReadyPosition);
    s.Field("armReadyRotation", &C::armReadyRotation);
    s.Field("armWindupRotation", &C::armWindupRotation);
    s.Field("armStrikeRotation", &C::armStrikeRotation);
    s.Field("armFinalRotation", &C::armFinalRotation);
    s.Field("cigaretteHeldPosition", &C::cigaretteHeldPosition);
    s.Field("cigaretteDroppedPosition", &C::cigaretteDroppedPosition);
    s.Field("cigaretteDroppedRotation", &C::cigaretteDroppedRotation);
    s.Field("strikeWindupDuration", &C::strikeWindupDuration);
    s.Field("strikeDuration", &C::strikeDuration);
    s.Field("finalArmDuration", &C::finalArmDuration);
    s.Field("completeDelay", &C::completeDelay);
    s.Field("exhaleClip", &C::exhaleClip);
    s.Field("swingClip", &C::swingClip);
    s.Field("hitClip", &C::hitClip);
    s.Field("cigaretteDropClip", &C::cigaretteDropClip);
    s.Field("exhaleVolume", &C::exhaleVolume);
    s.Field("sfxVolume", &C::sfxVolume);
    s.Field("isComplete", &C::isComplete);
}

// ---- helpers ----

void CigaretteSmokeLevelController::SetAlpha(engine::SpriteRenderer* renderer, float alpha) {
    if (renderer) renderer->SetAlpha(alpha);
}

// The alpha is written when hiding too, so a hidden renderer already has a known alpha when
// something shows it later.
void CigaretteSmokeLevelController::SetRendererVisible(engine::SpriteRenderer* renderer, bool visible, float alpha) {
    if (!renderer) return;
    renderer->SetEnabled(visible);
    renderer->SetAlpha(alpha);
}

void CigaretteSmokeLevelController::FadeOut(engine::SpriteRenderer* renderer, float duration) {
    if (!renderer) return;
    const engine::Ref<engine::SpriteRenderer> r = renderer;
    // The fade outlives this call, so the callback keeps a Ref instead of the raw pointer and
    // tests it again before hiding the renderer.
    engine::tweens::Fade(renderer, 0.0f, duration).OnComplete([r] {
        if (r) r->SetEnabled(false);
    });
}

void CigaretteSmokeLevelController::KillSmokeRendererTween(engine::SpriteRenderer* renderer) {
    if (!renderer) return;
    engine::tweens::Kill(renderer);
    engine::tweens::Kill(renderer->transform());
}

// ---- start and idle smoke ----

void CigaretteSmokeLevelController::Start() {
    audioSource = GetComponent<engine::AudioSource>();
    if (audioSource) audioSource->playOnAwake = false;
    // The pose comes before the loops: the idle fades start from the alphas set here, and the
    // loops take the current positions as their base.
    SetInitialState();
    PlayIdleSmoke();
    PlayOneShot(exhaleClip, exhaleVolume);
}

void CigaretteSmokeLevelController::SetInitialState() {
    SetRendererVisible(sadFaceRenderer.get(), false, 1.0f);
    SetRendererVisible(headBumpRenderer.get(), false, 1.0f);
    SetRendererVisible(hitFlashRenderer.get(), false, 0.0f);
    if (armRoot) {
        armRoot->SetLocalPosition(armReadyPosition);
        armRoot->SetLocalEulerAngles(ZAngle(armReadyRotation));
    }
    if (cigaretteRoot) {
        cigaretteRoot->SetLocalPosition(cigaretteHeldPosition);
        cigaretteRoot->SetLocalEulerAngles(ZAngle(kHeldTilt));
        cigaretteRoot->gameObject()->SetActive(true);
    }
    SetRendererVisible(mainSmokeRenderer.get(), true, smokeMaxAlpha);
    SetRendererVisible(faceSmokeRenderer.get(), true, smokeMaxAlpha);
    SetRendererVisible(cigaretteSmokeRendererA.get(), true, cigaretteSmokeMaxAlpha);
    // With the default 0.85 the second wisp waits at 0.85 * 0.8 = 0.68 until its loop first resets
    // it; in the loop it peaks at 0.85 * 0.75, about 0.64.
    SetRendererVisible(cigaretteSmokeRendererB.get(), true, cigaretteSmokeMaxAlpha * kWispBMaxAlpha);
}

void CigaretteSmokeLevelController::PlayIdleSmoke() {
    // Clears any earlier loops first, so two sequences never drive the same smoke.
    StopSmokeLoops();
    const float d = smokePulseDuration;
    smokeSequence = engine::tweens::Sequence();
    if (engine::Transform* cloud = smokeRoot.get()) {
        // The move is relative to where the cloud stands: from x = 1.0 it drifts to 1.13 and back.
        // The swell below goes to a plain 1.04, not to a multiple of the cloud's own scale as the
        // wisps do.
        smokeSequence.Append(engine::tweens::LocalMoveX(cloud, cloud->localPosition().x + kSmokeDrift, d).SetEase(Ease::InOutSine));
        smokeSequence.Join(engine::tweens::Scale(cloud, kSmokeSwell, d).SetEase(Ease::InOutSine));
    } else {
        // Keeps the loop d seconds long even if the cloud and both of its renderers are unset.
        smokeSequence.AppendInterval(d);
    }
    // Inserted at 0 so that the fades run beside the drift and not after it. With the defaults the
    // alpha falls from 0.95 to 0.35 in 0.9 s and the Yoyo loop brings it back in the next 0.9 s.
    for (engine::SpriteRenderer* r : {mainSmokeRenderer.get(), faceSmokeRenderer.get()})
        if (r) smokeSequence.Insert(0.0f, engine::tweens::Fade(r, smokeMinAlpha, d).SetEase(Ease::InOutSine));
    smokeSequence.SetLoops(-1, engine::LoopType::Yoyo);
    smokeSequence.SetLink(gameObject());
    if (cigaretteSmokeRendererA || cigaretteSmokeRendererB) {
        cigaretteSmokeASequence = CreateCigaretteSmokeLoop(cigaretteSmokeRendererA.get(), 0.0f, cigaretteSmokeMaxAlpha);
        // Half a pulse of delay, 0.275 s with the default 0.55, keeps this wisp from rising
        // together with the first.
        cigaretteSmokeBSequence = CreateCigaretteSmokeLoop(cigaretteSmokeRendererB.get(), cigaretteSmokePulseDuration * 0.5f,
                                                           cigaretteSmokeMaxAlpha * 0.75f);
    }
}

// Builds one wisp's endless cycle: wait, reset, rise and grow while fading in, fade out, pause. A
// missing renderer gives an empty handle, so either wisp can be left out of the scene.
engine::SequenceHandle CigaretteSmokeLevelController::CreateCigaretteSmokeLoop(engine::SpriteRenderer* renderer,
                                                                              float delay, float maxAlpha) {
    if (!renderer) return {};
    engine::Transform* t = renderer->transform();
    // Recorded once, while the wisp is at rest. The reset and the tween targets use these same
    // values in each cycle, so the rise and the growth do not add up from one cycle to the next.
    const Vector3 position = t->localPosition();
    const Vector3 scale = t->localScale();
    const float p = cigaretteSmokePulseDuration;
    const engine::Ref<engine::SpriteRenderer> wisp = renderer;
    const float minAlpha = cigaretteSmokeMinAlpha;
    engine::SequenceHandle seq = engine::tweens::Sequence();
    seq.AppendInterval(delay);
    seq.AppendCallback([wisp, position, scale, minAlpha] {
        if (!wisp) return;
        wisp->SetEnabled(true);
        wisp->transform()->SetLocalPosition(position);
        wisp->transform()->SetLocalScale(scale * kWispStartScale);
        wisp->SetAlpha(minAlpha);
    });
    // The fade-in covers only the first part of the rise. With p = 0.55 it takes 0.19 s of the
    // 0.55 s rise; the fade-out then takes 0.25 s and the pause 0.11 s, so a cycle lasts about
    // 0.91 s plus the delay.
    seq.Append(engine::tweens::Fade(renderer, maxAlpha, 0.35f * p).SetEase(Ease::OutSine));
    // From the reset at 0.82 of the recorded scale the wisp grows to 1.18 of it with the default
    // amount.
    seq.Join(engine::tweens::Scale(t, scale * (1.0f + cigaretteSmokeScaleAmount), p).SetEase(Ease::OutSine));
    seq.Join(engine::tweens::LocalMoveY(t, position.y + cigaretteSmokeRiseDistance, p).SetEase(Ease::OutSine));
    seq.Append(engine::tweens::Fade(renderer, 0.0f, 0.45f * p).SetEase(Ease::InSine));
    seq.AppendInterval(0.2f * p);
    // Restart mode: the delay is part of every cycle, so the two wisps drift out of step.
    seq.SetLoops(-1, engine::LoopType::Restart);
    seq.SetLink(gameObject());
    return seq;
}

void CigaretteSmokeLevelController::StopSmokeLoops() {
    for (engine::SequenceHandle* seq : {&smokeSequence, &cigaretteSmokeASequence, &cigaretteSmokeBSequence}) {
        seq->Kill();
        *seq = engine::SequenceHandle();
    }
    // Also ends tweens that were put on the smoke renderers outside the sequences. smokeRoot is
    // not in this list; StartHitSequence kills the tweens on it separately.
    for (engine::SpriteRenderer* r : {mainSmokeRenderer.get(), faceSmokeRenderer.get(), cigaretteSmokeRendererA.get(),
                                      cigaretteSmokeRendererB.get()})
        KillSmokeRendererTween(r);
}

// ---- the strike ----

void CigaretteSmokeLevelController::Update() {
    if (isComplete) return;
    // A press on a UI element, or one made while the gate holds, must not count as the strike.
    if (Common::InputHeldOrOverUI()) return;
    if (engine::Input::PrimaryPointer().down) StartHitSequence();
}

void CigaretteSmokeLevelController::StartHitSequence() {
    // Set before anything else, so Update returns early from the next frame on and the strike is
    // built only once.
    isComplete = true;
    GameBase::isInputDisabled = true;
    // A loop left running would keep writing the alphas that HideSmoke fades later. Until the
    // impact the smoke stays frozen as the loops left it.
    StopSmokeLoops();
    for (engine::Transform* t : {smokeRoot.get(), armRoot.get(), smokerRoot.get(), cigaretteRoot.get()})
        if (t) engine::tweens::Kill(t);
    // The sequence runs over many frames, so its callbacks hold a Ref to the controller and test
    // it before each use.
    const engine::Ref<CigaretteSmokeLevelController> self = this;
    // With the default durations the impact falls at 0.18 + 0.14 = 0.32 s, the follow-through runs
    // from 0.48 s to 0.76 s and the completion comes at 1.51 s. The level's solution adds up the
    // same steps, including its own 0.16 for kAfterImpact, so a change of timing here has to be
    // made there too.
    engine::SequenceHandle seq = engine::tweens::Sequence();
    seq.AppendCallback([self] {
        if (self) self->PlayOneShot(self->swingClip, self->sfxVolume);
    });
    if (engine::Transform* arm = armRoot.get()) {
        seq.Append(engine::tweens::LocalRotate(arm, ZAngle(armWindupRotation), strikeWindupDuration).SetEase(Ease::OutBack));
        seq.Append(engine::tweens::LocalRotate(arm, ZAngle(armStrikeRotation), strikeDuration).SetEase(Ease::InQuad));
    } else {
        // Without an arm the wait is as long as both swings together, so the impact keeps its
        // time.
        seq.AppendInterval(strikeWindupDuration + strikeDuration);
    }
    seq.AppendCallback([self] {
        if (self) self->OnImpact();
    });
    seq.AppendInterval(kAfterImpact);
    if (engine::Transform* arm = armRoot.get())
        seq.Append(engine::tweens::LocalRotate(arm, ZAngle(armFinalRotation), finalArmDuration).SetEase(Ease::OutSine));
    seq.AppendInterval(completeDelay);
    seq.AppendCallback([] { EventsManager::onLevelComplete(); });
    seq.SetLink(gameObject());
}

// Called from the strike sequence at the moment the arm lands. The longest effect started here is
// the cigarette's fall at 0.42 s, which ends well before the level completes with the default
// durations.
void CigaretteSmokeLevelController::OnImpact() {
    PlayOneShot(hitClip, sfxVolume);
    HideSmoke();
    ShowAfterHitFace();
    DropCigarette();
    if (engine::SpriteRenderer* flash = hitFlashRenderer.get()) {
        SetRendererVisible(flash, true, 1.0f);
        engine::Transform* t = flash->transform();
        // Set before the punch, which swings the scale around the value it finds and comes back to
        // it.
        t->SetLocalScale(Vector3(0.65f));
        engine::tweens::PunchScale(t, Vector3(0.22f), 0.22f, 6, 0.75f);
        const engine::Ref<engine::SpriteRenderer> r = flash;
        // The delay holds the flash at full alpha for 0.08 s, so it is hidden 0.4 s after the
        // impact. FadeOut takes no delay, which is why the fade is written out here.
        engine::tweens::Fade(flash, 0.0f, 0.32f).SetDelay(0.08f).OnComplete([r] {
            if (r) r->SetEnabled(false);
        });
    }
    if (smokerRoot) engine::tweens::PunchPosition(smokerRoot.get(), Vector3(-0.12f, -0.05f, 0.0f), 0.28f, 8, 0.75f);
    // Input has been shut since the tap, but the UI is only disabled now, at the impact.
    EventsManager::onDisableUI();
}

// Each fade starts from whatever alpha the stopped loop left and ends by disabling its renderer.
// The slightly different durations let the face clear first and the wisps last.
void CigaretteSmokeLevelController::HideSmoke() {
    FadeOut(mainSmokeRenderer.get(), 0.3f);
    FadeOut(faceSmokeRenderer.get(), 0.25f);
    FadeOut(cigaretteSmokeRendererA.get(), 0.35f);
    FadeOut(cigaretteSmokeRendererB.get(), 0.35f);
}

void CigaretteSmokeLevelController::ShowAfterHitFace() {
    if (engine::SpriteRenderer* face = sadFaceRenderer.get()) {
        // Enabled at alpha 0 so that the face fades in from nothing. The bump below is opaque at
        // once and grows instead, from 0.2 past full size and back, which is what OutBack does.
        SetRendererVisible(face, true, 0.0f);
        engine::tweens::Fade(face, 1.0f, 0.16f);
    }
    if (engine::SpriteRenderer* bump = headBumpRenderer.get()) {
        SetRendererVisible(bump, true, 1.0f);
        bump->transform()->SetLocalScale(Vector3(0.2f));
        engine::tweens::Scale(bump->transform(), 1.0f, 0.2f).SetEase(Ease::OutBack);
    }
}

void CigaretteSmokeLevelController::DropCigarette() {
    engine::Transform* t = cigaretteRoot.get();
    if (!t) return;
    // Sounds only when there is a cigarette to drop; with the default sfxVolume it plays at 0.75.
    PlayOneShot(cigaretteDropClip, sfxVolume * kDropVolume);
    // The move and the turn share one duration and ease, so the cigarette reaches its place and
    // its final angle together.
    engine::tweens::LocalMove(t, cigaretteDroppedPosition, kDropSeconds).SetEase(Ease::OutQuad);
    engine::tweens::LocalRotate(t, ZAngle(cigaretteDroppedRotation), kDropSeconds).SetEase(Ease::OutQuad);
}

// An unset clip is skipped, so the level plays on without that sound. Without an audio source on
// the object the clip is played at the world origin instead.
void CigaretteSmokeLevelController::PlayOneShot(const engine::AssetRef<engine::AudioClip>& clip, float volume) {
    if (!clip) return;
    if (audioSource) {
        Common::PlayOnOwnSource(audioSource.get(), clip, volume);
        return;
    }
    // The player's sound switch holds this clip too.
    if (Velmora::Core::SettingsState::SoundState())
        engine::AudioSource::PlayClipAtPoint(clip, Vector3(0.0f), volume);
}

}  // namespace Velmora::Trickset::CigaretteSmoke
