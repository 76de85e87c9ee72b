#include "levels/rotate/CircleRotate/CircleSwipeRotator2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/SmoothDamp.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/StepCamera.h"
#include "levels/common/TouchFirstInput.h"
#include "levels/rotate/templates/rotate/RotatorAngles.h"
#include "levels/rotate/templates/rotate/RotatorSnap.h"
#include "levels/rotate/templates/rotate/RotatorSound.h"

namespace Velmora::Trickset::CircleRotate {

void CircleSwipeRotator2D::Describe(engine::Schema<CircleSwipeRotator2D>& s) {
    s.Base<engine::Behaviour>();
    s.Field("rotationMultiplier", &CircleSwipeRotator2D::rotationMultiplier);
    s.Field("smoothTime", &CircleSwipeRotator2D::smoothTime);
    s.Field("minRadiusForDrag", &CircleSwipeRotator2D::minRadiusForDrag);
    s.Field("targetRotation", &CircleSwipeRotator2D::targetRotation);
    s.Field("completeWindow", &CircleSwipeRotator2D::completeWindow);
    s.Field("completeRotateDuration", &CircleSwipeRotator2D::completeRotateDuration);
    s.Field("completeEase", &CircleSwipeRotator2D::completeEase);
    s.Field("disableColliderOnComplete", &CircleSwipeRotator2D::disableColliderOnComplete);
    s.Field("onCompleted", &CircleSwipeRotator2D::onCompleted);
    s.Field("rotationAudioSource", &CircleSwipeRotator2D::rotationAudioSource);
    s.Field("rotationSfxName", &CircleSwipeRotator2D::rotationSfxName);
    s.Field("isDragging", &CircleSwipeRotator2D::isDragging);
    s.Field("isCompleted", &CircleSwipeRotator2D::isCompleted);
    s.Field("isCompleting", &CircleSwipeRotator2D::isCompleting);
}

float CircleSwipeRotator2D::NormalizeAngle(float angle) { return Rotate::NormalizeAngle(angle); }

engine::Camera* CircleSwipeRotator2D::InputCamera() {
    return Common::StepCamera(Common::CameraFallback::MainCamera);
}

bool CircleSwipeRotator2D::TakesTurn() const {
    return !isCompleted && !isCompleting && touchCollider && touchCollider->enabled();
}

float CircleSwipeRotator2D::TurnToGo() const { return Rotate::DeltaAngle(desiredRotationZ, targetRotation); }

void CircleSwipeRotator2D::Awake() {
    touchCollider = engine::Ref<engine::Collider2D>(GetComponent<engine::Collider2D>());
    baseEulerAngles = transform()->eulerAngles();
    currentRotationZ = desiredRotationZ = NormalizeAngle(baseEulerAngles.z);
    // As the level editor would keep them.
    targetRotation = NormalizeAngle(targetRotation);
    completeWindow = std::max(0.0f, completeWindow);
    completeRotateDuration = std::max(0.0f, completeRotateDuration);
    minRadiusForDrag = std::max(0.0f, minRadiusForDrag);
    smoothTime = std::max(0.0001f, smoothTime);
}

void CircleSwipeRotator2D::Update() {
    if (isCompleted || isCompleting) return;
    HandleInput();
    if (isCompleted || isCompleting) return;
    const float dt = engine::Time::deltaTime();
    currentRotationZ = engine::math::SmoothDamp(currentRotationZ,
                                          currentRotationZ + Rotate::DeltaAngle(currentRotationZ, desiredRotationZ),
                                          rotationVelocity, smoothTime, dt);
    ApplyRotation(currentRotationZ);
    UpdateRotationSound();
    if (!isDragging && AngleToTarget(desiredRotationZ) <= completeWindow) StartCompleteAnimation();
}

void CircleSwipeRotator2D::OnDisable() {
    StopRotationSound();
    completeTween.Kill();
    completeTween = {};
}

void CircleSwipeRotator2D::HandleInput() {
    // The no-network notice holds every level's input; no other gate holds a rotator.
    if (GameBase::isInternetPanel) return;
    Common::ReadTouchFirst(activeFingerId, {
        .begin = [this](engine::Vector2 screen, int finger) { TryBeginDrag(screen, finger); },
        .update = [this](engine::Vector2 screen) { UpdateDrag(screen); },
        .end = [this] { EndDrag(); },
        .holding = [this] { return isDragging; },
    });
}

void CircleSwipeRotator2D::TryBeginDrag(engine::Vector2 screenPosition, int fingerId) {
    if (isDragging || isCompleted || isCompleting || !InputCamera() || !touchCollider || !touchCollider->enabled())
        return;
    const engine::Vector2 world = ScreenToWorld(screenPosition);
    if (!touchCollider->OverlapPoint(world)) return;
    const engine::Vector2 offset = world - engine::Vector2(transform()->position());
    if (glm::dot(offset, offset) < minRadiusForDrag * minRadiusForDrag) return;
    activeFingerId = fingerId;
    isDragging = true;
    previousDirection = Rotate::DirectionOf(offset);
}

void CircleSwipeRotator2D::UpdateDrag(engine::Vector2 screenPosition) {
    if (!InputCamera()) return;
    const engine::Vector2 offset = ScreenToWorld(screenPosition) - engine::Vector2(transform()->position());
    if (glm::dot(offset, offset) < minRadiusForDrag * minRadiusForDrag) return;
    const engine::Vector2 direction = Rotate::DirectionOf(offset);
    const float step = Rotate::SignedStepAngle(previousDirection, direction);
    previousDirection = direction;
    // Steps this small are dropped, so a finger creeping does not turn the part.
    if (std::abs(step) <= Rotate::kRotationDeltaThreshold) return;
    desiredRotationZ += step * rotationMultiplier;
    lastRotationInputTime = engine::Time::time();
    PlayRotationSound();
}

void CircleSwipeRotator2D::EndDrag() {
    isDragging = false;
    activeFingerId = -1;
    StopRotationSound();
    if (AngleToTarget(desiredRotationZ) <= completeWindow) StartCompleteAnimation();
}

engine::Vector2 CircleSwipeRotator2D::ScreenToWorld(engine::Vector2 screenPosition) const {
    return Rotate::ScreenToWorld(InputCamera(), screenPosition);
}

void CircleSwipeRotator2D::ApplyRotation(float zRotation) {
    baseEulerAngles.z = zRotation;
    transform()->SetEulerAngles(baseEulerAngles);
}

void CircleSwipeRotator2D::UpdateRotationSound() {
    if (!isRotationSoundPlaying) return;
    if (!isDragging || engine::Time::time() - lastRotationInputTime > SoundStopDelay) StopRotationSound();
}

void CircleSwipeRotator2D::PlayRotationSound() {
    if (Rotate::PlayLoopUnlessPlaying(rotationAudioSource, rotationSfxName)) isRotationSoundPlaying = true;
}

void CircleSwipeRotator2D::StopRotationSound() {
    Common::StopGameplaySfx(rotationAudioSource);
    isRotationSoundPlaying = false;
}

void CircleSwipeRotator2D::StartCompleteAnimation() {
    if (isCompleted || isCompleting) return;
    activeFingerId = -1;
    isDragging = false;
    isCompleting = true;
    rotationVelocity = 0.0f;
    desiredRotationZ = targetRotation;
    StopRotationSound();
    if (touchCollider && disableColliderOnComplete) touchCollider->SetEnabled(false);
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds2, "Stonesliding");
    completeTween.Kill();
    const engine::Ref<CircleSwipeRotator2D> self(this);
    completeTween = Rotate::StartSnap(
        transform(), currentRotationZ, targetRotation, completeRotateDuration, completeEase,
        [self](float angle) {
            if (self) self->currentRotationZ = self->desiredRotationZ = angle;
        },
        [self] {
            if (self) self->CompleteRotation();
        });
}

void CircleSwipeRotator2D::CompleteRotation() {
    isDragging = false;
    isCompleted = true;
    isCompleting = false;
    activeFingerId = -1;
    rotationVelocity = 0.0f;
    currentRotationZ = desiredRotationZ = NormalizeAngle(targetRotation);
    ApplyRotation(currentRotationZ);
    completeTween = {};
    StopRotationSound();
    onCompleted.Invoke();
}

float CircleSwipeRotator2D::AngleToTarget(float angle) const {
    return std::abs(Rotate::DeltaAngle(angle, targetRotation));
}

}  // namespace Velmora::Trickset::CircleRotate
