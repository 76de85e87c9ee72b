/*
 * Runs the level as a chain in which each step starts the next: spawn a batch, slide it in, wait
 * for the peeling, slide it out, then either spawn again or grow the dish and raise the completion
 * events. The chain rests only on the shrimps' reports, which arrive through OnShrimpCleaned. The
 * spawned list and the cleaned count describe the current batch alone and are reset together
 * before the next one. Delays and tweens are linked to game objects, and their callbacks test a
 * Ref before using it.
 */
#include "levels/tap/ShrimpCleaning/ShrimpCleaningManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/camera/CameraViewportHandler.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/tap/ShrimpCleaning/Shrimp.h"

namespace Velmora::Trickset::ShrimpCleaning {

namespace {
using engine::Ease;

constexpr float kSlideInSeconds = 0.5f;
constexpr float kSlideOutSeconds = 0.3f;
// Shrimp i waits i times this long: the third starts after 0.2 s and is off at 0.5 s.
constexpr float kSlideOutStagger = 0.1f;  // seconds per shrimp
constexpr float kNextBatchAfter = 1.0f;
constexpr float kDishAfter = 0.5f;
constexpr float kDishSeconds = 0.5f;
constexpr float kCompleteAfterDish = 0.3f;
constexpr float kSequenceStep = 0.5f;  // game seconds, twice
}  // namespace

void ShrimpCleaningManager::Describe(engine::Schema<ShrimpCleaningManager>& s) {
    using C = ShrimpCleaningManager;
    s.Base<engine::Behaviour>();
    s.Field("shrimpPrefab", &C::shrimpPrefab);
    s.Field("shrimpSpawnPoints", &C::shrimpSpawnPoints);
    s.Field("finalMovePoints", &C::finalMovePoints);
    s.Field("dish", &C::dish);
    s.Field("_spawnedShrimps", &C::_spawnedShrimps);
    s.Field("_cleanedShrimpsCount", &C::_cleanedShrimpsCount);
    s.Field("_numberOfCycles", &C::_numberOfCycles);
    s.Field("_maxCycles", &C::_maxCycles);
    s.Field("camera", &C::camera);
    s.Field("cameraViewportHandler", &C::cameraViewportHandler);
}

// The shorter list decides, so an index below the result is valid in both: 4 spawn points with 3
// final points give 3 shrimps.
size_t ShrimpCleaningManager::BatchSize() const { return std::min(shrimpSpawnPoints.size(), finalMovePoints.size()); }

void ShrimpCleaningManager::Start() {
    if (!shrimpPrefab) engine::LogError("{}: ShrimpCleaningManager.shrimpPrefab: missing", gameObject()->name);
    if (finalMovePoints.size() < shrimpSpawnPoints.size())
        engine::LogError("{}: ShrimpCleaningManager.finalMovePoints: {} for {} spawn points; the extra points spawn nothing",
                         gameObject()->name, finalMovePoints.size(), shrimpSpawnPoints.size());
    SpawnShrimps();
}

void ShrimpCleaningManager::SpawnShrimps() {
    if (!shrimpPrefab) return;
    const engine::GameObject* original = shrimpPrefab->gameObject();
    for (size_t i = 0; i < BatchSize(); ++i) {
        engine::Transform* spawn = shrimpSpawnPoints[i].get();
        if (!spawn || !finalMovePoints[i]) {
            engine::LogError("{}: ShrimpCleaningManager: spawn or final point {} missing", gameObject()->name, i);
            continue;
        }
        engine::GameObject* copy =
            engine::Instantiate(original, spawn->position(), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), transform());
        if (!copy) continue;
        copy->SetActive(true);
        Shrimp* shrimp = copy->GetComponent<Shrimp>();
        // Has to come before the slide-in, which makes the shrimps clickable: a press reaches its
        // shrimp through the link that Initialize sets on each piece.
        shrimp->Initialize(this);
        _spawnedShrimps.emplace_back(shrimp);
    }
    MoveIntoScreen();
}

void ShrimpCleaningManager::MoveIntoScreen() {
    for (size_t i = 0; i < _spawnedShrimps.size(); ++i) {
        Shrimp* shrimp = _spawnedShrimps[i].get();
        if (!shrimp || i >= finalMovePoints.size() || !finalMovePoints[i]) continue;
        engine::tweens::Move(shrimp->transform(), finalMovePoints[i]->position(), kSlideInSeconds)
            .SetEase(Ease::Linear)
            .SetLink(shrimp->gameObject());
    }
    // Peelable while still sliding in.
    SetShrimpClickStatus(true);
}

void ShrimpCleaningManager::SetShrimpClickStatus(bool status) {
    for (const auto& shrimp : _spawnedShrimps)
        if (shrimp) shrimp->isClickable = status;
}

void ShrimpCleaningManager::OnShrimpCleaned(Shrimp* /*shrimp*/) {
    ++_cleanedShrimpsCount;
    // With three shrimps the first two reports return here and the third goes on. This relies on
    // each shrimp reporting once; a repeated report would end the batch early.
    if (_cleanedShrimpsCount < static_cast<int>(_spawnedShrimps.size())) return;
    // Has to precede the slide-out, which empties the list this call walks through.
    SetShrimpClickStatus(false);
    MoveShrimpsBackToSpawn();
}

void ShrimpCleaningManager::MoveShrimpsBackToSpawn() {
    for (size_t i = 0; i < _spawnedShrimps.size(); ++i) {
        Shrimp* shrimp = _spawnedShrimps[i].get();
        if (!shrimp || i >= shrimpSpawnPoints.size() || !shrimpSpawnPoints[i]) continue;
        // The callback keeps its own Ref, since the list is cleared while the shrimps are still
        // sliding and an object may be gone before its tween ends.
        const engine::Ref<engine::GameObject> object(shrimp->gameObject());
        engine::tweens::Move(shrimp->transform(), shrimpSpawnPoints[i]->position(), kSlideOutSeconds)
            .SetEase(Ease::InBack)
            .SetDelay(kSlideOutStagger * static_cast<float>(i))
            .SetLink(shrimp->gameObject())
            .OnComplete([object] {
                if (object) engine::Destroy(object.get());
            });
    }
    // Reset at once, without waiting for the slides to end: the next spawn appends to this list,
    // and the count is compared with its size.
    _spawnedShrimps.clear();
    _cleanedShrimpsCount = 0;
    HandleCycleComplete();
}

void ShrimpCleaningManager::HandleCycleComplete() {
    // Counted as a batch starts to leave, not when it is gone. With a limit of 2, the first batch
    // makes 1 and schedules another spawn; the second makes 2 and goes on to the dish.
    ++_numberOfCycles;
    const engine::Ref<ShrimpCleaningManager> self(this);
    if (_numberOfCycles < _maxCycles) {
        engine::tweens::DelayedCall(kNextBatchAfter, [self] {
            if (self) self->SpawnShrimps();
        }, true).SetLink(gameObject());
        return;
    }
    // From here to the completion event pass 0.5 s of waiting, 0.5 s of growth, 0.3 s of pause and
    // two sequence steps of 0.5 s, 2.3 s in all. The level's solution checks that sum, so a change
    // to one of these times has to be carried over there.
    engine::tweens::DelayedCall(kDishAfter, [self] {
        ShrimpCleaningManager* level = self.get();
        // The dish is needed to finish: without it the chain stops here and GameComplete is not
        // reached.
        if (!level || !level->dish) return;
        engine::LogInfo("🎉 Game Complete! Dish out to shrimps!");
        engine::tweens::Scale(level->dish->transform(), 1.0f, kDishSeconds)
            .SetEase(Ease::InOutQuad)
            .SetLink(level->gameObject())
            .OnComplete([self] {
                if (!self) return;
                engine::tweens::DelayedCall(kCompleteAfterDish, [self] {
                    if (self) self->GameComplete();
                }, true).SetLink(self->gameObject());
            });
    }, true).SetLink(gameObject());
}

void ShrimpCleaningManager::GameComplete() { StartCoroutine(CompleteGameSequence()); }

engine::Routine ShrimpCleaningManager::CompleteGameSequence() {
    // The interface goes first, input is disabled half a second later, and the completion is
    // raised another half second after that.
    EventsManager::onDisableUI();
    co_await engine::WaitForSeconds(kSequenceStep);
    GameBase::isInputDisabled = true;
    co_await engine::WaitForSeconds(kSequenceStep);
    EventsManager::onLevelComplete();
}

}  // namespace Velmora::Trickset::ShrimpCleaning
