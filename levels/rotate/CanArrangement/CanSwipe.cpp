/*
 * Lets a can's label be slid sideways until it is close to a target position, then locks it there.
 * Update turns the pointer into a world point; a press on this can records the start, Drag moves
 * the label, and CheckThreshold tests it while held and again at release. Setting the can snaps
 * the label, sets isSet, which closes the input branches, and plays Pop, whose last callback
 * reports to the manager. A looping drag sound runs alongside, with isDragLoopPlaying marking the
 * can that started it.
 */
#include "levels/rotate/CanArrangement/CanSwipe.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"
#include "framework/events/GameBase.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerConst.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/StepCamera.h"
#include "levels/rotate/CanArrangement/CanManager.h"

namespace Velmora::Trickset::CanArrangement {

namespace {
constexpr float kSnapSeconds = 0.2f;
constexpr const char* kSnapTween = "CanLabelSnap";
}  // namespace

void CanSwipe::Start() {
    if (!canSprite)
        engine::LogError("{}: CanSwipe has no canSprite (the label); the can ignores swipes", gameObject()->name);
    if (!manager) engine::LogError("{}: CanSwipe has no manager; setting it completes nothing", gameObject()->name);
}

bool CanSwipe::PressedOnThisCan(engine::Vector3 world) const {
    // The collider must sit on this very object; one on a child object does not count.
    const engine::Collider2D* hit = engine::Physics2D::OverlapPoint(engine::Vector2(world));
    return hit && hit->gameObject() == gameObject();
}

void CanSwipe::Update() {
    if (!Usable()) return;
    // Loop housekeeping: a loop with no drag, or a drag gone still, goes quiet.
    if (isDragLoopPlaying &&
        (!isDragging || engine::Time::time() - lastDragProgressTime > dragLoopStopDelay))
        StopDragLoop();
    // The cans read no other gate, but nothing moves under the no-network notice.
    if (GameBase::isInternetPanel) return;
    // The loop check comes before the notice's return, so a sounding loop still goes quiet while
    // the notice blocks the pointer.
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    engine::Camera* camera = Common::StepCamera(Common::CameraFallback::MainCamera);
    if (!camera) return;
    engine::Vector3 world = Common::PointerWorld(camera, pointer.position);
    world.z = 0.0f;
    if (pointer.down && !isSet) {
        if (!PressedOnThisCan(world)) return;
        isDragging = true;
        startPos = world;
        // Keeping the label's own start position makes the drag relative, so the label does not
        // jump to the pointer when grabbed.
        canSpriteStartLocalPos = canSprite->localPosition();
        lastLocalX = canSpriteStartLocalPos.x;
    } else if (pointer.held && isDragging && !isSet) {
        Drag(world);
    } else if (pointer.up && isDragging && !isSet) {
        // Also covers a press and release with no held frame between them, where Drag never ran
        // and a label already in range would otherwise stay unset.
        CheckThreshold();
        isDragging = false;
        StopDragLoop();
    }
}

void CanSwipe::Drag(engine::Vector3 world) {
    // A label at 0.5 with the pointer 0.3 to the right of the press goes to 0.8, then is held
    // within minX and maxX. World travel is added to a local position, so the two keep pace only
    // while the label's parent has no scale or rotation.
    const float x = std::clamp(canSpriteStartLocalPos.x + (world.x - startPos.x), minX, maxX);
    canSprite->SetLocalPosition(engine::Vector3(x, canSpriteStartLocalPos.y, canSpriteStartLocalPos.z));
    // Compares with the last position that counted, not the last frame, so slow movement adds up
    // until it passes the epsilon. Pushing against minX or maxX makes no progress, and the loop
    // falls silent after dragLoopStopDelay.
    if (std::fabs(x - lastLocalX) > dragProgressEpsilon) {
        StartDragLoop();
        lastDragProgressTime = engine::Time::time();
        lastLocalX = x;
    }
    CheckThreshold();
}

void CanSwipe::CheckThreshold() {
    // The limit itself counts as reached: with a target of 1 and a threshold of 0.25, any x from
    // 0.75 to 1.25 sets the can.
    if (isSet || std::fabs(canSprite->localPosition().x - targetPosition) > positionThreshold) return;
    SnapLabel();
    // Must come before the completion clip, because both use the same channel and a later stop
    // would cut that clip off.
    StopDragLoop();
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds, completeSoundName);
    isSet = true;
    isDragging = false;
    engine::LogInfo("Can sprite set to position: {}", targetPosition);
    Pop();
}

void CanSwipe::SnapLabel() {
    const engine::Vector3 at = canSprite->localPosition();
    // Shares the label with the tweens in Pop, but this one changes position and those change
    // scale, so they can run together.
    engine::tweens::LocalMove(canSprite.get(), engine::Vector3(targetPosition, at.y, at.z), kSnapSeconds)
        .SetEase(engine::Ease::Linear)
        .SetId(kSnapTween);
}

void CanSwipe::Pop() {
    engine::Transform* label = canSprite.get();
    const engine::Vector3 rest = label->localScale();
    const engine::Ref<CanSwipe> self(this);
    // The manager is told only after both halves, so with a popDuration of 0.1 it hears 0.2 s
    // after the can is set.
    engine::tweens::Sequence()
        .Append(engine::tweens::Scale(label, rest * popScale, popDuration).SetEase(engine::Ease::Linear))
        .Append(engine::tweens::Scale(label, rest, popDuration).SetEase(engine::Ease::Linear))
        .AppendCallback([self, rest] {
            // The sequence is linked to the label's object, not to this component, so the
            // component may be gone by the time this runs.
            if (!self) return;
            if (self->canSprite) self->canSprite->SetLocalScale(rest);
            if (self->manager) self->manager->GameComplete();
        })
        .SetTarget(label)
        .SetLink(label->gameObject());
}

void CanSwipe::StartDragLoop() {
    if (isDragLoopPlaying) return;
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
    Velmora::Core::SoundManager* sound = service ? service->soundManager.get() : nullptr;
    if (!sound) return;
    sound->PlaySound(Velmora::Core::AudioSources::gameplaySounds, Velmora::Core::SoundManagerConst::gameplaySounds,
                     dragLoopSoundName, true);
    // Set only once the sound was really requested; with no sound manager it stays false and the
    // next drag progress tries again.
    isDragLoopPlaying = true;
}

// Only this can's own loop is stopped: a can let go without moving leaves the channel alone.
void CanSwipe::StopDragLoop() {
    if (!isDragLoopPlaying) return;
    isDragLoopPlaying = false;
    Common::StopGameplaySfx(Velmora::Core::AudioSources::gameplaySounds);
}

void CanSwipe::OnDisable() {
    // Update no longer runs while disabled, so the drag and its loop have to be ended here. After
    // enabling, a new press is needed.
    isDragging = false;
    StopDragLoop();
}

void CanSwipe::OnDestroy() {
    // The snap and the pop both target the label, so one kill ends them both.
    if (canSprite) engine::tweens::Kill(canSprite.get());
}

void CanSwipe::Describe(engine::Schema<CanSwipe>& s) {
    s.Base<engine::Behaviour>();
    s.Field("manager", &CanSwipe::manager);
    s.Field("canSprite", &CanSwipe::canSprite);
    s.Field("targetPosition", &CanSwipe::targetPosition);
    s.Field("positionThreshold", &CanSwipe::positionThreshold);
    s.Field("dragLoopSoundName", &CanSwipe::dragLoopSoundName);
    s.Field("completeSoundName", &CanSwipe::completeSoundName);
    s.Field("dragLoopStopDelay", &CanSwipe::dragLoopStopDelay);
    s.Field("dragProgressEpsilon", &CanSwipe::dragProgressEpsilon);
    s.Field("isSet", &CanSwipe::isSet);
    s.Field("maxX", &CanSwipe::maxX);
    s.Field("minX", &CanSwipe::minX);
    s.Field("popDuration", &CanSwipe::popDuration);
    s.Field("popScale", &CanSwipe::popScale);
    s.Field("canSpriteStartLocalPos", &CanSwipe::canSpriteStartLocalPos);
    s.Field("isDragging", &CanSwipe::isDragging);
    s.Field("isDragLoopPlaying", &CanSwipe::isDragLoopPlaying);
    s.Field("lastDragProgressTime", &CanSwipe::lastDragProgressTime);
    s.Field("lastLocalX", &CanSwipe::lastLocalX);
    s.Field("startPos", &CanSwipe::startPos);
}

}  // namespace Velmora::Trickset::CanArrangement
