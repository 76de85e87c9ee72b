/*
 * Turns a drag into tape: each drag step maps the pointer's height to the roller's y, runs the
 * rolling sound and stretches the current box's strip to match. Travel is one way within a box,
 * with _lastY as the ceiling. A release near the bottom closes the shared input gate, sends the
 * box away and then either ends the level or raises the roller and runs onTapeComplete, through
 * which the manager supplies the next box. That hand-over takes 0.5 s out, 0.4 s up and 0.5 s for
 * the arrival, 1.4 s in all.
 */
#include "levels/rub/TapeOnCartonBoxes/TapeRoller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/events/GameBase.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/rub/TapeOnCartonBoxes/Box.h"
#include "levels/rub/TapeOnCartonBoxes/TapeOnCartonBoxManager.h"

namespace Velmora::Trickset::TapeOnCartonBoxes {

namespace {

using Velmora::Core::AudioSources;

constexpr float kReturnSeconds = 0.4f;

/// Keeps the strip's local x and z, sets its local y.
void PlaceStrip(engine::Transform* strip, float localY, float scaleY) {
    engine::Vector3 at = strip->localPosition();
    at.y = localY;
    strip->SetLocalPosition(at);
    strip->SetLocalScale(engine::Vector3(1.0f, scaleY, 1.0f));
}

}  // namespace

void TapeRoller::Describe(engine::Schema<TapeRoller>& s) {
    s.Base<engine::Behaviour>();
    s.Field("manager", &TapeRoller::manager);
    s.Field("currentBox", &TapeRoller::currentBox);
    s.Field("maskObject", &TapeRoller::maskObject);
    s.Field("_endPosY", &TapeRoller::_endPosY);
    s.Field("_startPosY", &TapeRoller::_startPosY);
    s.Field("_initialPos", &TapeRoller::_initialPos);
    s.Field("_lastY", &TapeRoller::_lastY);
    s.Field("_isDragging", &TapeRoller::_isDragging);
    s.Field("_hasCompleted", &TapeRoller::_hasCompleted);
    s.Field("_completeThreshold", &TapeRoller::_completeThreshold);
    s.Field("_movementThreshold", &TapeRoller::_movementThreshold);
    s.Field("_idleTime", &TapeRoller::_idleTime);
    s.Field("_idleThreshold", &TapeRoller::_idleThreshold);
    s.Field("_isSoundPlaying", &TapeRoller::_isSoundPlaying);
    s.Field("_previousY", &TapeRoller::_previousY);
}

void TapeRoller::Start() {
    _cam = engine::Camera::main();
    _initialPos = transform()->position();
    _startPosY = _initialPos.y;
    _lastY = _startPosY;
}

void TapeRoller::OnMouseDown() {
    if (Common::InputHeld() || _hasCompleted) return;
    _isDragging = true;
    _hasCompleted = false;
    _previousY = transform()->position().y;
}

void TapeRoller::OnMouseDrag() {
    if (!_isDragging || Common::InputHeld() || _hasCompleted) return;
    DragStep();
}

void TapeRoller::DragStep() {
    const float pointerY = Common::PointerWorld(_cam, engine::Input::PrimaryPointer().position).y;
    // With _lastY at -1, a pointer at 0.5 gives -1, one at -2 gives -2, and one at -5 stops at the
    // default end of -3.35. The max keeps the upper bound from falling below the lower one, which
    // std::clamp requires.
    const float y = std::clamp(pointerY, _endPosY, std::max(_endPosY, _lastY));
    _lastY = std::min(_lastY, y);
    transform()->SetPosition(engine::Vector3(_initialPos.x, y, _initialPos.z));
    RollingSound(y);
    LayTape(y);
}

void TapeRoller::RollingSound(float y) {
    if (std::abs(y - _previousY) > _movementThreshold) {
        _idleTime = 0.0f;
        if (!_isSoundPlaying) {
            if (Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance())
                if (Velmora::Core::SoundManager* sound = service->soundManager.get())
                    sound->PlaySound(AudioSources::gameplaySounds, Velmora::Core::SoundManagerConst::gameplaySounds,
                                     "TapeIdle", true);
            // Set even when no sound manager was found, so the lookup is not repeated on each
            // moving frame.
            _isSoundPlaying = true;
        }
    } else {
        _idleTime += engine::Time::deltaTime();
        if (_isSoundPlaying && _idleTime >= _idleThreshold) StopRollingSound();
    }
    _previousY = y;
}

void TapeRoller::StopRollingSound() {
    Common::StopGameplaySfx(AudioSources::gameplaySounds);
    _isSoundPlaying = false;
}

void TapeRoller::LayTape(float y) {
    if (!maskObject || !currentBox) return;
    const float span = _endPosY - _startPosY;
    // With start 0 and end -3.35, y = -1.675 gives t = 0.5; a box with default limits then has its
    // strip at local y 1.3745 with scale 2.25. Equal start and end would divide by zero, so t
    // stays 0.
    const float t = span == 0.0f ? 0.0f : std::clamp((y - _startPosY) / span, 0.0f, 1.0f);
    const Box& box = *currentBox;
    PlaceStrip(maskObject->transform(), box.startPosY + t * (box.endPosY - box.startPosY), t * box.endScaleY);
}

void TapeRoller::OnMouseUp() {
    if (!_isDragging || Common::InputHeld()) return;
    _isDragging = false;
    if (_isSoundPlaying) StopRollingSound();
    // With the defaults the limit is -3.3: a release at -3.31 seals, one at -3.2 leaves roller and
    // tape in place for another drag.
    if (transform()->position().y > _endPosY + _completeThreshold || !currentBox) return;
    _hasCompleted = true;
    GameBase::isInputDisabled = true;
    const engine::Ref<TapeRoller> self(this);
    currentBox->MoveOut([self] {
        if (!self) return;
        TapeOnCartonBoxManager* m = self->manager.get();
        const int boxes = m ? static_cast<int>(m->spawnboxes.size()) : 0;
        // After the last box the roller is not reset, so _hasCompleted stays set and further
        // presses are ignored.
        if (m && m->_currentBoxIndex >= boxes - 1) {
            m->GameComplete();
            return;
        }
        self->ResetRoller([self] {
            if (self && self->onTapeComplete) self->onTapeComplete();
        });
    });
}

void TapeRoller::ResetRoller(std::function<void()> callback) {
    engine::Transform* t = transform();
    engine::tweens::Kill(t);
    const engine::Ref<TapeRoller> self(this);
    engine::tweens::MoveY(t, _startPosY, kReturnSeconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLink(gameObject())
        .OnComplete([self, callback = std::move(callback)] {
            if (!self) return;
            self->_isDragging = false;
            self->_hasCompleted = false;
            // Left at the bottom value, _lastY would make the next drag jump straight down there.
            self->_lastY = self->_startPosY;
            // These still refer to the sealed box; the callback leads on to the next one, so it
            // runs last.
            if (self->maskObject && self->currentBox)
                PlaceStrip(self->maskObject->transform(), self->currentBox->startPosY, 0.0f);
            if (callback) callback();
        });
}

}  // namespace Velmora::Trickset::TapeOnCartonBoxes
