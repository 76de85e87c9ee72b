/*
 * Moves the trimmer with the finger and drops the hairs its head touches. A press stores the grip
 * offset and starts the shake, Update applies the offset while the press lasts, and a release
 * stops the shake and tweens the trimmer home. Separately, a hair's trigger calls
 * OnCollidedWithHair, which chains a hop and a fall and then hands the hair to the manager to be
 * counted off.
 */
#include "levels/rub/Shaving/Trimmer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/rub/Shaving/Hair.h"
#include "levels/rub/Shaving/ShavingManager.h"

namespace Velmora::Trickset::Shaving {

namespace {

using Velmora::Core::AudioSources;

constexpr float kShakeSeconds = 0.2f;
constexpr int kShakeVibrato = 80;
const engine::Vector3 kShakeStrength{0.04f, 0.0f, 0.0f};  // world units
constexpr float kReturnSeconds = 0.5f;
constexpr int kHairsPerSound = 2;

}  // namespace

void Trimmer::Describe(engine::Schema<Trimmer>& s) {
    s.Base<engine::Behaviour>();
    s.Field("target", &Trimmer::target);
    s.Field("_offset", &Trimmer::_offset);
    s.Field("_isPressed", &Trimmer::_isPressed);
    s.Field("_initialPosition", &Trimmer::_initialPosition);
    s.Field("_mainCamera", &Trimmer::_mainCamera);
}

// The position at start is the home that each release returns to.
void Trimmer::Start() {
    _mainCamera = engine::Camera::main();
    _initialPosition = transform()->position();
    if (Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance())
        if (Velmora::Core::SoundManager* sound = service->soundManager.get())
            sound->PlaySound(AudioSources::gameplaySounds, Velmora::Core::SoundManagerConst::gameplaySounds, "Trimmermid",
                             true);
}

engine::Vector3 Trimmer::PointerWorld() const {
    return Common::PointerWorldAtDepthOf(_mainCamera.get(), transform()->position());
}

void Trimmer::OnMouseDown() {
    if (Common::InputHeld()) return;
    // Keeping the distance between trimmer and finger stops a jump at the press. Pressed at x 1.5
    // with the trimmer at x 2, the offset is 0.5, so a finger at x 3 puts the trimmer at x 3.5.
    _offset = transform()->position() - PointerWorld();
    _isPressed = true;
    StartVibration();
}

void Trimmer::StartVibration() {
    // One shake at a time: a press while the last one still runs keeps it.
    if (!target || _vibrationTween.IsActive()) return;
    _vibrationTween = engine::tweens::ShakePosition(target.get(), kShakeSeconds, kShakeStrength, kShakeVibrato, 0.0f, false, true)
                          .SetLoops(-1, engine::LoopType::Yoyo)
                          .SetLink(target->gameObject());
}

void Trimmer::Update() {
    // While input is held or the pointer is over the UI, the trimmer stays put but remains
    // pressed, so it catches up with the finger as soon as the gate opens.
    if (!_isPressed || Common::InputHeldOrOverUI()) return;
    transform()->SetPosition(PointerWorld() + _offset);
}

void Trimmer::OnMouseUp() {
    // No gate: a trimmer let go while input is off still goes home.
    if (!_isPressed) return;
    _isPressed = false;
    // The shake loops without end, so the release has to kill it.
    _vibrationTween.Kill();
    _vibrationTween = engine::TweenHandle();
    engine::tweens::Move(transform(), _initialPosition, kReturnSeconds).SetEase(engine::Ease::OutBack).SetLink(gameObject());
}

void TrimmerCollision::Describe(engine::Schema<TrimmerCollision>& s) {
    s.Base<engine::Behaviour>();
    s.Field("shavingManager", &TrimmerCollision::shavingManager);
    s.Field("jumpHeight", &TrimmerCollision::jumpHeight);
    s.Field("jumpDuration", &TrimmerCollision::jumpDuration);
    s.Field("fallDuration", &TrimmerCollision::fallDuration);
    s.Field("fallThreshold", &TrimmerCollision::fallThreshold);
    s.Field("hairCounter", &TrimmerCollision::hairCounter);
}

void TrimmerCollision::OnCollidedWithHair(Hair* hair) {
    // From 0 the counter goes to 1, then to 2, where the sound plays and it returns to 0: hairs 2,
    // 4 and 6 are heard.
    if (++hairCounter >= kHairsPerSound) {
        Common::PlayGameplaySfx(AudioSources::gameplaySounds2, "Hair");
        hairCounter = 0;
    }
    // The hop and the fall belong to the hair: leaving the level, or the hair going, ends them.
    engine::Transform* t = hair->transform();
    // The callbacks run after this method has returned, so they hold their own references and
    // copied numbers and test the references before use. Later changes to the fall fields don't
    // affect a hair already hopping.
    const engine::Ref<Hair> falling(hair);
    const engine::Ref<ShavingManager> manager = shavingManager;
    const float fallTo = fallThreshold - 1.0f, fallSeconds = fallDuration;
    engine::tweens::MoveY(t, t->position().y + jumpHeight, jumpDuration)
        .SetEase(engine::Ease::OutQuad)
        .SetLink(hair->gameObject())
        .OnComplete([falling, manager, fallTo, fallSeconds] {
            if (!falling) return;
            engine::tweens::MoveY(falling->transform(), fallTo, fallSeconds)
                .SetEase(engine::Ease::InQuad)
                .SetLink(falling->gameObject())
                .OnComplete([falling, manager] {
                    // The hair counts only once its fall is over, by default 0.1 + 1 = 1.1 s after
                    // the touch, so the level can't complete with a hair still falling.
                    if (manager && falling) manager->RemoveHair(falling.get());
                });
        });
}

}  // namespace Velmora::Trickset::Shaving
