/*
 * Drives the broom's sound, tilt and return, while another class moves it. Start records the
 * resting pose; OnPick and OnDrop switch the dirt cards' input and tilt the broom, and
 * CheckMovementSound must be called for each frame of carrying to run the rub loop. The loop plays
 * on gameplaySounds2, with _isPlayingSound remembering whether this broom started it.
 */
#include "levels/rub/DiscoveringItem/Broom.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"
#include "levels/common/GameplaySfx.h"
#include "levels/rub/DiscoveringItem/DiscoveringItemManager.h"
#include "levels/rub/templates/rub/RubKit.h"

namespace Velmora::Trickset::DiscoveringItem {

namespace {
using Velmora::Core::AudioSources;
constexpr float kTurnSeconds = 0.3f;
constexpr float kReturnSeconds = 0.3f;
const engine::Vector3 kHeldRotation{0.0f, 0.0f, 160.0f};  // degrees
}  // namespace

void Broom::Start() {
    initialPosition = transform()->position();
    _initialRotation = transform()->rotation();
    _lastPosition = initialPosition;
}

// The flag is tested first so that a broom that started no loop leaves the shared source alone.
void Broom::OnDisable() {
    if (_isPlayingSound) Common::StopGameplaySfx(AudioSources::gameplaySounds2);
    _isPlayingSound = false;
}

void Broom::OnPick() {
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "BroomClick");
    if (DiscoveringItemManager* m = manager.get()) m->SetScManagerInputStatus(true);
    // Ends a return move still running from the last drop, which would otherwise pull the broom
    // away from the finger.
    engine::tweens::Kill(transform());
    _rotationTween = engine::tweens::Rotate(transform(), kHeldRotation, kTurnSeconds)
                         .SetEase(engine::Ease::OutBack)
                         .SetLink(gameObject());
}

void Broom::OnDrop() {
    if (DiscoveringItemManager* m = manager.get()) m->SetScManagerInputStatus(false);
    engine::tweens::Kill(transform());
    _rotationTween = engine::tweens::RotateQuaternion(transform(), _initialRotation, kTurnSeconds)
                         .SetEase(engine::Ease::OutQuad)
                         .SetLink(gameObject());
    Common::StopGameplaySfx(AudioSources::gameplaySounds2);
    _isPlayingSound = false;
}

void Broom::ResetToInitialPosition() {
    engine::tweens::Move(transform(), initialPosition, kReturnSeconds).SetEase(engine::Ease::Linear).SetLink(gameObject());
}

void Broom::CheckMovementSound() {
    const engine::Vector3 position = transform()->position();
    // Distance is measured from the previous call, so slow creeping never adds up: at the default
    // 0.01 and 60 calls a second, anything under about 0.6 units a second counts as still.
    if (glm::distance(position, _lastPosition) > _movementThreshold) {
        if (!_isPlayingSound) {
            Rub::PlayClip(AudioSources::gameplaySounds2, "BroomRub", true);
            _isPlayingSound = true;
        }
        _stopDelayTimer = 0.0f;
    } else if (_isPlayingSound) {
        _stopDelayTimer += engine::Time::deltaTime();
        // The short wait bridges pauses in a stroke; at the default 0.1 s the loop survives about
        // six still frames at 60 frames a second.
        if (_stopDelayTimer >= _stopDelayDuration) {
            Common::StopGameplaySfx(AudioSources::gameplaySounds2);
            _isPlayingSound = false;
        }
    }
    _lastPosition = position;
}

void Broom::Describe(engine::Schema<Broom>& s) {
    s.Base<engine::Behaviour>();
    s.Field("manager", &Broom::manager);
    s.Field("featherOffset", &Broom::featherOffset);
    s.Field("_movementThreshold", &Broom::_movementThreshold);
    s.Field("_stopDelayDuration", &Broom::_stopDelayDuration);
}

}  // namespace Velmora::Trickset::DiscoveringItem
