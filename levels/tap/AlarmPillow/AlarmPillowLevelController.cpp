/*
 * Runs the level one hop at a time: Update turns a tap into a pillow, PlacePillow builds the hop,
 * and its completion calls Landed, which counts the pillow, starts the next volume fade, then
 * reopens tapping or finishes the level. isAnimating and isComplete gate the taps, while
 * placedCount sets the stack slot, the draw order and the fade level. The loudness lives in
 * alarmVolume_: the fade tween writes it and Update hands it to the audio source until the level
 * is complete.
 */
#include "levels/tap/AlarmPillow/AlarmPillowLevelController.h"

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
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/EntryPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/OwnLoop.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::AlarmPillow {

namespace {
using engine::Ease;
using engine::Vector3;

constexpr float kRattleDegrees = 6.0f;
constexpr float kRattleSeconds = 0.08f;   // each way
constexpr float kClipVolume = 0.75f;
constexpr float kStopVolume = 0.9f;
constexpr float kHopRise = 0.65f;         // world units above the target
constexpr float kSquash = 1.06f;          // times the pillow's scale
constexpr Vector3 kNoTargetStep{3.0f, 0.55f, 0.0f};  // world units: right, and up per placed pillow
constexpr Vector3 kClockPunch{0.0f, 0.12f, 0.0f};
constexpr float kClockPunchSeconds = 0.25f;
constexpr int kClockPunchVibrato = 5;
constexpr float kPunchElasticity = 0.6f;
constexpr float kSleeperPunch = 0.08f;
constexpr float kSleeperPunchSeconds = 0.35f;
constexpr int kSleeperPunchVibrato = 6;
}  // namespace

void AlarmPillowLevelController::PillowEntry::Describe(engine::Schema<PillowEntry>& s) {
    s.Field("root", &PillowEntry::root);
    s.Field("renderer", &PillowEntry::renderer);
    s.Field("hitArea", &PillowEntry::hitArea);
}

engine::Camera* AlarmPillowLevelController::InputCamera() const { return cam ? cam.get() : engine::Camera::main(); }

void AlarmPillowLevelController::Start() {
    cam = Common::StepCamera(Common::CameraFallback::MainCamera);
    audioSource = GetComponent<engine::AudioSource>();
    if (audioSource) {
        audioSource->playOnAwake = false;
        // Read before HoldOwnLoop first drives the source, because the fade targets are shares of
        // this value. Without a source it keeps its default of 1.
        alarmStartVolume = audioSource->volume;
        audioSource->clip = alarmLoopClip.shared();
    }
    alarmVolume_ = alarmStartVolume;
    Common::HoldOwnLoop(audioSource.get(), alarmVolume_, 1.0f);
    if (awakeRenderer) awakeRenderer->gameObject()->SetActive(true);
    if (sleepingRenderer) sleepingRenderer->gameObject()->SetActive(false);
    StartClockAnimation();
}

void AlarmPillowLevelController::StartClockAnimation() {
    if (!clockRoot) return;
    // A swing there and back takes 0.16 s. Loops of -1 never end by themselves, so CompleteLevel
    // and OnDestroy kill the rattle.
    engine::tweens::LocalRotate(clockRoot.get(), Vector3(0.0f, 0.0f, kRattleDegrees), kRattleSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void AlarmPillowLevelController::Update() {
    // The loop follows the fade and the player's sound switch every frame until the stop.
    if (!isComplete) Common::HoldOwnLoop(audioSource.get(), alarmVolume_, 1.0f);
    // placedCount rises only on landing, so a second hop started while one is in the air would
    // take the same slot and sorting order.
    if (isComplete || isAnimating) return;
    if (Common::InputHeld()) return;
    if (!engine::Input::PrimaryPointer().down || EventsManager::IsPointerOverUI()) return;
    if (PillowEntry* pillow = FindPillow(MouseToWorld())) PlacePillow(*pillow);
}

Vector3 AlarmPillowLevelController::MouseToWorld() const { return Common::PointerAtDepthOf(InputCamera(), transform()); }

AlarmPillowLevelController::PillowEntry* AlarmPillowLevelController::FindPillow(Vector3 world) {
    return Common::LastEntryUnder(pillows, world);
}

Vector3 AlarmPillowLevelController::StackTarget(const engine::Transform& pillow) const {
    const size_t slot = static_cast<size_t>(placedCount);
    if (slot < stackTargets.size() && stackTargets[slot]) return stackTargets[slot]->position();
    // Used when the slot has no target: with two pillows already placed, the third goes 3 units
    // right of where it lies and 1.1 up.
    return pillow.position() + Vector3(kNoTargetStep.x, kNoTargetStep.y * static_cast<float>(placedCount), 0.0f);
}

// pillow.root must be set, as it is dereferenced to find the target. The target is fixed at the
// tap, from the count before this pillow is added.
void AlarmPillowLevelController::PlacePillow(PillowEntry& pillow) {
    isAnimating = true;
    PlayOneShot(pillowPickClip, kClipVolume);
    if (pillow.hitArea) pillow.hitArea->SetEnabled(false);
    engine::Transform* t = pillow.root.get();
    const Vector3 target = StackTarget(*t);
    if (pillow.renderer) pillow.renderer->sortingOrder = placedCount + 30;
    const float d = moveDuration;
    const Vector3 scale = t->localScale();
    engine::SequenceHandle hop = engine::tweens::Sequence();
    // With d = 0.55 the sideways move and the rise start together, but the rise ends at 0.275 s
    // and the pillow glides at the top until 0.55 s. The next Append starts after the longer of
    // the two, so the fall runs from 0.55 to 0.825 s.
    hop.Append(engine::tweens::MoveX(t, target.x, d).SetEase(Ease::InOutSine));
    hop.Join(engine::tweens::MoveY(t, target.y + kHopRise, d / 2.0f).SetEase(Ease::OutQuad));
    hop.Append(engine::tweens::MoveY(t, target.y, d / 2.0f).SetEase(Ease::InQuad));
    // Two yoyo loops of d / 2 swell the pillow by 6% and bring it back to its own scale. They
    // outlast the fall, so the drop sound and the landing come at 1.1 s, not at 0.825 s.
    hop.Join(engine::tweens::Scale(t, scale * kSquash, d / 2.0f).SetLoops(2, engine::LoopType::Yoyo));
    const engine::Ref<AlarmPillowLevelController> self(this);
    hop.AppendCallback([self] {
        if (!self) return;
        self->PlayOneShot(self->pillowDropClip, kClipVolume);
        if (self->clockRoot)
            engine::tweens::PunchPosition(self->clockRoot.get(), kClockPunch, kClockPunchSeconds, kClockPunchVibrato,
                                          kPunchElasticity);
    });
    hop.SetTarget(t).SetLink(gameObject());
    hop.OnComplete([self] {
        if (self) self->Landed();
    });
}

void AlarmPillowLevelController::Landed() {
    // Counted first, since both the fade and the test below must include this pillow.
    ++placedCount;
    FadeAlarmVolumeForStackProgress();
    if (placedCount >= static_cast<int>(pillows.size()))
        CompleteLevel();
    else
        isAnimating = false;
}

void AlarmPillowLevelController::FadeAlarmVolumeForStackProgress() {
    if (!audioSource || pillows.empty()) return;
    const float t = std::clamp(static_cast<float>(placedCount) / static_cast<float>(pillows.size()), 0.0f, 1.0f);
    // With a start volume of 0.8, a factor of 0.05 and 2 of 4 pillows placed, t is 0.5 and the
    // target is 0.8 + (0.04 - 0.8) * 0.5 = 0.42.
    const float target = alarmStartVolume + (alarmStartVolume * finalAlarmVolumeFactor - alarmStartVolume) * t;
    // Two live fades would both write alarmVolume_. The new one sets out from whatever value the
    // old one had reached.
    alarmVolumeTween.Kill();
    alarmVolumeTween = engine::tweens::To<float>([this] { return alarmVolume_; }, [this](float v) { alarmVolume_ = v; },
                                                 target, alarmVolumeFadeDuration)
                           .SetEase(Ease::OutQuad)
                           .SetTarget(this);
}

void AlarmPillowLevelController::CompleteLevel() {
    // Keeps Update from holding the loop again, which would undo the stop and the volume restored
    // below.
    isComplete = true;
    GameBase::isInputDisabled = true;
    if (engine::AudioSource* source = audioSource.get()) {
        // Landed has just started a fade for the last pillow; left running, it would pull
        // alarmVolume_ away from the restored value.
        alarmVolumeTween.Kill();
        source->Stop();
        source->volume = alarmStartVolume;
        alarmVolume_ = alarmStartVolume;
        PlayOneShot(alarmStopClip, kStopVolume);
    }
    if (clockRoot) engine::tweens::Kill(clockRoot.get());
    if (awakeRenderer) awakeRenderer->gameObject()->SetActive(false);
    if (engine::SpriteRenderer* sleeper = sleepingRenderer.get()) {
        sleeper->gameObject()->SetActive(true);
        engine::tweens::PunchScale(sleeper->transform(), Vector3(kSleeperPunch), kSleeperPunchSeconds,
                                   kSleeperPunchVibrato, kPunchElasticity);
    }
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, completeDelay);
}

void AlarmPillowLevelController::OnDestroy() {
    if (clockRoot) engine::tweens::Kill(clockRoot.get());
    // The fade's lambdas hold a raw this, so the tween must not outlive the controller.
    alarmVolumeTween.Kill();
}

void AlarmPillowLevelController::PlayOneShot(const engine::AssetRef<engine::AudioClip>& clip, float volume) {
    Common::PlayOnOwnSource(audioSource.get(), clip.shared(), volume);
}

void AlarmPillowLevelController::Describe(engine::Schema<AlarmPillowLevelController>& s) {
    using C = AlarmPillowLevelController;
    s.Base<engine::Behaviour>();
    s.Field("pillows", &C::pillows);
    s.Field("stackTargets", &C::stackTargets);
    s.Field("awakeRenderer", &C::awakeRenderer);
    s.Field("sleepingRenderer", &C::sleepingRenderer);
    s.Field("clockRoot", &C::clockRoot);
    s.Field("moveDuration", &C::moveDuration);
    s.Field("completeDelay", &C::completeDelay);
    s.Field("alarmLoopClip", &C::alarmLoopClip);
    s.Field("pillowPickClip", &C::pillowPickClip);
    s.Field("pillowDropClip", &C::pillowDropClip);
    s.Field("alarmStopClip", &C::alarmStopClip);
    s.Field("alarmVolumeFadeDuration", &C::alarmVolumeFadeDuration);
    s.Field("finalAlarmVolumeFactor", &C::finalAlarmVolumeFactor);
}

}  // namespace Velmora::Trickset::AlarmPillow
