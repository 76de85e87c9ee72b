/*
 * Runs a tap level in which a saucer lifts cows off a pasture one at a time. Start records the
 * resting poses, then chains the intro flight, the beam reveal and the opening of input. From then
 * on Update turns a press on a cow into Abduct, which plays one sequence of travel, swap to the
 * shared flying figure, and lift, ending in FinishAbduction. isAnimating is held from the tap
 * until the lift is counted, so one figure can serve every cow. The last count leads to
 * CompleteLevel instead of back to idle.
 */
#include "levels/tap/CowsUFO/CowsUFOLevelController.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/EntryPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::CowsUFO {

namespace {
using engine::Ease;
using engine::Vector3;

constexpr float kIntroTurnDegrees = -28.0f;
constexpr float kBeamAlpha = 0.82f;
// Lower end of the pulse: the beam fades between kBeamAlpha, where the reveal leaves it, and this
// value.
constexpr float kBeamPulseAlpha = 0.65f;
constexpr float kBeamPulseSeconds = 0.65f;
constexpr float kIdleBob = 0.12f;          // world units
constexpr float kIdleBobSeconds = 1.1f;
constexpr float kCloudDrift = 0.18f;       // world units
constexpr float kProgressSeconds = 0.35f;
constexpr float kTargetDrop = -0.2f;       // the abduction point below the saucer, world units
constexpr float kNoSaucerLift = 4.0f;      // world units
}  // namespace

void CowsUFOLevelController::CowEntry::Describe(engine::Schema<CowEntry>& s) {
    s.Field("root", &CowEntry::root);
    s.Field("renderer", &CowEntry::renderer);
    s.Field("shadow", &CowEntry::shadow);
    s.Field("hitArea", &CowEntry::hitArea);
}

engine::Camera* CowsUFOLevelController::InputCamera() const {
    return cam ? cam.get() : engine::Camera::main();
}

void CowsUFOLevelController::Start() {
    cam = Common::StepCamera(Common::CameraFallback::MainCamera);
    audioSource = GetComponent<engine::AudioSource>();
    if (audioSource) audioSource->playOnAwake = false;
    SetProgress(0.0f);
    if (flyingCow) {
        // Taken before the first lift, because each lift can move the figure under the saucer and
        // FinishAbduction has to bring it back here.
        flyingCowDefaultParent = flyingCow->parent();
        flyingCow->gameObject()->SetActive(false);
    }
    EnsureCowAbductionTarget();
    // Must come before PlayIntroAnimation, which shifts, shrinks and turns the saucer: values
    // cached after it would make the entry pose the resting pose.
    CacheIntroState();
    StartCloudIdleAnimation();
    PlayIntroAnimation();
}

void CowsUFOLevelController::OnDestroy() {
    // The idle loops repeat without end, so they have to be stopped by hand. The clouds' tweens
    // have neither a stored handle nor a link to this object and are killed through their target.
    ufoIdleTween.Kill();
    beamPulseTween.Kill();
    if (ufoRoot) engine::tweens::Kill(ufoRoot.get());
    if (beamRenderer) engine::tweens::Kill(beamRenderer.get());
    for (const auto& cloud : clouds)
        if (cloud) engine::tweens::Kill(cloud.get());
}

void CowsUFOLevelController::SetProgress(float progress) {
    if (engine::Image* fill = progressFill.get())
        engine::tweens::FillAmount(fill, std::clamp(progress, 0.0f, 1.0f), kProgressSeconds).SetEase(Ease::InOutSine);
}

void CowsUFOLevelController::EnsureCowAbductionTarget() {
    // A target set in the scene data is kept. With neither a target nor a saucer the reference
    // stays null, and Abduct then lifts towards a world point instead.
    if (cowAbductionTarget || !ufoRoot) return;
    engine::GameObject* target = engine::GameObject::Create("Cow Abduction Target");
    // As a child of the saucer the point travels with it, so a figure parented to it ends inside
    // the saucer wherever that hovers.
    target->transform()->SetParent(ufoRoot.get(), false);
    target->transform()->SetLocalPosition(Vector3(0.0f, kTargetDrop, 0.0f));
    cowAbductionTarget = target->transform();
}

void CowsUFOLevelController::CacheIntroState() {
    if (ufoRoot) {
        ufoInitialLocalPosition = ufoRoot->localPosition();
        ufoInitialLocalScale = ufoRoot->localScale();
    }
    if (beamRenderer) {
        engine::Transform* beam = beamRenderer->transform();
        // The full height is read before the beam is flattened to zero; RevealBeamAndEnableInput
        // grows it back to this value.
        beamInitialLocalScale = beam->localScale();
        SetBeamAlpha(0.0f);
        beam->SetLocalScale(Vector3(beamInitialLocalScale.x, 0.0f, beamInitialLocalScale.z));
    }
}

void CowsUFOLevelController::StartCloudIdleAnimation() {
    for (size_t i = 0; i < clouds.size(); ++i) {
        engine::Transform* cloud = clouds[i].get();
        if (!cloud) continue;
        // Neighbours drift in opposite directions and at their own pace: cloud 0 goes right in 1.8
        // s, cloud 1 left in 2.0 s, cloud 2 right in 2.2 s. An empty entry is skipped but still
        // uses up its index.
        const float drift = i % 2 == 0 ? kCloudDrift : -kCloudDrift;
        engine::tweens::LocalMoveX(cloud, cloud->localPosition().x + drift, 1.8f + 0.2f * static_cast<float>(i))
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void CowsUFOLevelController::PlayIntroAnimation() {
    isAnimating = true;
    isIntroComplete = false;
    engine::Transform* ufo = ufoRoot.get();
    // Without a saucer there is nothing to fly in, but the beam step must still run because it
    // leads to input being opened.
    if (!ufo) {
        RevealBeamAndEnableInput();
        return;
    }
    // The offset is added to the resting position: a saucer resting at (0, 2) enters from (4.25,
    // 6.85) with the default offset, at 0.12 of its size.
    ufo->SetLocalPosition(ufoInitialLocalPosition + introLocalOffset);
    ufo->SetLocalScale(ufoInitialLocalScale * introStartScale);
    ufo->SetLocalEulerAngles(Vector3(0.0f, 0.0f, kIntroTurnDegrees));
    // The three tweens are joined and share one duration, so the callback runs once, after
    // introDuration.
    engine::tweens::Sequence()
        .Append(engine::tweens::LocalMove(ufo, ufoInitialLocalPosition, introDuration).SetEase(Ease::OutBack))
        .Join(engine::tweens::Scale(ufo, ufoInitialLocalScale, introDuration).SetEase(Ease::OutQuad))
        // The angle reads back as 332: the whole difference to 360 is the 28 degrees back upright.
        .Join(engine::tweens::LocalRotate(ufo, Vector3(0.0f, 0.0f, 360.0f), introDuration,
                                          engine::RotateMode::FullDifference)
                  .SetEase(Ease::OutCubic))
        .AppendCallback([this, ufo] {
            // Replaces the tweened full turn with the plain upright rotation, so later punches
            // start from no tilt.
            ufo->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
            RevealBeamAndEnableInput();
        })
        .SetLink(gameObject());
}

// Second stage of the intro. It ends in EnableInputAfterIntro with or without a beam; with the
// default durations taps open 1.15 + 0.45 = 1.6 s after the intro begins.
void CowsUFOLevelController::RevealBeamAndEnableInput() {
    engine::SpriteRenderer* beam = beamRenderer.get();
    if (!beam) {
        EnableInputAfterIntro();
        return;
    }
    engine::Transform* t = beam->transform();
    t->SetLocalScale(Vector3(beamInitialLocalScale.x, 0.0f, beamInitialLocalScale.z));
    SetBeamAlpha(0.0f);
    engine::tweens::Sequence()
        .Append(engine::tweens::ScaleY(t, beamInitialLocalScale.y, beamDrawDuration).SetEase(Ease::OutSine))
        .Join(engine::tweens::Fade(beam, kBeamAlpha, beamDrawDuration))
        .AppendCallback([this] { EnableInputAfterIntro(); })
        .SetLink(gameObject());
}

void CowsUFOLevelController::EnableInputAfterIntro() {
    // Both flags are needed by Update: isIntroComplete stays set from here on, while isAnimating
    // is raised again for each abduction.
    isAnimating = false;
    isIntroComplete = true;
    StartUfoIdleAnimation();
    StartBeamPulseAnimation();
}

void CowsUFOLevelController::StartUfoIdleAnimation() {
    engine::Transform* ufo = ufoRoot.get();
    if (!ufo) return;
    // Bobs up from the saucer's present height, not from its cached resting place: after a lift it
    // idles above the cow just taken. One full bob, up and back, lasts 2.2 s.
    ufoIdleTween = engine::tweens::LocalMoveY(ufo, ufo->localPosition().y + kIdleBob, kIdleBobSeconds)
                       .SetEase(Ease::InOutSine)
                       .SetLoops(-1, engine::LoopType::Yoyo);
}

void CowsUFOLevelController::StopUfoIdleAnimation() {
    // Has to happen before the saucer travels, or the endless local Y tween and the travel tween
    // would both write its height.
    ufoIdleTween.Kill();
    ufoIdleTween = engine::TweenHandle();
}

void CowsUFOLevelController::StartBeamPulseAnimation() {
    engine::SpriteRenderer* beam = beamRenderer.get();
    if (!beam) return;
    // Unlike the saucer's bob, this pulse is not stopped for an abduction; it runs until
    // OnDestroy.
    beamPulseTween = engine::tweens::Fade(beam, kBeamPulseAlpha, kBeamPulseSeconds)
                         .SetEase(Ease::InOutSine)
                         .SetLoops(-1, engine::LoopType::Yoyo);
}

void CowsUFOLevelController::Update() {
    // A press during the intro or a lift is dropped, not queued, since only a press seen in the
    // current frame is looked at.
    if (!isIntroComplete || isComplete || isAnimating) return;
    if (Common::InputHeld()) return;
    if (!engine::Input::PrimaryPointer().down || EventsManager::IsPointerOverUI()) return;
    if (CowEntry* cow = FindCow(MouseToWorld())) Abduct(*cow);
}

Vector3 CowsUFOLevelController::MouseToWorld() const { return Common::PointerAtDepthOf(InputCamera(), transform()); }

CowsUFOLevelController::CowEntry* CowsUFOLevelController::FindCow(Vector3 world) {
    return Common::LastEntryUnder(cows, world);
}

void CowsUFOLevelController::Abduct(CowEntry& cow) {
    // Raised first so that no second cow can claim the shared figure while this one is under way.
    isAnimating = true;
    StopUfoIdleAnimation();
    // The cow stays visible until the saucer arrives, so its area is closed now rather than when
    // it is hidden.
    if (cow.hitArea) cow.hitArea->SetEnabled(false);
    if (engine::Transform* root = cow.root.get()) {
        engine::tweens::Kill(root);
        engine::tweens::PunchScale(root, Vector3(0.12f), 0.18f, 5, 0.7f);
    }
    if (engine::SpriteRenderer* shadow = cow.shadow.get()) engine::tweens::Fade(shadow, 0.0f, 0.22f);
    engine::Transform* figure = flyingCow.get();
    // With no figure to lift, the cow is counted at once, without travel or sound.
    if (!figure) {
        FinishAbduction(cow);
        return;
    }
    // The one figure takes on the tapped cow's look, including the side it faces.
    if (flyingCowRenderer && cow.renderer) {
        flyingCowRenderer->sprite = cow.renderer->sprite;
        flyingCowRenderer->flipX = cow.renderer->flipX;
        flyingCowRenderer->SetAlpha(1.0f);
    }
    // Entries live in `cows`, which the level never resizes: the index stays valid.
    const size_t index = static_cast<size_t>(&cow - cows.data());
    // Travel, swap and lift follow one another: 0.45 + 0.65 = 1.1 s per cow with the default
    // durations. Without a saucer the travel is left out.
    engine::SequenceHandle seq = engine::tweens::Sequence();
    if (engine::Transform* ufo = ufoRoot.get()) {
        seq.Append(engine::tweens::Move(ufo, GetUfoHoverPosition(cow), ufoTravelDuration).SetEase(Ease::InOutSine))
            .Join(engine::tweens::PunchRotation(ufo, Vector3(0.0f, 0.0f, 8.0f), ufoTravelDuration, 2, 0.35f));
    }
    // The swap sits between travel and lift, so the cow stays on the ground until the saucer is
    // above it.
    seq.AppendCallback([this, index] { PrepareFlyingCowForAbduction(cows[index]); });
    // With a target the figure has become its child by then, so local zero is the target itself.
    // Otherwise the lift aims at a point in world space.
    if (cowAbductionTarget)
        seq.Append(engine::tweens::LocalMove(figure, Vector3(0.0f), abductDuration).SetEase(Ease::InQuad));
    else
        seq.Append(engine::tweens::Move(figure, GetAbductionTarget(), abductDuration).SetEase(Ease::InQuad));
    seq.Join(engine::tweens::Scale(figure, 0.0f, abductDuration).SetEase(Ease::InBack));
    seq.OnComplete([this, index] { FinishAbduction(cows[index]); });
    // The callbacks capture this object, so the sequence is tied to its lifetime.
    seq.SetLink(gameObject());
}

// Only x and y follow the cow; the saucer keeps its own depth. A cow at (-2, -1.5) gives a hover
// point of (-2, 1.15) with the default offset.
Vector3 CowsUFOLevelController::GetUfoHoverPosition(const CowEntry& cow) const {
    const Vector3 at = cow.root ? cow.root->position() : Vector3(0.0f);
    const float z = ufoRoot ? ufoRoot->position().z : at.z;
    return Vector3(at.x + ufoCowHoverOffset.x, at.y + ufoCowHoverOffset.y, z);
}

Vector3 CowsUFOLevelController::GetAbductionTarget() const {
    if (ufoRoot) return ufoRoot->position() + Vector3(0.0f, kTargetDrop, 0.0f);
    return (flyingCow ? flyingCow->position() : Vector3(0.0f)) + Vector3(0.0f, kNoSaucerLift, 0.0f);
}

void CowsUFOLevelController::PrepareFlyingCowForAbduction(CowEntry& cow) {
    engine::Transform* figure = flyingCow.get();
    engine::Transform* root = cow.root.get();
    if (!figure || !root) return;
    PlayOneShot(abductClip, 0.5f);
    engine::tweens::Kill(figure);
    // Back under its own parent before the cow's local scale is applied, so the saucer's scale
    // does not enter into it.
    figure->SetParent(flyingCowDefaultParent.get(), true);
    figure->gameObject()->SetActive(true);
    figure->SetPosition(root->position());
    // Needed for each cow, because the previous lift shrank the figure to zero.
    figure->SetLocalScale(root->localScale());
    root->gameObject()->SetActive(false);
    if (engine::Transform* target = cowAbductionTarget.get()) {
        // Keeps the world position, so the figure does not jump and the lift starts where the cow
        // stood.
        figure->SetParent(target, true);
        figure->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

void CowsUFOLevelController::FinishAbduction(CowEntry& cow) {
    // Already hidden when the swap ran; this covers the path without a flying figure.
    if (cow.root) cow.root->gameObject()->SetActive(false);
    if (engine::Transform* figure = flyingCow.get()) {
        figure->SetParent(flyingCowDefaultParent.get(), true);
        figure->gameObject()->SetActive(false);
    }
    ++abductedCount;
    // Each entry is an equal share: the second of five cows moves the bar to 2 / 5 = 0.4.
    SetProgress(cows.empty() ? 1.0f : static_cast<float>(abductedCount) / static_cast<float>(cows.size()));
    // On the last cow this returns with isAnimating still set and no new bob, so the saucer stays
    // still for the closing punch.
    if (abductedCount >= static_cast<int>(cows.size())) {
        CompleteLevel();
        return;
    }
    StartUfoIdleAnimation();
    isAnimating = false;
}

void CowsUFOLevelController::CompleteLevel() {
    isComplete = true;
    // Closes input through the shared flag as well, for the completeDelay seconds before the
    // completion is raised.
    GameBase::isInputDisabled = true;
    if (progressBackground) progressBackground->SetActive(false);
    PlayOneShot(completeClip, 0.9f);
    if (engine::Transform* ufo = ufoRoot.get()) engine::tweens::PunchScale(ufo, Vector3(0.12f), 0.45f, 7, 0.6f);
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, completeDelay);
}

void CowsUFOLevelController::PlayOneShot(const engine::AssetRef<engine::AudioClip>& clip, float volume) {
    Common::PlayOnOwnSource(audioSource.get(), clip.shared(), volume);
}

void CowsUFOLevelController::SetBeamAlpha(float alpha) {
    if (beamRenderer) beamRenderer->SetAlpha(alpha);
}

// Lists what the scene data may set. The run-time state is left out and starts from the defaults
// in the header.
void CowsUFOLevelController::Describe(engine::Schema<CowsUFOLevelController>& s) {
    using C = CowsUFOLevelController;
    s.Base<engine::Behaviour>();
    s.Field("cows", &C::cows);
    s.Field("flyingCow", &C::flyingCow);
    s.Field("flyingCowRenderer", &C::flyingCowRenderer);
    s.Field("cowAbductionTarget", &C::cowAbductionTarget);
    s.Field("ufoRoot", &C::ufoRoot);
    s.Field("beamRenderer", &C::beamRenderer);
    s.Field("clouds", &C::clouds);
    s.Field("progressBackground", &C::progressBackground);
    s.Field("progressFill", &C::progressFill);
    s.Field("introDuration", &C::introDuration);
    s.Field("beamDrawDuration", &C::beamDrawDuration);
    s.Field("ufoTravelDuration", &C::ufoTravelDuration);
    s.Field("abductDuration", &C::abductDuration);
    s.Field("completeDelay", &C::completeDelay);
    s.Field("introLocalOffset", &C::introLocalOffset);
    s.Field("introStartScale", &C::introStartScale);
    s.Field("ufoCowHoverOffset", &C::ufoCowHoverOffset);
    s.Field("abductClip", &C::abductClip);
    s.Field("completeClip", &C::completeClip);
}

}  // namespace Velmora::Trickset::CowsUFO
