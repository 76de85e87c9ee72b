/*
 * Turns a held vertical drag of the hands into counted massages and completes the level when the
 * count runs out. A press stores the finger's offset, each drag call places the hands from it and
 * compares their height with two thresholds, and the release sends them home. _oneTime lets a push
 * count once until the hands reach the reset height or are let go. _isClickable gates only new
 * presses, so one hold can deliver several massages.
 */
#include "levels/rub/Headache/Arms.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/fx/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/rub/Headache/HeadacheManager.h"

namespace Velmora::Trickset::Headache {

namespace {
using Velmora::Core::AudioSources;
constexpr float kHomeSeconds = 0.3f;
constexpr float kSadAfter = 0.05f;  // unscaled seconds after the release
}  // namespace

void Arms::Describe(engine::Schema<Arms>& s) {
    s.Base<engine::Behaviour>();
    s.Field("headacheManager", &Arms::headacheManager);
    s.Field("massageCount", &Arms::massageCount);
    s.Field("_initialPos", &Arms::_initialPos);
    s.Field("_initialY", &Arms::_initialY);
    s.Field("_isClickable", &Arms::_isClickable);
    s.Field("_isHold", &Arms::_isHold);
    s.Field("_offset", &Arms::_offset);
    s.Field("_oneTime", &Arms::_oneTime);
    s.Field("_totalMassageCount", &Arms::_totalMassageCount);
}

void Arms::Start() {
    _initialPos = transform()->localPosition();
    _initialY = _initialPos.y;
    const std::string& name = gameObject()->name;
    if (!headacheManager) engine::LogError("{}: Arms.headacheManager is not set", name);
    if (!massageCount) engine::LogError("{}: Arms.massageCount is not set", name);
    // The drag handler counts a push only while the total is above zero, so a level starting at
    // zero or less could never complete; hence the floor of one.
    if (_totalMassageCount <= 0) {
        engine::LogError("{}: Arms._totalMassageCount is {}; the level needs at least one massage", name,
                         _totalMassageCount);
        _totalMassageCount = 1;
    }
}

engine::Vector3 Arms::PointerLocal() const {
    const engine::Vector3 world = Common::PointerWorldAtDepthOf(engine::Camera::main(), transform()->position());
    const engine::Transform* parent = transform()->parent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

void Arms::OnMouseDown() {
    if (Common::InputHeld() || !_isClickable) return;
    // Keeps the grabbed point under the finger. With the hands at 12 and the finger at 11.5 the
    // offset is 0.5, so a finger at 8 puts them at 8.5, which counts, and one at 6 is clamped to
    // 7.5.
    _offset = transform()->localPosition() - PointerLocal();
    _isHold = true;
}

void Arms::OnMouseDrag() {
    if (Common::InputHeld() || !_isHold) return;
    const float y = std::clamp(PointerLocal().y + _offset.y, kLowestY, kHighestY);
    transform()->SetLocalPosition(engine::Vector3(_initialPos.x, y, _initialPos.z));
    engine::Animator* mouth = headacheManager ? headacheManager->mouthAnimator.get() : nullptr;
    // Between 8.5 and 11 neither branch runs, so a finger trembling at the edge of the zone can't
    // count the same push twice.
    if (y <= MassageZoneY) {
        if (_totalMassageCount > 0 && !_oneTime) Massage();
        _isClickable = false;
        if (mouth) mouth->SetTrigger("Happy");
    } else if (y >= MassageResetZoneY) {
        _oneTime = false;
        if (mouth) mouth->SetBool("Sad", true);
    }
}

void Arms::Massage() {
    _oneTime = true;
    --_totalMassageCount;
    if (massageCount) massageCount->text = std::to_string(_totalMassageCount);
    // Zero is reached once, since the drag handler stops calling this when nothing is left to
    // count.
    if (_totalMassageCount == 0) {
        _isClickable = false;
        GameBase::isInputDisabled = true;
        EventsManager::onDisableUI();
        EventsManager::onLevelComplete();
        // Written as information: an error line here would read as a fault of the level.
        engine::Log::Info("Completed");
    }
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "buddihappy");
}

void Arms::OnMouseUp() {
    _isHold = false;
    _oneTime = false;
    engine::tweens::LocalMoveY(transform(), _initialY, kHomeSeconds)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self = engine::Ref<Arms>(this)] {
            // After a push into the zone new presses stay refused until the glide home ends. The
            // reference is tested because this runs later than the release itself.
            if (self) self->_isClickable = true;
        })
        .SetLink(gameObject());
    engine::tweens::DelayedCall(kSadAfter, [] { Common::PlayGameplaySfx(AudioSources::gameplaySounds2, "buddisad"); })
        .SetLink(gameObject());
}

}  // namespace Velmora::Trickset::Headache
