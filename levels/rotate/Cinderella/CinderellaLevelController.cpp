/*
 * Runs a clock puzzle in which a press picks one hand, holding turns it clockwise after the
 * pointer, and both hands are drawn from one running total, totalHourAngle. Start seeds that total
 * from the hour hand's pose, so it has to run before any turning. Update then passes a press to
 * Grab and a hold to Turn, and Turn calls Transform once the total reaches eight hours. Transform
 * sets isComplete, which ends the ticking upkeep and the turning, then starts the picture change
 * and schedules the level's completion.
 */
#include "levels/rotate/Cinderella/CinderellaLevelController.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteLookCopy.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/state/SettingsState.h"
#include "levels/common/OwnLoop.h"
#include "levels/drag/templates/controller/ControllerKit.h"

namespace Velmora::Trickset::Cinderella {

namespace {
// An hour is 30 degrees for the hour hand and a full 360 for the minute hand: 360 / 30 = 12.
constexpr float kHoursToMinutes = 12.0f;  // the minute hand turns this many times faster
constexpr float kPunchSeconds = 0.45f;
constexpr int kPunchVibrato = 8;
constexpr float kPunchElasticity = 0.7f;
}  // namespace

// fmod keeps the sign of its input, so a negative remainder is lifted by one turn: -90 becomes
// 270, while 450 becomes 90.
float CinderellaLevelController::NormalizeClockwiseAngle(float angle) {
    float a = std::fmod(angle, 360.0f);
    if (a < 0.0f) a += 360.0f;
    return a;
}

// Positive z turns counter-clockwise, so clockwise travel is written negated. A total of 97.5 puts
// the hour hand at -97.5 and the minute hand at -(1170 mod 360) = -90, a quarter past three. Only
// the written angles are wrapped; the total keeps its full travel.
void CinderellaLevelController::ApplyClockNeedleAngles() {
    if (hourNeedlePivot)
        hourNeedlePivot->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, -std::fmod(totalHourAngle, 360.0f)));
    if (minuteNeedlePivot)
        minuteNeedlePivot->SetLocalEulerAngles(
            engine::Vector3(0.0f, 0.0f, -std::fmod(totalHourAngle * kHoursToMinutes, 360.0f)));
}

void CinderellaLevelController::Start() {
    cam = Controller::ChooseCamera(Controller::CameraChoice::MainOnly);
    if (!hourNeedlePivot || !minuteNeedlePivot)
        engine::LogError("{}: CinderellaLevelController needs hourNeedlePivot and minuteNeedlePivot; the clock stays "
                         "still",
                         gameObject()->name);
    // The sign flips back to clockwise travel here: a local z of -30 or of 330 both give 30, one
    // o'clock. The minute hand's own pose is not read; the next call sets it from this total.
    if (hourNeedlePivot) totalHourAngle = NormalizeClockwiseAngle(-hourNeedlePivot->localEulerAngles().z);
    ApplyClockNeedleAngles();
    // Captured before Update first hands it to HoldOwnLoop, so the source's own volume is passed
    // on instead of the field's default.
    if (tickingSource) tickVolume_ = tickingSource->volume;
}

engine::Vector3 CinderellaLevelController::PointerWorld() const {
    return Controller::PointerWorld(cam.get(), Controller::PointerPlane::ZeroPlane, transform());
}

void CinderellaLevelController::Update() {
    // The ticking follows the sound switch every frame, popups or not, until the transformation.
    if (!isComplete) Common::HoldOwnLoop(tickingSource.get(), tickVolume_, 1.0f);
    if (!hourNeedlePivot || !minuteNeedlePivot) return;
    // Past this point the pointer is not read, so a hand keeps its angle while the level is gated
    // or the pointer is over the interface.
    if (Controller::Gated(isComplete) || Controller::OverInterface()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) Grab(PointerWorld());
    else if (pointer.held && draggedNeedle) Turn(PointerWorld());
    else if (pointer.up) draggedNeedle = {};
}

// The collider sits on a child of the pivot, so the parent of whatever was hit is the transform to
// turn. A hit without a parent grabs nothing.
void CinderellaLevelController::Grab(engine::Vector3 world) {
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint(engine::Vector2(world), needleLayer);
    engine::Transform* pivot = hit ? hit->transform()->parent() : nullptr;
    if (!pivot) return;
    draggedNeedle = engine::Ref<engine::Transform>(pivot);
    needleWorldCenter = pivot->position();
    const bool minute = pivot == minuteNeedlePivot.get();
    // Starts from the hand's own angle, not the pointer's, so the first Turn closes the gap
    // between them if the pointer is ahead clockwise. For the minute hand a total of 97.5 gives
    // 1170, wrapped to 90.
    lastAcceptedNeedleAngle = NormalizeClockwiseAngle(minute ? totalHourAngle * kHoursToMinutes : totalHourAngle);
}

void CinderellaLevelController::Turn(engine::Vector3 world) {
    // With x first and y second, atan2 measures from twelve o'clock and grows clockwise: a pointer
    // straight to the right gives atan2(1, 0) = 90, three o'clock.
    const float pointerAngle = NormalizeClockwiseAngle(
        std::atan2(world.x - needleWorldCenter.x, world.y - needleWorldCenter.y) * engine::math::Rad2Deg);
    // Takes the shorter way round across twelve. From 350 to 10 the wrapped difference is 20, a
    // step forward; from 10 to 350 it is 340, which becomes -20 and is refused below.
    float delta = NormalizeClockwiseAngle(pointerAngle - lastAcceptedNeedleAngle);
    if (delta > 180.0f) delta -= 360.0f;
    // The last accepted angle stays put on a refusal, so swinging back and forward again does not
    // count the same travel twice.
    if (delta <= 0.0f) return;  // hands never turn back
    lastAcceptedNeedleAngle = NormalizeClockwiseAngle(lastAcceptedNeedleAngle + delta);
    // A full lap of the minute hand adds 360 / 12 = 30 degrees, one hour, to the shared total.
    totalHourAngle += draggedNeedle.get() == minuteNeedlePivot.get() ? delta / kHoursToMinutes : delta;
    ApplyClockNeedleAngles();
    // Thirty degrees make an hour, so the win comes at 240. The total is not wrapped, which lets
    // laps of the minute hand add up to it.
    if (!isComplete && totalHourAngle / 30.0f >= 8.0f) Transform();
}

void CinderellaLevelController::Transform() {
    draggedNeedle = {};
    isComplete = true;
    // isComplete is already set, so Update has given up holding the loop and does not touch it
    // after this stop.
    if (tickingSource) tickingSource->Stop();
    if (transformClip && Velmora::Core::SettingsState::SoundState())
        engine::AudioSource::PlayClipAtPoint(transformClip.shared(), engine::Vector3(0.0f));
    // This may return without doing anything when a picture is missing; the completion below is
    // scheduled either way.
    RunTransition();
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, completeDelay);
}

// Lays a copy with the happy picture over the girl as a sibling and fades the two in opposite
// directions. At the end the original takes over the happy picture and the copy is destroyed, so
// her own object stays in the scene throughout.
void CinderellaLevelController::RunTransition() {
    if (!cinderellaRenderer || !happySprite) return;
    engine::SpriteRenderer* girl = cinderellaRenderer.get();
    engine::Transform* body = girl->transform();
    // Older tweens go before the scale is read, because that value sizes the punch and is also
    // what she is set back to at the end.
    engine::tweens::Kill(body);
    engine::tweens::Kill(girl);
    const engine::Vector3 scale = body->localScale();
    engine::GameObject* overlay = engine::GameObject::Create("Happy Cinderella Transition", body->parent());
    overlay->transform()->SetLocalPosition(body->localPosition());
    overlay->transform()->SetLocalRotation(body->localRotation());
    overlay->transform()->SetLocalScale(scale);
    engine::SpriteRenderer* happy = engine::AddSpriteLookCopy(*overlay, *girl, happySprite.shared(), 1, 0.0f);
    // The completion callback runs after this method has returned, so it captures references it
    // can test and its own handle on the picture.
    const engine::Ref<engine::SpriteRenderer> girlRef(girl);
    const engine::Ref<engine::GameObject> overlayRef(overlay);
    const auto happyPicture = happySprite.shared();
    auto sequence = engine::tweens::Sequence();
    // The fades are joined to the punch and start with it. At the default settings the sequence
    // lasts 0.55 s, the length of the fades, as the punch takes only 0.45 s.
    sequence.Append(engine::tweens::PunchScale(body, scale * transformationScalePunch, kPunchSeconds, kPunchVibrato,
                                               kPunchElasticity))
        .Join(engine::tweens::Fade(girl, 0.0f, transformationCrossFadeDuration).SetEase(engine::Ease::InOutSine));
    if (happy)
        sequence.Join(engine::tweens::Fade(happy, 1.0f, transformationCrossFadeDuration).SetEase(engine::Ease::InOutSine));
    sequence
        .OnComplete([girlRef, overlayRef, happyPicture, scale] {
            if (girlRef) {
                // The original shows the happy picture at full alpha before the copy goes, so she
                // does not vanish in between.
                girlRef->SetSprite(happyPicture);
                girlRef->SetAlpha(1.0f);
                girlRef->transform()->SetLocalScale(scale);
            }
            if (overlayRef) engine::Destroy(overlayRef.get());
        })
        .SetTarget(girl)
        .SetLink(girl->gameObject());
}

// These are the two targets RunTransition animates: the renderer carries the fade and the
// sequence, the transform the punch.
void CinderellaLevelController::OnDestroy() {
    if (cinderellaRenderer) {
        engine::tweens::Kill(cinderellaRenderer.get());
        engine::tweens::Kill(cinderellaRenderer->transform());
    }
}

void CinderellaLevelController::Describe(engine::Schema<CinderellaLevelController>& s) {
    s.Base<engine::Behaviour>();
    s.Field("hourNeedlePivot", &CinderellaLevelController::hourNeedlePivot);
    s.Field("minuteNeedlePivot", &CinderellaLevelController::minuteNeedlePivot);
    s.Field("needleLayer", &CinderellaLevelController::needleLayer);
    s.Field("cinderellaRenderer", &CinderellaLevelController::cinderellaRenderer);
    s.Field("happySprite", &CinderellaLevelController::happySprite);
    s.Field("sadSprite", &CinderellaLevelController::sadSprite);
    s.Field("tickingSource", &CinderellaLevelController::tickingSource);
    s.Field("transformClip", &CinderellaLevelController::transformClip);
    s.Field("completeDelay", &CinderellaLevelController::completeDelay);
    s.Field("transformationCrossFadeDuration", &CinderellaLevelController::transformationCrossFadeDuration);
    s.Field("transformationScalePunch", &CinderellaLevelController::transformationScalePunch);
    s.Field("cam", &CinderellaLevelController::cam);
    s.Field("draggedNeedle", &CinderellaLevelController::draggedNeedle);
    s.Field("needleWorldCenter", &CinderellaLevelController::needleWorldCenter);
    s.Field("lastAcceptedNeedleAngle", &CinderellaLevelController::lastAcceptedNeedleAngle);
    // Start overwrites a value loaded here whenever the hour hand is set.
    s.Field("totalHourAngle", &CinderellaLevelController::totalHourAngle);
    s.Field("isComplete", &CinderellaLevelController::isComplete);
}

}  // namespace Velmora::Trickset::Cinderella
