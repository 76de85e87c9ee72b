/*
 * Turns a drag of the knife into cuts. A press stores the grip and tilts the knife, dragging moves
 * it, and Update watches for downward pointer movement and asks the manager for a piece.
 * KnifeCollision tells whether the blade is on the meat through the manager's isSpawnable flag, so
 * both components must refer to the same manager. A release ends the pulse and sends the knife
 * home.
 */
#include "levels/rub/ShawarmaMaking/KnifeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/PointerAxis.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/rub/ShawarmaMaking/ShawarmaManager.h"

namespace Velmora::Trickset::ShawarmaMaking {

namespace {

constexpr float kDownAxis = -0.05f;  // "Mouse Y" below this is a downward stroke
constexpr float kCutTilt = -45.0f;   // degrees about z while held
constexpr float kTiltSeconds = 0.2f;
constexpr float kHomeSeconds = 0.4f;
constexpr float kSpread = 0.3f;      // world units either side of the knife
constexpr float kBelowKnife = 0.4f;  // world units
constexpr float kPulseScale = 1.05f;
constexpr float kPulseSeconds = 0.1f;

}  // namespace

void KnifeController::Describe(engine::Schema<KnifeController>& s) {
    s.Base<engine::Behaviour>();
    s.Field("shawarmaManager", &KnifeController::shawarmaManager);
    s.Field("meat", &KnifeController::meat);
    s.Field("_initialKnifePosition", &KnifeController::_initialKnifePosition);
    s.Field("_isCutting", &KnifeController::_isCutting);
    s.Field("_mainCamera", &KnifeController::_mainCamera);
    s.Field("_offset", &KnifeController::_offset);
    s.Field("_previousKnifePosition", &KnifeController::_previousKnifePosition);
    s.Field("_isKnifeMoving", &KnifeController::_isKnifeMoving);
    s.Field("_lastSpawnTime", &KnifeController::_lastSpawnTime);
}

void KnifeController::Start() {
    _mainCamera = engine::Camera::main();
    _initialKnifePosition = _previousKnifePosition = transform()->position();
    // Counting from the start time means the first piece, too, has to wait out SPAWN_DELAY.
    _lastSpawnTime = static_cast<float>(engine::Time::time());
}

engine::Vector3 KnifeController::PointerWorld() const {
    return Common::PointerWorldAtDepthOf(_mainCamera.get(), transform()->position());
}

void KnifeController::OnMouseDown() {
    if (Common::InputHeld()) return;
    // Added back to the pointer on each drag, so the knife keeps the point where it was gripped
    // instead of centring on the finger.
    _offset = transform()->position() - PointerWorld();
    _isCutting = true;
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds2, "ShawarmaKnife");
    engine::tweens::Rotate(transform(), engine::Vector3(0.0f, 0.0f, kCutTilt), kTiltSeconds)
        .SetEase(engine::Ease::OutQuad)
        .SetLink(gameObject());
}

void KnifeController::OnMouseDrag() {
    if (!_isCutting || Common::InputHeld()) return;
    transform()->SetPosition(PointerWorld() + _offset);
}

// Has no input gate, so a knife let go while input is held still stops cutting and goes home.
void KnifeController::OnMouseUp() {
    _isCutting = false;
    ResetKnife();
}

void KnifeController::ResetKnife() {
    StopMeatPoppingAnimation();
    _isKnifeMoving = false;
    engine::tweens::Move(transform(), _initialKnifePosition, kHomeSeconds).SetEase(engine::Ease::OutQuad).SetLink(gameObject());
    engine::tweens::Rotate(transform(), engine::Vector3(0.0f, 0.0f, 0.0f), kTiltSeconds)
        .SetEase(engine::Ease::OutQuad)
        .SetLink(gameObject());
}

void KnifeController::Update() {
    if (!_isCutting || Common::InputHeldOrOverUI() || !shawarmaManager) return;
    const engine::Vector3 p = transform()->position();
    const float now = static_cast<float>(engine::Time::time());
    // Both tests must pass: after a piece at 2.00 s, a downward frame at 2.04 s is refused and one
    // at 2.06 s may cut. Frames that fail here leave the pulse as it is, so the meat keeps pulsing
    // while the knife is lifted or rests.
    if (engine::GetPointerAxis("Mouse Y") < kDownAxis && now - _lastSpawnTime > SPAWN_DELAY) {
        if (!shawarmaManager->isSpawnable) {
            // A stroke beside the meat quiets it and cuts nothing.
            if (_isKnifeMoving) {
                StopMeatPoppingAnimation();
                _isKnifeMoving = false;
            }
            // Leaves before the time is stored, so a miss costs no delay and the stroke can cut as
            // soon as the blade reaches the meat.
            return;
        }
        _lastSpawnTime = now;
        // The sideways scatter keeps pieces from starting at one point. With the knife at (1, 2) a
        // piece starts at y 1.6, with x between 0.7 and 1.3.
        const float r = engine::Random::Range(-kSpread, kSpread);
        MeatPoppingAnimation();
        _isKnifeMoving = true;
        shawarmaManager->SpawnMeatPiece(engine::Vector3(p.x + r, p.y - kBelowKnife, p.z));
        // Checked on each cut, after the spawn. The new piece is still hopping and not yet in the
        // count, so completion rests on earlier pieces.
        shawarmaManager->OnGameComplete();
    }
    _previousKnifePosition = p;
}

void KnifeController::MeatPoppingAnimation() {
    // Called for every piece, so a running pulse is left alone rather than restarted.
    if (!meat || _poppingTween.IsActive()) return;
    _poppingTween = engine::tweens::Scale(meat.get(), engine::Vector3(kPulseScale), kPulseSeconds)
                        .SetEase(engine::Ease::OutBounce)
                        .SetLoops(-1, engine::LoopType::Yoyo)
                        .SetLink(meat->gameObject());
}

void KnifeController::StopMeatPoppingAnimation() {
    if (!_poppingTween.IsActive()) return;
    _poppingTween.Kill();
    // Killing the loop can leave the meat anywhere between its normal size and 1.05, so the scale
    // is put back to 1, which is taken as its resting size.
    if (meat) meat->SetLocalScale(engine::Vector3(1.0f));
}

}  // namespace Velmora::Trickset::ShawarmaMaking

void KnifeCollision::Describe(engine::Schema<KnifeCollision>& s) {
    s.Base<engine::Behaviour>();
    s.Field("shawarmaManager", &KnifeCollision::shawarmaManager);
}

// Setting the flag on stay, not just on entry, restores it when the blade leaves one tagged
// collider but still overlaps another.
void KnifeCollision::OnTriggerStay2D(engine::Collider2D* other) {
    if (shawarmaManager && other && other->gameObject()->CompareTag("CollisionObject")) shawarmaManager->isSpawnable = true;
}

void KnifeCollision::OnTriggerExit2D(engine::Collider2D* other) {
    if (shawarmaManager && other && other->gameObject()->CompareTag("CollisionObject")) shawarmaManager->isSpawnable = false;
}
