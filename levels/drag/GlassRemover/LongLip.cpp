/*
 * Drives a drag that widens a lip until it pops, then drops it and ends the level. While input is
 * open, Update hands each frame to HandleMouseInput: a press near the object starts the drag, and
 * the held pointer's distance sets the lip's scale. Past maxStretch, ResetLip has to run before
 * TriggerFall, because _hasFallen turns ResetLip into a no-op. When the fall tween ends, it calls
 * GameComplete on the manager, which schedules the completion.
 */
#include "levels/drag/GlassRemover/LongLip.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/InputGate.h"

namespace Velmora::Trickset::GlassRemover {

using Velmora::Core::AudioSources;
using engine::Vector3;

namespace {
constexpr float kGrabRadius = 2.5f;      // world units from the lip's object
constexpr float kCompleteDelay = 1.0f;   // seconds
}  // namespace

void GlassRemover::GameComplete() {
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

void GlassRemover::Describe(engine::Schema<GlassRemover>& s) {
    s.Base<engine::Behaviour>();
    s.Method("GameComplete", &GlassRemover::GameComplete);
}

void LongLip::Start() {
    if (lip) originalScale = lip->localScale();
}

void LongLip::Update() {
    if (Common::InputHeldOrOverUI()) return;
    HandleMouseInput();
}

void LongLip::HandleMouseInput() {
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    Vector3 p;
    if (!PointerWorld(p)) return;
    const Vector3 at = transform()->position();
    if (pointer.down && glm::distance(engine::Vector2(p), engine::Vector2(at)) < kGrabRadius) _isDragging = true;
    if (_isDragging && pointer.held) {
        // The pointer takes on the object's depth, so pull measures distance in the plane alone.
        p.z = at.z;
        const float pull = glm::distance(at, p);
        engine::LogInfo("Stretch Amount{}", pull);
        // This runs on every held frame, so the clip is started just when the channel is quiet;
        // otherwise it would restart each frame.
        if (!ChannelPlaying(AudioSources::gameplaySounds)) PlayClip(AudioSources::gameplaySounds, "MouthStretch");
        if (pull > maxStretch) {
            ResetLip();
            TriggerFall();
            return;
        }
        // The stretch is added to the starting scale, not the current one, so it does not build up
        // over frames: a start of 1, a pull of 2 and a multiplier of 1 give 3 however long the
        // pointer rests there.
        if (lip) lip->SetLocalScale(Vector3(originalScale.x + pull * stretchMultiplier, originalScale.y, originalScale.z));
    }
    if (pointer.up) {
        _isDragging = false;
        // As the level always did: this also cuts a pop that is still sounding.
        StopChannel(AudioSources::gameplaySounds);
        ResetLip();
    }
}

void LongLip::ResetLip() {
    if (!_hasFallen && lip) lip->SetLocalScale(originalScale);
}

void LongLip::TriggerFall() {
    _hasFallen = true;
    _isDragging = false;
    if (lipRenderer) lipRenderer->SetEnabled(false);
    PlayClip(AudioSources::gameplaySounds, "MouthPop");
    engine::Ref<LongLip> self(this);
    engine::tweens::MoveY(transform(), -fallDistance, fallDuration).SetEase(fallEase).OnComplete([self] {
        // The object may be gone by the time the tween ends, so the reference is tested before
        // use.
        if (!self) return;
        engine::LogInfo("Game Complete 🎉");
        if (GlassRemover* m = self->manager.get()) m->GameComplete();
    });
}

engine::Vector2 LongLip::PullDirection() const {
    const Vector3 right = lip ? lip->right() : transform()->right();
    const engine::Vector2 d(right);
    // Without z, an axis pointing along the view has almost no length left, and normalizing it
    // would divide by nearly zero; +x stands in.
    return glm::length(d) > 1e-3f ? glm::normalize(d) : engine::Vector2(1.0f, 0.0f);
}

void LongLip::Describe(engine::Schema<LongLip>& s) {
    using C = LongLip;
    s.Base<engine::Behaviour>();
    s.Field("manager", &C::manager);
    s.Field("lip", &C::lip);
    s.Field("lipRenderer", &C::lipRenderer);
    s.Field("fallDistance", &C::fallDistance);
    s.Field("fallDuration", &C::fallDuration);
    s.Field("fallEase", &C::fallEase);
    s.Field("maxStretch", &C::maxStretch);
    s.Field("stretchMultiplier", &C::stretchMultiplier);
    s.Field("_hasFallen", &C::_hasFallen);
    s.Field("_isDragging", &C::_isDragging);
    s.Field("originalScale", &C::originalScale);
}

}  // namespace Velmora::Trickset::GlassRemover
