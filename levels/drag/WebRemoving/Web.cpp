/*
 * Runs the pull-off webs and the level's count of them. A press on a web records the start point,
 * and each Update then measures the pull from there and moves the first bone until the pull is
 * long enough to pop the web. The pop starts a timed fall, and only the end of that fall reports
 * to the manager, which completes the level when the count matches its list. The manager's Start
 * links itself into the listed webs; a web without that link still falls but is not counted.
 */
#include "levels/drag/WebRemoving/Web.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/InputGate.h"

namespace Velmora::Trickset::WebRemoving {

using Velmora::Core::AudioSources;
using engine::Vector3;

namespace {
constexpr float kCompleteWait = 0.1f;     // seconds after the last web
constexpr float kPopShakeSeconds = 0.15f;
constexpr float kBoneReturnAt = 0.2f;     // seconds into the fall
// Taken off fallDuration to give the bone's return time. At the default 1.0 s the return starts at
// 0.2 s, lasts 0.6 s and ends at 0.8 s, before the fall does; fallDuration must stay above 0.4 for
// this to be a positive time.
constexpr float kBoneReturnShorter = 0.4f;
}  // namespace

void WebRemovingManager::AssignManagerToWebs() {
    for (const auto& web : webs)
        if (web) web->manager = engine::Ref<WebRemovingManager>(this);
}

void WebRemovingManager::OnWebRemoval() {
    ++_removedWebCounter;
    // The list's size includes empty entries, so each entry must be a web that falls. With five
    // entries, the fifth fall passes this test.
    if (_removedWebCounter != static_cast<int>(webs.size())) return;
    SetWebInteraction(false);
    StartCoroutine(CompleteGameSequence());
    engine::LogInfo("You win");
}

void WebRemovingManager::SetWebInteraction(bool status) {
    for (const auto& web : webs)
        if (web) web->isDragging = status;
}

void WebRemovingManager::GameComplete() { StartCoroutine(CompleteGameSequence()); }

engine::Routine WebRemovingManager::CompleteGameSequence() {
    // Both GameComplete and the last web's fall can start this routine. The flag is set before the
    // first wait, so a second start ends here and completion is raised once.
    if (completing_) co_return;
    completing_ = true;
    EventsManager::onDisableUI();
    GameBase::isInputDisabled = true;
    co_await engine::WaitForSeconds(kCompleteWait);
    EventsManager::onLevelComplete();
}

void WebRemovingManager::Describe(engine::Schema<WebRemovingManager>& s) {
    using C = WebRemovingManager;
    s.Base<engine::Behaviour>();
    s.Field("webs", &C::webs);
    s.Field("_removedWebCounter", &C::_removedWebCounter);
    s.Field("particles", &C::particles);
    s.Method("GameComplete", &C::GameComplete);
}

void Web::Start() {
    // A web with a single bone skips this and keeps the position from its data, zero by default.
    // FallDown and ResetChildBone return the bone to that value.
    if (bones.size() >= 2 && bones[0]) childBoneOriginalPosition = bones[0]->localPosition();
}

Vector3 Web::GetMouseWorldPosition() const {
    // Zero is the answer when PointerWorld leaves the point unwritten.
    Vector3 p(0.0f);
    PointerWorld(p);
    return p;
}

void Web::OnMouseDown() {
    if (Common::InputHeld() || fallen_) return;
    if (!isOneTime) {
        isOneTime = true;
        PlayClip(AudioSources::gameplaySounds, "WebStretch");
    }
    isDragging = true;
    // Pulls are measured from the press point, not from the bone, so pressing near a web's edge
    // needs the same pull as pressing its middle.
    dragStartPosition = GetMouseWorldPosition();
    isDragStarted = false;
}

void Web::Update() {
    if (isDragging) HandleDragging();
}

void Web::HandleDragging() {
    const Vector3 direction = GetMouseWorldPosition() - dragStartPosition;
    const float distance = glm::length(direction);
    if (!isDragStarted) {
        // The threshold is tested once per press: after the bone has started to follow, moving
        // back within 0.1 units still moves it.
        if (distance <= dragStartThreshold) return;
        isDragStarted = true;
    }
    DragTag(direction, distance);
}

void Web::DragTag(Vector3 direction, float distance) {
    if (bones.empty() || !bones[0]) return;
    // A zero-length vector cannot be normalized without producing NaN, so a pointer back at the
    // press point gives no direction and puts the bone on that point.
    const Vector3 unit = glm::length(direction) > 1e-5f ? glm::normalize(direction) : Vector3(0.0f);
    bones[0]->SetPosition(dragStartPosition + unit * std::min(distance, stretchThreshold));
    // Both limits must be reached, so the larger one decides, as in PopPull. With 3.5 and 4.0, a
    // pull of 3.8 holds the bone at 3.5 and a pull of 4.0 pops the web. A web without a first bone
    // returns earlier and cannot be popped by pulling.
    if (distance >= stretchThreshold && distance >= fallThreshold) FallDown();
}

void Web::OnMouseUp() {
    isDragging = false;
    isDragStarted = false;
    if (glm::length(GetMouseWorldPosition() - dragStartPosition) < fallThreshold) ResetChildBone();
}

void Web::ResetChildBone() {
    if (bones.empty() || !bones[0]) return;
    engine::tweens::LocalMove(bones[0].get(), childBoneOriginalPosition, resetDuration).SetEase(engine::Ease::OutBack);
}

void Web::FallDown() {
    if (fallen_) return;
    fallen_ = true;
    // Stops Update from dragging the bone while the fall's tweens move it.
    isDragging = false;
    PlayClip(AudioSources::gameplaySounds, "WebPop");
    if (engine::Transform* spark = particleSpawnPoint.get())
        engine::tweens::ShakePosition(spark, kPopShakeSeconds, 0.2f, 10, 90.0f, false, true);
    const Vector3 p = transform()->position();
    engine::SequenceHandle fall = engine::tweens::Sequence();
    fall.Append(engine::tweens::Move(transform(), Vector3(p.x, p.y - fallDistance, p.z), fallDuration)
                    .SetEase(engine::Ease::InQuad));
    if (bones.size() == 1 && bones[0])
        fall.Insert(kBoneReturnAt, engine::tweens::LocalMove(bones[0].get(), childBoneOriginalPosition,
                                                             fallDuration - kBoneReturnShorter)
                                       .SetEase(engine::Ease::OutSine));
    // The callback runs after the whole fall, so it holds a Ref and tests it before touching the
    // web.
    engine::Ref<Web> self(this);
    fall.SetLink(gameObject());
    fall.OnComplete([self] {
        if (!self) return;
        WebRemovingManager* m = self->manager.get();
        if (!m) return;
        if (engine::GameObject* burst = m->particles.get()) {
            const Vector3 at = self->particleSpawnPoint ? self->particleSpawnPoint->position() : self->transform()->position();
            if (engine::GameObject* copy = engine::Instantiate(burst, at, engine::Quaternion(1, 0, 0, 0), m->transform()))
                copy->SetActive(true);
        }
        m->OnWebRemoval();
    });
}

void Web::PlayShakeEffect() {
    if (bones.empty() || !bones[0]) return;
    engine::Transform* bone = bones[0].get();
    // The position and rotation shakes run together for 0.3 s, then a stronger position shake
    // follows for 0.2 s, 0.5 s in all.
    engine::tweens::Sequence()
        .Append(engine::tweens::ShakePosition(bone, 0.3f, Vector3(0.2f, 0.2f, 0.0f), 15, 90.0f, false, true))
        .Join(engine::tweens::ShakeRotation(bone, 0.3f, Vector3(0.0f, 0.0f, 15.0f), 10, 90.0f, false, true))
        .Append(engine::tweens::ShakePosition(bone, 0.2f, Vector3(0.5f, 0.5f, 0.0f), 20, 100.0f, false, false))
        .SetLink(gameObject());
}

void Web::Describe(engine::Schema<Web>& s) {
    using C = Web;
    s.Base<engine::Behaviour>();
    s.Field("particleSpawnPoint", &C::particleSpawnPoint);
    s.Field("manager", &C::manager);
    s.Field("bones", &C::bones);
    s.Field("stretchThreshold", &C::stretchThreshold);
    s.Field("fallThreshold", &C::fallThreshold);
    s.Field("fallDistance", &C::fallDistance);
    s.Field("fallDuration", &C::fallDuration);
    s.Field("resetDuration", &C::resetDuration);
    s.Field("dragStartThreshold", &C::dragStartThreshold);
    s.Field("isDragging", &C::isDragging);
    s.Field("isDragStarted", &C::isDragStarted);
    s.Field("dragStartPosition", &C::dragStartPosition);
    s.Field("childBoneOriginalPosition", &C::childBoneOriginalPosition);
    s.Field("isOneTime", &C::isOneTime);
    // Lets a web be popped by name without a drag; it takes the same path as a full pull, so it is
    // counted too.
    s.Method("RemoveTag", &C::RemoveTag);
    s.Method("PlayShakeEffect", &C::PlayShakeEffect);
}

}  // namespace Velmora::Trickset::WebRemoving
