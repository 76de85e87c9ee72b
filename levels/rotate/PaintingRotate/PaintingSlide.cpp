/*
 * Reads one pointer gesture as either a drag or a tap and ends both in the same level test. A
 * press on the painting's own collider opens the gesture; while it is held, Update turns the
 * painting by the frame's motion, clamps the tilt and tests it. A release that still counts as a
 * tap starts a tween to zero, which runs the test when it completes. Passing the test sets
 * isDisplaced, which shuts out further input and lets the manager be told once.
 */
#include "levels/rotate/PaintingRotate/PaintingSlide.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"
#include "levels/common/CameraPick.h"
#include "levels/common/ChannelState.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"
#include "levels/rotate/PaintingRotate/PaintingRotateManager.h"
#include "levels/rotate/templates/rotate/RotatorAngles.h"

namespace Velmora::Trickset::PaintingRotate {

namespace {
using Velmora::Core::AudioSources;

// The SFX members' names.
constexpr const char* kTurnRightClip = "paintingFrame1";
constexpr const char* kTurnLeftClip = "paintingFrame2";
constexpr const char* kLevelClip = "paintingFrameShort";
}  // namespace

void PaintingSlide::Start() {
    if (!paintingRotateManager)
        engine::LogError("{}: PaintingSlide has no paintingRotateManager; hanging it level counts nothing",
                         gameObject()->name);
}

float PaintingSlide::Tilt() const { return Rotate::NormalizeAngle(transform()->localEulerAngles().z); }

void PaintingSlide::Update() {
    // During the swing the tween alone owns the rotation, and a level painting cannot be turned
    // again.
    if (Common::InputHeldOrOverUI() || isDisplaced || isClickRotating) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) {
        engine::Camera* camera = Common::StepCamera(Common::CameraFallback::MainCamera);
        if (!camera) return;
        const engine::Vector3 world = Common::PointerWorld(camera, pointer.position);
        const engine::Collider2D* hit = engine::Physics2D::OverlapPoint(engine::Vector2(world));
        // Only the collider the point query returns is considered, and it must sit on this very
        // object; one on a child does not count.
        if (!hit || hit->gameObject() != gameObject()) return;
        isDragging = true;
        isClick = true;
        lastMouseX = pointer.position.x;
        pressPosition = pointer.position;
    } else if (pointer.held && isDragging) {
        // Measured from the press, not from the last frame. Once beyond the threshold the gesture
        // stays a drag, even if the pointer comes back.
        if (glm::distance(pointer.position, pressPosition) > ClickMoveThreshold) isClick = false;
        const float dx = pointer.position.x - lastMouseX;
        lastMouseX = pointer.position.x;
        Turn(dx);
        // Clamped after the turn, so a fast clockwise drag from 0.2 to -0.5 degrees ends at the
        // default minimum of 0 and still passes the level test. This runs on every held frame,
        // with or without motion.
        const float tilt = std::clamp(Tilt(), minRotationZ, maxRotationZ);
        transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, tilt));
        LevelTest(tilt);
    } else if (pointer.up && isDragging) {
        if (isClick) SwingToLevel();
        playSoundOnce = false;
        isDragging = false;
        isClick = false;
    }
}

void PaintingSlide::Turn(float dx) {
    const bool right = dx > 0.0f && allowRightRotation;
    const bool left = dx < 0.0f && !allowRightRotation;
    if (!right && !left) return;
    // Marked as played even when the channel is busy, so a clip skipped for that reason is not
    // tried again until the next drag.
    if (!playSoundOnce) {
        playSoundOnce = true;
        if (!Common::GameplayChannelPlaying(AudioSources::gameplaySounds))
            Common::PlayGameplaySfx(AudioSources::gameplaySounds,
                                    right ? kTurnRightClip : kTurnLeftClip);
    }
    const engine::Vector3 e = transform()->localEulerAngles();
    // At the default speed of 2, moving 10 pixels in a frame of 1/60 s turns the painting by a
    // third of a degree.
    transform()->SetLocalEulerAngles(
        engine::Vector3(e.x, e.y, e.z + dx * rotationSpeed * engine::Time::deltaTime()));
}

void PaintingSlide::SwingToLevel() {
    clickTween.Kill();
    // Set before the tween starts and cleared when it completes, so no press is taken in between.
    isClickRotating = true;
    const engine::Ref<PaintingSlide> self(this);
    clickTween = engine::tweens::LocalRotate(transform(), engine::Vector3(0.0f), clickRotateDuration)
                     .SetEase(engine::Ease::OutQuad)
                     .OnComplete([self] {
                         if (!self) return;
                         self->isClickRotating = false;
                         // Passes an exact 0 instead of reading the angle back, where a rounding
                         // error just below zero would fail the test.
                         self->LevelTest(0.0f);
                     });
}

// Counted once: the painting tells the manager only as it becomes level.
void PaintingSlide::LevelTest(float tilt) {
    // Both ends of the window count as level, but anything below 0 does not; the drag path relies
    // on its clamp for that.
    if (isDisplaced || tilt < 0.0f || tilt > 1.0f) return;
    isDisplaced = true;
    engine::LogInfo("this Painting has been placed correctly");
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, kLevelClip);
    if (paintingRotateManager) paintingRotateManager->CheckPaintings();
}

void PaintingSlide::OnDisable() {
    clickTween.Kill();
    // Cleared here so that a swing cut short does not leave Update shut off when the painting is
    // enabled again.
    isClickRotating = false;
}

void PaintingSlide::Describe(engine::Schema<PaintingSlide>& s) {
    s.Base<engine::Behaviour>();
    s.Field("rotationSpeed", &PaintingSlide::rotationSpeed);
    s.Field("minRotationZ", &PaintingSlide::minRotationZ);
    s.Field("maxRotationZ", &PaintingSlide::maxRotationZ);
    s.Field("clickRotateDuration", &PaintingSlide::clickRotateDuration);
    s.Field("allowRightRotation", &PaintingSlide::allowRightRotation);
    s.Field("isDragging", &PaintingSlide::isDragging);
    s.Field("isClick", &PaintingSlide::isClick);
    s.Field("isClickRotating", &PaintingSlide::isClickRotating);
    s.Field("isDisplaced", &PaintingSlide::isDisplaced);
    s.Field("playSoundOnce", &PaintingSlide::playSoundOnce);
    s.Field("lastMouseX", &PaintingSlide::lastMouseX);
    s.Field("pressPosition", &PaintingSlide::pressPosition);
    s.Field("paintingRotateManager", &PaintingSlide::paintingRotateManager);
}

}  // namespace Velmora::Trickset::PaintingRotate
