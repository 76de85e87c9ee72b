/*
 * Turns quick leftward carrot movement into falling slices and a filling bowl. Update measures the
 * movement per frame and calls SpawnSlice, which starts the tweens and a delayed FillBowl; the
 * FillBowl that reaches the end of the list calls GameComplete. _currentBowlIndex links these
 * steps: it advances only in FillBowl, so it counts the slices that have arrived in the bowl, not
 * the cuts made.
 */
#include "levels/rub/CarrotSlicing/CarrotSlicingManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "levels/common/GameplaySfx.h"
#include "levels/rub/CarrotSlicing/Carrot.h"
#include "levels/rub/templates/timedcomplete/CompleteGameSequence.h"
#include "levels/rub/templates/timedcomplete/SlicingSound.h"

namespace Velmora::Trickset::CarrotSlicing {

namespace {

using Velmora::Core::AudioSources;

constexpr int kFrameRate = 120;
constexpr float kSliceFloorY = -5.0f;
constexpr float kFallSeconds = 0.5f;
constexpr float kFadeDelay = 0.5f;
constexpr float kFadeSeconds = 0.4f;
constexpr float kStretchY = 1.2f;
constexpr float kStretchSeconds = 0.25f;  // each way
constexpr float kShortenStep = 0.2f;      // world units per slice
constexpr float kShortenMost = 4.4f;
constexpr float kShortenSeconds = 0.5f;
constexpr float kBowlDelay = 0.5f;        // unscaled seconds after the cut

}  // namespace

void CarrotSlicingManager::Describe(engine::Schema<CarrotSlicingManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("carrotTemplate", &CarrotSlicingManager::carrotTemplate);
    s.Field("spawnPoint", &CarrotSlicingManager::spawnPoint);
    s.Field("carrotCutter", &CarrotSlicingManager::carrotCutter);
    s.Field("carrotObject", &CarrotSlicingManager::carrotObject);
    s.Field("carrotSliceInBowl", &CarrotSlicingManager::carrotSliceInBowl);
    s.Field("_spawnCooldown", &CarrotSlicingManager::_spawnCooldown);
    s.Field("_downwardThreshold", &CarrotSlicingManager::_downwardThreshold);
    s.Field("_lastX", &CarrotSlicingManager::_lastX);
    s.Field("_nextSpawnTime", &CarrotSlicingManager::_nextSpawnTime);
    s.Field("_currentBowlIndex", &CarrotSlicingManager::_currentBowlIndex);
    s.Field("_isGameComplete", &CarrotSlicingManager::_isGameComplete);
    s.Field("idleTime", &CarrotSlicingManager::idleTime);
    s.Field("idleThreshold", &CarrotSlicingManager::idleThreshold);
    s.Field("isSoundPlaying", &CarrotSlicingManager::isSoundPlaying);
}

void CarrotSlicingManager::Start() {
    frameRate_.Set(kFrameRate);
    if (!ValidateReferences()) {
        // Update and SpawnSlice use these references without checking them, so the behaviour
        // switches itself off when one is missing.
        SetEnabled(false);
        return;
    }
    // Without this the first difference in Update would be measured from x = 0 instead of from
    // where the carrot lies.
    _lastX = carrotObject->transform()->position().x;
}

void CarrotSlicingManager::OnDestroy() { frameRate_.Release(); }

bool CarrotSlicingManager::ValidateReferences() const {
    bool ok = true;
    // Checks one reference and carries on, so a single run logs all the missing ones.
    const auto need = [&](bool present, const char* field) {
        if (!present) engine::LogError("{}: CarrotSlicingManager.{} is not assigned!", gameObject()->name, field);
        ok = ok && present;
    };
    need(static_cast<bool>(carrotTemplate), "carrotTemplate");
    need(static_cast<bool>(spawnPoint), "spawnPoint");
    need(static_cast<bool>(carrotCutter), "carrotCutter");
    need(static_cast<bool>(carrotObject), "carrotObject");
    return ok;
}

void CarrotSlicingManager::Update() {
    if (_isGameComplete || !carrotObject->isDragging || !carrotCutter->isCarrotInteract) return;
    const float x = carrotObject->transform()->position().x;
    const float diff = x - _lastX;
    // Runs before the cut test because the sound needs the movement of frames that cut nothing as
    // well.
    UpdateSlicingSound({idleTime, idleThreshold, isSoundPlaying}, diff, "Carrot");
    // With the defaults, a step from x 1.00 to 0.92 gives -0.08 and cuts, while -0.03 or a move to
    // the right does not. A cut at 2.0 s blocks the next until 2.1 s, about 12 frames at 120 per
    // second.
    if (engine::Time::time() >= _nextSpawnTime && diff < -_downwardThreshold) {
        SpawnSlice();
        _nextSpawnTime = static_cast<float>(engine::Time::time()) + _spawnCooldown;
    }
    // Updated whether or not a slice fell, so a slow pull does not add up over several frames into
    // a cut.
    _lastX = x;
}

void CarrotSlicingManager::SpawnSlice() {
    // With the bowl full, or with no bowl pictures at all, nothing is cut.
    if (_currentBowlIndex >= static_cast<int>(carrotSliceInBowl.size())) return;
    const float x = carrotObject->transform()->position().x;
    // Under the level object rather than the scene, so leaving the level takes the slice too.
    engine::GameObject* slice = engine::Instantiate(carrotTemplate.get(), engine::Vector3(x, spawnPoint->position().y, 0.0f),
                                                    engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), transform());
    slice->SetActive(true);  // the template waits switched off in the level object
    engine::Transform* t = slice->transform();
    // Two yoyo loops stretch the slice and bring it back, 0.5 s together, which matches the fall.
    engine::tweens::ScaleY(t, kStretchY, kStretchSeconds)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetLink(slice);
    if (engine::GameObject* body = carrotObject->carrotChild.get()) {
        // The target is an absolute local y, not a step from the current one: index 0 gives -0.2,
        // index 4 gives -1.0, and from index 21 on it stays at -4.4.
        const float shortened = -std::min(kShortenStep * static_cast<float>(_currentBowlIndex + 1), kShortenMost);
        engine::tweens::LocalMoveY(body->transform(), shortened, kShortenSeconds)
            .SetEase(engine::Ease::OutQuad)
            .SetLink(body);
    }
    engine::tweens::Move(t, engine::Vector3(x, kSliceFloorY, 0.0f), kFallSeconds).SetEase(engine::Ease::OutQuad).SetLink(slice);
    if (auto* picture = slice->GetComponent<engine::SpriteRenderer>()) {
        const engine::Ref<engine::GameObject> copy(slice);
        // The delay equals the fall time, so the slice starts to fade as it lands and is destroyed
        // 0.9 s after the cut.
        engine::tweens::Fade(picture, 0.0f, kFadeSeconds).SetDelay(kFadeDelay).SetLink(slice).OnComplete([copy] {
            if (copy) engine::Destroy(copy.get());
        });
    }
    // The call fires later, when the manager may already be gone, so it goes through a reference
    // that is tested first.
    const engine::Ref<CarrotSlicingManager> self(this);
    engine::tweens::DelayedCall(kBowlDelay, [self] {
        if (self) self->FillBowl();
    }).SetLink(gameObject());
}

void CarrotSlicingManager::FillBowl() {
    const int bowl = static_cast<int>(carrotSliceInBowl.size());
    // Several cuts can be waiting when the last picture appears; the later calls stop here, so the
    // completion is not started twice.
    if (_currentBowlIndex >= bowl) return;
    if (engine::GameObject* shown = carrotSliceInBowl[static_cast<size_t>(_currentBowlIndex)].get()) {
        shown->SetActive(true);
        engine::tweens::PunchScale(shown->transform(), engine::Vector3(0.1f), 0.3f, 5, 0.5f).SetLink(shown);
    }
    // An empty entry in the list still counts, so a missing picture does not hold up the end of
    // the level.
    ++_currentBowlIndex;
    if (_currentBowlIndex >= bowl) {
        Common::StopGameplaySfx(AudioSources::gameplaySounds);
        GameComplete();
    }
}

void CarrotSlicingManager::GameComplete() {
    StartCoroutine(CompleteGameSequence(CompletionVariant::Slicing));
    // From here on Update returns at its first test, so no further slice or slicing sound starts.
    _isGameComplete = true;
    carrotObject->isDragging = false;
    frameRate_.Release();  // the level ends here for the frame rate, not when its object goes
}

}  // namespace Velmora::Trickset::CarrotSlicing
