/*
 * Turns taps into steps along pathPoints. Update polls the pointer: an accepted tap runs
 * StartMoving, and enough idle time runs MoveBackward. Both hold _isMoving for the length of their
 * tween and change _currentWaypointIndex only in its completion callback, so mid-step taps are
 * dropped and the index names the last point reached. Arriving at the last point runs FinishGame,
 * which shuts input, drops the apple and schedules the completion.
 */
#include "levels/tap/WormApple/WormMovement.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/tap/WormApple/WormFellowCamera.h"
#include "levels/tap/WormApple/WormManager.h"

namespace Velmora::Trickset::WormApple {

namespace {

using Velmora::Core::AudioSources;

constexpr float kStepBackSeconds = 0.1f;
constexpr float kToNestSeconds = 0.3f;
constexpr float kNestDrop = 1.5f;      // world units below the nest
constexpr float kDropSeconds = 0.3f;
constexpr float kFallAwayY = -10.0f;
constexpr float kFallSeconds = 0.5f;
constexpr float kCompleteDelay = 0.8f;  // unscaled seconds

}  // namespace

void WormMovement::Describe(engine::Schema<WormMovement>& s) {
    using C = WormMovement;
    s.Base<engine::Behaviour>();
    s.Field("wormRenderer", &C::wormRenderer);
    s.Field("wormSprites", &C::wormSprites);
    s.Field("apple", &C::apple);
    s.Field("nestPosition", &C::nestPosition);
    s.Field("wormCamera", &C::wormCamera);
    s.Field("pathPoints", &C::pathPoints);
    s.Field("moveSpeed", &C::moveSpeed);
    s.Field("_isMoving", &C::_isMoving);
    s.Field("_isGameOver", &C::_isGameOver);
    s.Field("_currentWaypointIndex", &C::_currentWaypointIndex);
    s.Field("_idleTime", &C::_idleTime);
    s.Field("_timeToGoBack", &C::_timeToGoBack);
}

int WormMovement::LastPoint() const { return pathPoints.empty() ? 0 : static_cast<int>(pathPoints.size()) - 1; }

void WormMovement::Start() {
    // One missing point empties the whole path, because StartMoving and MoveBackward dereference
    // their points without a check.
    for (size_t i = 0; i < pathPoints.size(); ++i)
        if (!pathPoints[i]) {
            engine::LogError("WormMovement on '{}': pathPoints[{}] is missing; the worm stays put", gameObject()->name, i);
            pathPoints.clear();
            return;
        }
    if (pathPoints.empty()) return;
    transform()->SetPosition(pathPoints[0]->position());
    transform()->SetRotation(pathPoints[0]->rotation());
}

void WormMovement::Update() {
    if (_isGameOver || GameBase::isInputDisabled) return;
    // The no-network notice holds the taps as it holds every level's.
    if (engine::Input::PrimaryPointer().down && !_isMoving && !GameBase::isInternetPanel) {
        _idleTime = 0.0f;
        StartMoving();
    }
    // Idle time grows only while the worm stands, so a long forward step does not eat into the
    // wait before the slide.
    if (_isMoving) return;
    _idleTime += engine::Time::deltaTime();
    // _idleTime is not reset by a slide. Once past the limit it stays past it, so the next slide
    // starts as soon as the last has ended, until a tap sets it back to zero.
    if (_idleTime >= _timeToGoBack) MoveBackward();
}

void WormMovement::StartMoving() {
    if (_currentWaypointIndex >= LastPoint() || GameBase::isInputDisabled) {
        FinishGame();
        return;
    }
    // Must be set before the coroutine starts, since SwitchWormSprites loops only while it is
    // true.
    _isMoving = true;
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "WormMovement");
    engine::Transform* next = pathPoints[static_cast<size_t>(_currentWaypointIndex) + 1].get();
    // The time follows the distance, so the speed is the same on short and long stretches: 2.5
    // units at the default 5 units per second take 0.5 s.
    const float duration = glm::distance(transform()->position(), next->position()) / moveSpeed;
    if (_spriteAnimationCoroutine.running()) StopCoroutine(_spriteAnimationCoroutine);
    _spriteAnimationCoroutine = StartCoroutine(SwitchWormSprites(duration));
    // The link ends the sequence together with the worm's object; the callback relies on that, as
    // it holds a plain this.
    engine::tweens::Sequence()
        .Append(engine::tweens::Move(transform(), next->position(), duration).SetEase(engine::Ease::Linear))
        .Join(engine::tweens::RotateQuaternion(transform(), next->rotation(), duration).SetEase(engine::Ease::Linear))
        .SetLink(gameObject())
        .OnComplete([this] {
            _isMoving = false;
            ++_currentWaypointIndex;
            // The animation is usually still inside its wait here. Stopping it keeps that wait
            // from running into the next step, and sprite 0 puts back the resting look.
            if (_spriteAnimationCoroutine.running()) {
                StopCoroutine(_spriteAnimationCoroutine);
                _spriteAnimationCoroutine = engine::Coroutine();
                ShowSprite(0);
            }
            // Tested after the increment: with five points, the step from point 3 makes the index
            // 4, which equals LastPoint().
            if (_currentWaypointIndex >= LastPoint()) FinishGame();
        });
}

// An index outside the list leaves the present sprite showing.
void WormMovement::ShowSprite(size_t index) {
    if (wormRenderer && index < wormSprites.size()) wormRenderer->sprite = wormSprites[index];
}

engine::Routine WormMovement::SwitchWormSprites(float duration) {
    if (wormSprites.empty()) co_return;
    // The sprites share the step evenly, one cycle per step whatever its length: four sprites over
    // 0.5 s change every 0.125 s. The check above also keeps an empty list from dividing by zero
    // here and in the modulo below.
    const float interval = duration / static_cast<float>(wormSprites.size());
    size_t index = 0;
    while (_isMoving) {
        ShowSprite(index);
        index = (index + 1) % wormSprites.size();
        co_await engine::WaitForSeconds(interval);
    }
}

void WormMovement::MoveBackward() {
    // Point 0 is the floor. While input is held the idle time keeps growing, so a slide that is
    // due starts in the first update after the hold ends.
    if (Common::InputHeld() || _currentWaypointIndex <= 0) return;
    // Blocks taps during the slide as well, so a forward step never starts between two points.
    _isMoving = true;
    engine::Transform* prev = pathPoints[static_cast<size_t>(_currentWaypointIndex) - 1].get();
    engine::tweens::Sequence()
        .Append(engine::tweens::Move(transform(), prev->position(), kStepBackSeconds).SetEase(engine::Ease::Linear))
        .Join(engine::tweens::RotateQuaternion(transform(), prev->rotation(), kStepBackSeconds)
                  .SetEase(engine::Ease::Linear))
        .SetLink(gameObject())
        .OnComplete([this] {
            _isMoving = false;
            --_currentWaypointIndex;
        });
}

void WormMovement::FinishGame() {
    if (_isGameOver) return;
    _isGameOver = true;
    if (engine::GameObject* fruit = apple.get()) {
        if (auto* r = fruit->GetComponent<engine::SpriteRenderer>()) r->sortingOrder = 1;
        // Off the branch it hangs from, but kept in the level object so it goes with the level.
        WormManager* level = GetComponentInParent<WormManager>();
        fruit->transform()->SetParent(level ? level->transform() : nullptr, true);
        engine::Transform* t = fruit->transform();
        // Without a nest the apple spends the first 0.3 s in place and then drops from where it
        // hung. For a nest at y = 2 the drop ends at 0.5, and the callback then sends it on to
        // -10.
        const engine::Vector3 nest = nestPosition ? nestPosition->position() : t->position();
        engine::tweens::Sequence()
            .Append(engine::tweens::Move(t, nest, kToNestSeconds).SetEase(engine::Ease::OutQuad))
            .Append(engine::tweens::MoveY(t, nest.y - kNestDrop, kDropSeconds).SetEase(engine::Ease::InBounce))
            .SetLink(fruit)
            .OnComplete([t] {
                // Started outside the sequence, so it needs its own link to the apple. The three
                // moves last 1.1 s in all, so at normal time scale the completion comes while this
                // last one is still running.
                engine::tweens::MoveY(t, kFallAwayY, kFallSeconds).SetEase(engine::Ease::OutQuad).SetLink(t->gameObject());
            });
    }
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    // A copy of the reference, looked up again when the delay ends, so a follower destroyed in the
    // meantime is skipped.
    const engine::Ref<WormFellowCamera> follower = wormCamera;
    engine::tweens::DelayedCall(kCompleteDelay, [this, follower] {
        // The canvas has its own camera back before the follower goes off and before the
        // completion listeners run.
        if (auto* manager = GetComponentInParent<WormManager>()) manager->ReturnCanvasCamera();
        if (WormFellowCamera* cam = follower.get()) cam->gameObject()->SetActive(false);
        EventsManager::onLevelComplete();
    }).SetLink(gameObject());
}

}  // namespace Velmora::Trickset::WormApple
