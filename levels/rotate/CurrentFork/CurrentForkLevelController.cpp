/*
 * Lets the player swing an arm about its pivot between two limits and, when its tip meets the
 * socket, plays a scripted shock and completes the level. Update hands a press to BeginDrag and a
 * hold to Drag, which sets the arm's angle and calls Shock on contact. Shock shuts off input, then
 * one sequence runs the snap, the shock visuals, the arm's return and the completion. The visuals
 * run as tweens of their own beside that sequence, so StopShockVisuals and KillOwnTweens end them
 * target by target.
 */
#include "levels/rotate/CurrentFork/CurrentForkLevelController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/drag/templates/controller/ControllerKit.h"

namespace Velmora::Trickset::CurrentFork {

namespace {
// Clip volumes (0..1).
constexpr float kGrabVolume = 0.45f;
// Repeats through a drag, at about half the volume of the grab.
constexpr float kCreakVolume = 0.22f;
constexpr float kSocketVolume = 0.75f;
constexpr float kShockVolume = 0.95f;
constexpr float kCompleteVolume = 0.75f;
// The flicker: alphas, one leg's length (s) and how many legs.
constexpr float kCurrentAlpha = 0.85f;
constexpr float kCurrentLowAlpha = 0.35f;
constexpr float kSparkLowAlpha = 0.2f;
constexpr float kFlickerLeg = 0.08f;
// Eight legs of 0.08 s last 0.64 s; an even number of yoyo legs ends on the alpha it started from.
constexpr int kFlickerLegs = 8;
}  // namespace

// A null renderer is skipped, so a picture may be left unset. The whole game object is switched,
// children included, and the alpha is written even when hiding.
void CurrentForkLevelController::SetRendererActive(engine::SpriteRenderer* renderer, bool active, float alpha) {
    if (!renderer) return;
    renderer->gameObject()->SetActive(active);
    renderer->SetAlpha(alpha);
}

// Expects a reading in 0..360 and returns it signed, so it can be compared with limits on both
// sides of zero: 350 becomes -10, 90 stays 90.
float CurrentForkLevelController::NormalizeAngle(float angle) { return angle > 180.0f ? angle - 360.0f : angle; }

// Measured counter-clockwise from +x, the direction in which local z grows: a pointer straight
// above the pivot gives 90.
float CurrentForkLevelController::PointerAngle(engine::Vector3 world) const {
    if (!armPivot) return 0.0f;
    const engine::Vector3 d = world - armPivot->position();
    return std::atan2(d.y, d.x) * engine::math::Rad2Deg;
}

engine::Vector3 CurrentForkLevelController::MouseToWorld() const {
    return Controller::PointerWorld(gameplayCamera.get(), Controller::PointerPlane::ControllerPlane, transform());
}

float CurrentForkLevelController::ArmAngle() const {
    return armPivot ? NormalizeAngle(armPivot->localEulerAngles().z) : 0.0f;
}

void CurrentForkLevelController::Start() {
    gameplayCamera = Controller::ChooseCamera(Controller::CameraChoice::GameplayElseMain);
    audioSource = GetComponent<engine::AudioSource>();
    if (audioSource) audioSource->playOnAwake = false;
    // Without these the arm cannot be grabbed or reach the socket: the level waits, untouched.
    if (!armPivot || !armHitArea || !forkTip || !socketTarget)
        engine::LogError("{}: CurrentForkLevelController needs armPivot, armHitArea, forkTip and socketTarget; the arm "
                         "stays still",
                         gameObject()->name);
    // Taken before any drag can move the arm; the end of the shock sequence turns it back to this
    // pose.
    if (armPivot) armInitialLocalRotation = armPivot->localRotation();
    // Sets the opening picture whatever the scene had switched on: only the calm bear of these
    // four is shown.
    SetRendererActive(calmBearRenderer.get(), true, 1.0f);
    SetRendererActive(electricBearRenderer.get(), false, 1.0f);
    SetRendererActive(currentRenderer.get(), false, 0.0f);
    SetRendererActive(sparkRenderer.get(), false, 0.0f);
}

void CurrentForkLevelController::Update() {
    // The drag methods and the contact test use these four without checking them again, so this
    // guard has to stay ahead of them.
    if (!armPivot || !armHitArea || !forkTip || !socketTarget) return;
    if (Controller::Gated(isComplete) || Controller::OverInterface()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) BeginDrag(MouseToWorld());
    else if (pointer.held && isDragging) Drag(MouseToWorld());
    else if (pointer.up) isDragging = false;  // the arm stays where it was let go
}

void CurrentForkLevelController::BeginDrag(engine::Vector3 world) {
    if (!armHitArea->OverlapPoint(engine::Vector2(world))) return;
    isDragging = true;
    // Keeps the arm from jumping to the pointer at the grab. With the arm at 20 and the pointer at
    // 50 the offset is -30, so moving the pointer to 60 puts the arm at 30.
    dragAngleOffset = ArmAngle() - PointerAngle(world);
    // A tween still running on the arm would overwrite the angles the drag sets.
    engine::tweens::Kill(armPivot.get());
    PlayClip(dragClip, kGrabVolume);
}

// The angle is worked out afresh from the pointer on each call instead of adding steps, so no
// error builds up, and an arm held at a limit follows again as soon as the pointer comes back into
// range.
void CurrentForkLevelController::Drag(engine::Vector3 world) {
    // The offset may carry the sum past ±180; wrapped, so the clamp sees the arm's real angle.
    const float wanted = engine::math::DeltaAngle(0.0f, PointerAngle(world) + dragAngleOffset);
    // A pointer at 170 with an offset of 30 sums to 200, arrives here as -160 and is then held
    // between the limits.
    armPivot->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, std::clamp(wanted, minArmAngle, maxArmAngle)));
    // Paces the creak by time held, not by distance moved: at most one play per dragClipInterval.
    if (engine::Time::time() - lastDragClipTime >= dragClipInterval) {
        lastDragClipTime = engine::Time::time();
        PlayClip(dragClip, kCreakVolume);
    }
    // Comes after the arm is turned, so contact is judged at the new angle.
    if (TipTouchesSocket()) Shock();
}

// Contact counts in two ways: the tip lies inside the collider, or within contactDistance of the
// centre of its bounds. The second lets a small collider be hit from slightly outside. Both work
// in two dimensions, so depth plays no part.
bool CurrentForkLevelController::TipTouchesSocket() const {
    const engine::Vector2 tip(forkTip->position());
    if (socketTarget->OverlapPoint(tip)) return true;
    return glm::distance(tip, engine::Vector2(socketTarget->bounds().center)) <= contactDistance;
}

void CurrentForkLevelController::Shock() {
    if (isComplete) return;
    isDragging = false;
    // Set before the sequence is built; together with the test above it lets the shock start only
    // once.
    isComplete = true;
    GameBase::isInputDisabled = true;
    engine::tweens::Kill(armPivot.get());
    // The callbacks run later, so they hold a reference they can test for the controller's end
    // instead of a bare pointer.
    const engine::Ref<CurrentForkLevelController> self(this);
    engine::Transform* arm = armPivot.get();
    // The steps run one after another, so the level completes snapDuration + shockDuration +
    // handResetDuration + completeDelay seconds after contact. The interface is switched off only
    // when the arm is back in its first pose.
    engine::tweens::Sequence()
        .Append(engine::tweens::LocalRotate(arm, engine::Vector3(0.0f, 0.0f, contactSnapAngle), snapDuration)
                    .SetEase(engine::Ease::OutQuad))
        .AppendCallback([self] {
            if (self) self->StartShockVisuals();
        })
        .AppendInterval(shockDuration)
        .AppendCallback([self] {
            if (self) self->StopShockVisuals();
        })
        .Append(engine::tweens::LocalRotateQuaternion(arm, armInitialLocalRotation, handResetDuration)
                    .SetEase(engine::Ease::OutQuad))
        .AppendCallback([self] {
            if (!self) return;
            self->PlayClip(self->completeClip, kCompleteVolume);
            EventsManager::onDisableUI();
        })
        .AppendInterval(completeDelay)
        .OnComplete([] { EventsManager::onLevelComplete(); })
        .SetTarget(this)
        .SetLink(gameObject());
}

void CurrentForkLevelController::StartShockVisuals() {
    PlayClip(socketClip, kSocketVolume);
    PlayClip(shockClip, kShockVolume);
    SetRendererActive(calmBearRenderer.get(), false, 1.0f);
    SetRendererActive(electricBearRenderer.get(), true, 1.0f);
    // The alpha written here is where the flicker below starts, so it has to be set before the
    // fade.
    SetRendererActive(currentRenderer.get(), true, kCurrentAlpha);
    SetRendererActive(sparkRenderer.get(), true, 1.0f);
    if (currentRenderer)
        engine::tweens::Fade(currentRenderer.get(), kCurrentLowAlpha, kFlickerLeg)
            .SetLoops(kFlickerLegs, engine::LoopType::Yoyo);
    if (sparkRenderer) {
        // The punch works on the transform and the fade on the renderer, two separate targets,
        // which is why stopping the spark takes two kills.
        engine::tweens::PunchScale(sparkRenderer->transform(), engine::Vector3(0.32f, 0.32f, 0.32f), 0.35f, 8, 0.7f);
        engine::tweens::Fade(sparkRenderer.get(), kSparkLowAlpha, kFlickerLeg)
            .SetLoops(kFlickerLegs, engine::LoopType::Yoyo);
    }
    // Lasts as long as the sequence's wait between starting and stopping the visuals.
    if (shockRoot)
        engine::tweens::ShakePosition(shockRoot.get(), shockDuration, engine::Vector3(0.16f, 0.09f, 0.0f), 28, 80.0f,
                                      false, true);
    // StopShockVisuals leaves this one alone; it runs out by itself after 0.28 s.
    if (socketRoot)
        engine::tweens::PunchPosition(socketRoot.get(), engine::Vector3(0.08f, 0.0f, 0.0f), 0.28f, 8, 0.75f);
}

void CurrentForkLevelController::StopShockVisuals() {
    SetRendererActive(electricBearRenderer.get(), false, 1.0f);
    SetRendererActive(calmBearRenderer.get(), true, 1.0f);
    // Killed before the alpha is set to 0, since a fade still running would write over it.
    if (currentRenderer) engine::tweens::Kill(currentRenderer.get());
    SetRendererActive(currentRenderer.get(), false, 0.0f);
    if (sparkRenderer) {
        engine::tweens::Kill(sparkRenderer.get());
        // Completed rather than dropped halfway, so the spark is left at its resting scale.
        engine::tweens::Kill(sparkRenderer->transform(), true);
    }
    SetRendererActive(sparkRenderer.get(), false, 0.0f);
    // Completed, so the bear ends exactly where it stood.
    if (shockRoot) engine::tweens::Kill(shockRoot.get(), true);
}

// Here the tweens are dropped where they are, without jumping to their end values. The shock
// sequence has the controller as its target, not one of these, and ends through its link to the
// game object.
void CurrentForkLevelController::KillOwnTweens() {
    if (armPivot) engine::tweens::Kill(armPivot.get());
    if (shockRoot) engine::tweens::Kill(shockRoot.get());
    if (socketRoot) engine::tweens::Kill(socketRoot.get());
    if (currentRenderer) engine::tweens::Kill(currentRenderer.get());
    if (sparkRenderer) {
        engine::tweens::Kill(sparkRenderer.get());
        engine::tweens::Kill(sparkRenderer->transform());
    }
}

void CurrentForkLevelController::OnDestroy() { KillOwnTweens(); }

void CurrentForkLevelController::PlayClip(const engine::AssetRef<engine::AudioClip>& clip, float volume) {
    Common::PlayOnOwnSource(audioSource.get(), clip.shared(), volume);
}

void CurrentForkLevelController::Describe(engine::Schema<CurrentForkLevelController>& s) {
    s.Base<engine::Behaviour>();
    s.Field("armPivot", &CurrentForkLevelController::armPivot);
    s.Field("armHitArea", &CurrentForkLevelController::armHitArea);
    s.Field("forkTip", &CurrentForkLevelController::forkTip);
    s.Field("socketTarget", &CurrentForkLevelController::socketTarget);
    s.Field("minArmAngle", &CurrentForkLevelController::minArmAngle);
    s.Field("maxArmAngle", &CurrentForkLevelController::maxArmAngle);
    s.Field("contactSnapAngle", &CurrentForkLevelController::contactSnapAngle);
    s.Field("contactDistance", &CurrentForkLevelController::contactDistance);
    s.Field("calmBearRenderer", &CurrentForkLevelController::calmBearRenderer);
    s.Field("electricBearRenderer", &CurrentForkLevelController::electricBearRenderer);
    s.Field("currentRenderer", &CurrentForkLevelController::currentRenderer);
    s.Field("sparkRenderer", &CurrentForkLevelController::sparkRenderer);
    s.Field("socketRoot", &CurrentForkLevelController::socketRoot);
    s.Field("shockRoot", &CurrentForkLevelController::shockRoot);
    s.Field("snapDuration", &CurrentForkLevelController::snapDuration);
    s.Field("shockDuration", &CurrentForkLevelController::shockDuration);
    s.Field("handResetDuration", &CurrentForkLevelController::handResetDuration);
    s.Field("completeDelay", &CurrentForkLevelController::completeDelay);
    s.Field("dragClip", &CurrentForkLevelController::dragClip);
    s.Field("socketClip", &CurrentForkLevelController::socketClip);
    s.Field("shockClip", &CurrentForkLevelController::shockClip);
    s.Field("completeClip", &CurrentForkLevelController::completeClip);
    s.Field("dragClipInterval", &CurrentForkLevelController::dragClipInterval);
    // From here on the entries are values the controller fills in while running. Start replaces
    // the camera and the audio source, and also the arm's first rotation when there is a pivot.
    s.Field("gameplayCamera", &CurrentForkLevelController::gameplayCamera);
    s.Field("audioSource", &CurrentForkLevelController::audioSource);
    s.Field("isDragging", &CurrentForkLevelController::isDragging);
    s.Field("isComplete", &CurrentForkLevelController::isComplete);
    s.Field("dragAngleOffset", &CurrentForkLevelController::dragAngleOffset);
    s.Field("lastDragClipTime", &CurrentForkLevelController::lastDragClipTime);
    s.Field("armInitialLocalRotation", &CurrentForkLevelController::armInitialLocalRotation);
}

}  // namespace Velmora::Trickset::CurrentFork
