/*
 * Knocks the sword's pieces out of line at start and lets taps bring them back, completing the
 * level when the last one is home. A press is handled along two separate paths: the piece under it
 * moves through OnMouseDown, while the manager's Update plays the sound and places the hammer
 * wherever the press fell. The paths join only when a finished piece calls OnSwordComplete, which
 * looks at isReset on every listed piece.
 */
#include "levels/tap/SwordMaking/SwordMaking.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"

namespace Velmora::Trickset::SwordMaking {

namespace {

using Velmora::Core::AudioSources;

constexpr float kMinShift = 0.2f;  // world units
constexpr float kMaxShift = 0.4f;

}  // namespace

// ---- a piece ----

void SwordBones::Describe(engine::Schema<SwordBones>& s) {
    s.Base<engine::Behaviour>();
    s.Field("boneDirection", &SwordBones::boneDirection);
    s.Field("swordMakingManager", &SwordBones::swordMakingManager);
    s.Field("numberOfClickReset", &SwordBones::numberOfClickReset);
    s.Field("_resetStep", &SwordBones::_resetStep);
    s.Field("_isClickable", &SwordBones::_isClickable);
    s.Field("isReset", &SwordBones::isReset);
    s.Method("ResetToInitialState", &SwordBones::ResetToInitialState);
}

void SwordBones::Start() {
    // The pose is recorded before Deshape moves the piece, as it is the goal every later click
    // steers toward.
    _initialPosition = transform()->position();
    _initialRotation = transform()->rotation();
    Deshape(0.0f);
}

void SwordBones::Deshape(float) {
    const float r = engine::Random::Range(kMinShift, kMaxShift);
    engine::Vector3 p = _initialPosition;
    // Left shifts toward +x and Right toward -x: with r = 0.3, a Left piece at x = 1 starts at
    // 1.3. The shift is taken from the recorded position, so repeated calls would not add up.
    p.x += boneDirection == BoneDirection::Left ? r : -r;
    transform()->SetPosition(p);
}

void SwordBones::OnMouseDown() {
    // Pieces read no input gate, but the no-network notice holds them.
    if (GameBase::isInternetPanel) return;
    if (_isClickable) OnClickReset();
}

void SwordBones::OnClickReset() {
    // The count is a float, so 2.5 takes three clicks. A count of zero or less returns here,
    // before it can be a divisor.
    if (static_cast<float>(_resetStep) >= numberOfClickReset) {
        engine::LogInfo("Reset already completed.");
        return;
    }
    // The fraction applies to the distance still left, not to the first shift. With three clicks
    // and a shift of 0.3, t is 1/3, 2/3 and 1, leaving 0.2, about 0.067 and 0. The clamp matters
    // for fractional counts: the third click of 2.5 would give 1.2 and overshoot.
    const float t = std::clamp((static_cast<float>(_resetStep) + 1.0f) / numberOfClickReset, 0.0f, 1.0f);
    const engine::Vector3 current = transform()->position();
    _currentTargetPosition = current + t * (_initialPosition - current);
    transform()->SetPosition(_currentTargetPosition);
    ++_resetStep;
    if (static_cast<float>(_resetStep) < numberOfClickReset) return;
    _isClickable = false;
    // Must be set before the manager is called below, because OnSwordComplete reads this flag on
    // the calling piece too.
    isReset = true;
    if (engine::Collider2D* collider = GetComponent<engine::Collider2D>()) {
        engine::Destroy(collider);
        engine::LogInfo("Collider removed after full reset.");
    } else {
        engine::LogWarning("No collider found to remove.");
    }
    if (SwordMakingManager* manager = swordMakingManager.get()) manager->OnSwordComplete();
}

void SwordBones::ResetToInitialState() {
    transform()->SetPosition(_initialPosition);
    transform()->SetRotation(_initialRotation);
    _resetStep = 0;
    engine::LogInfo("Fully reset to initial state.");
}

// ---- the forge ----

void SwordMakingManager::Describe(engine::Schema<SwordMakingManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("swordBones", &SwordMakingManager::swordBones);
    s.Field("hammer", &SwordMakingManager::hammer);
}

void SwordMakingManager::Start() {
    // Pieces use this link only when their last click lands, so it does not matter whether they or
    // the manager start first.
    for (const auto& piece : swordBones)
        if (piece) piece->swordMakingManager = this;
}

void SwordMakingManager::Update() {
    if (Common::InputHeldOrOverUI()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (!pointer.down) return;
    // Plays for any press that passes the gate, on a piece or beside it, even when there is no
    // hammer or camera to show the strike.
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "swordhit");
    engine::Camera* cam = engine::Camera::main();
    if (!hammer || !cam) return;
    // Distance along z from the camera to this object, so the hammer lands in the object's plane:
    // a camera at -10 and an object at 0 give 10.
    const float depth = transform()->position().z - cam->transform()->position().z;
    hammer->transform()->SetPosition(cam->ScreenToWorldPoint(engine::Vector3(pointer.position, depth)));
    hammer->SetActive(true);
}

void SwordMakingManager::OnSwordComplete() {
    if (completed_) return;
    // A missing entry counts as not back, so an empty slot in the list holds the completion.
    for (const auto& piece : swordBones)
        if (!piece || !piece->isReset) return;
    // Set before the events go out, so a call that arrives while they run returns at the top and
    // the level completes once.
    completed_ = true;
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    EventsManager::onLevelComplete();
    engine::LogInfo("All bones reset. Level complete!");
}

}  // namespace Velmora::Trickset::SwordMaking
