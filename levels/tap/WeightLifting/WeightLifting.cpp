/*
 * Drives a lifter whose whole pose is one index into a list of pictures. Character::Update raises
 * the index on a press, then decides from the index and the time since the last tap whether to
 * count a lift, let the bar sink or do nothing. Both ways down run through DelayedReverse and
 * ReverseAnimation, and reverseCoroutine holds whichever is running. The counter object keeps the
 * lifts left, which Update lowers directly before asking it to refresh its text.
 */
#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InterfaceCanvas.h"
#include "levels/tap/WeightLifting/Character.h"

using Velmora::Core::AudioSources;
using Velmora::Trickset::EventsManager;
using Velmora::Trickset::GameBase;

namespace {
constexpr float kCountAfterTap = 0.1f;   // seconds at the top before the lift counts
constexpr float kSinkAfterTap = 0.5f;    // seconds below the top before the bar sinks back
constexpr float kPauseAtTop = 0.7f;      // seconds
}  // namespace

// ---- the counter ----

void WeightLiftingManager::Describe(engine::Schema<WeightLiftingManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("canvas", &WeightLiftingManager::canvas);
    s.Field("deadLiftCounter", &WeightLiftingManager::deadLiftCounter);
    s.Field("totalDeadLift", &WeightLiftingManager::totalDeadLift);
}

void WeightLiftingManager::Start() {
    Velmora::Trickset::Common::LendGameplayCamera(canvas.get());
}

// Only writes the text; the caller must have changed totalDeadLift already. The first counted lift
// of 10 therefore shows "9".
void WeightLiftingManager::CountDeadLift() {
    if (deadLiftCounter) deadLiftCounter->text = fmt::format("{0}", totalDeadLift);
}

// ---- the weightlifter ----

void Character::Describe(engine::Schema<Character>& s) {
    s.Base<engine::Behaviour>();
    s.Field("weightLiftingManager", &Character::weightLiftingManager);
    s.Field("characterRenderer", &Character::characterRenderer);
    s.Field("deadLiftingSprites", &Character::deadLiftingSprites);
    s.Field("animationSpeed", &Character::animationSpeed);
    s.Field("currentSpriteIndex", &Character::currentSpriteIndex);
    s.Field("lastTapTime", &Character::lastTapTime);
    s.Field("_oneTime", &Character::_oneTime);
    s.Field("isComplete", &Character::isComplete);
}

void Character::Start() {
    // Two pictures at least: rest and top.
    if (deadLiftingSprites.size() < 2)
        engine::LogError("{}: Character.deadLiftingSprites: {} pictures, at least 2 are needed", gameObject()->name,
                         deadLiftingSprites.size());
    if (!weightLiftingManager)
        engine::LogError("{}: Character.weightLiftingManager: no counter", gameObject()->name);
    Show(0);
}

void Character::Show(int index) {
    if (characterRenderer && index >= 0 && index < static_cast<int>(deadLiftingSprites.size()))
        characterRenderer->sprite = deadLiftingSprites[static_cast<size_t>(index)];
}

void Character::Update() {
    // With a single picture, index 0 would be rest and top at once, and lifts would count without
    // a tap.
    if (deadLiftingSprites.size() < 2 || !weightLiftingManager) return;
    // Read with no gate of its own, but the no-network notice still holds the game.
    if (GameBase::isInternetPanel) return;
    // The pointer's position isn't looked at, so a press anywhere raises the bar.
    if (engine::Input::PrimaryPointer().down && !isComplete) {
        Velmora::Trickset::Common::PlayGameplaySfx(AudioSources::gameplaySounds, "weightlift");
        currentSpriteIndex = std::min(currentSpriteIndex + 1, LastIndex());
        Show(currentSpriteIndex);
        lastTapTime = engine::Time::time();
        // A tap during a sink halts it, and the bar climbs on from the picture it had reached.
        if (reverseCoroutine.running()) StopCoroutine(reverseCoroutine);
        reverseCoroutine = {};
    }
    // While the bar pauses or moves down, the checks below must not run, or they would start a
    // second routine.
    if (reverseCoroutine.running()) return;
    const float sinceTap = engine::Time::time() - lastTapTime;
    WeightLiftingManager& counter = *weightLiftingManager;
    if (currentSpriteIndex == LastIndex()) {
        // Set in the same frame as the tap that reaches the top, so later taps can't renew
        // lastTapTime and put off the count. With 5 pictures, the fourth tap from rest gets there.
        isComplete = true;
        if (sinceTap > kCountAfterTap && counter.totalDeadLift > 0) {
            // One count per climb: the flag is cleared only when the bar is back at rest.
            if (!_oneTime) {
                _oneTime = true;
                engine::LogInfo("in counter condition");
                --counter.totalDeadLift;
                counter.CountDeadLift();
            }
            Velmora::Trickset::Common::PlayGameplaySfx(AudioSources::gameplaySounds2, "weightliftfinish");
            reverseCoroutine = StartCoroutine(DelayedReverse(kPauseAtTop));
            // The tenth lift lands here straight after its count, without waiting for the bar to
            // come down.
            if (counter.totalDeadLift == 0) {
                EventsManager::onDisableUI();
                EventsManager::onLevelComplete();
            }
        }
    } else if (currentSpriteIndex > 0 && sinceTap > kSinkAfterTap) {
        engine::LogInfo("not in counter condition");
        // isComplete stays false on this path, which is why a sinking bar can still be caught by a
        // tap.
        reverseCoroutine = StartCoroutine(DelayedReverse(0.0f));
    }
}

engine::Routine Character::DelayedReverse(float delay) {
    co_await engine::WaitForSeconds(delay);
    // The stepping routine takes its place, so a tap stops whichever is running.
    reverseCoroutine = StartCoroutine(ReverseAnimation());
}

engine::Routine Character::ReverseAnimation() {
    while (currentSpriteIndex > 0) {
        // The frame time is read afresh for each step, so the wait follows the frame rate: 2
        // frames are about 0.033 s at 60 frames per second.
        co_await engine::WaitForSeconds(animationSpeed * engine::Time::deltaTime());
        --currentSpriteIndex;
        Show(currentSpriteIndex);
    }
    // Reset only at index 0. Clearing isComplete earlier would let a tap interrupt the lowering
    // after a counted lift, with _oneTime still set.
    reverseCoroutine = {};
    _oneTime = false;
    isComplete = false;
}
