/*
 * Turns downward movement of the dragged potato into fries. Start checks the references and
 * records the potato's height and scale; Update then compares heights from frame to frame and
 * calls SpawnFry for a fast enough move. SpawnFry drops a fry, shows the next slice in the bowl
 * and shrinks the potato, and the cut that reaches the end of the bowl list calls GameComplete.
 * The potato itself is moved by DragManager; this class reads its position and isDragging flag.
 */
#include "levels/rub/PotatoSlicing/SlicingManager.h"

#include <algorithm>

#include "engine/core/Bounds.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "levels/common/GameplaySfx.h"
#include "levels/rub/PotatoSlicing/PotatoDrag.h"
#include "levels/rub/templates/timedcomplete/CompleteGameSequence.h"
#include "levels/rub/templates/timedcomplete/SlicingSound.h"

namespace Velmora::Trickset::PotatoSlicing {

namespace {

using Velmora::Core::AudioSources;

constexpr int kFrameRate = 120;
constexpr float kFryMinX = -1.7f, kFryMaxX = 1.4f;
constexpr float kFryFloorY = -2.5f;
constexpr float kFallSeconds = 0.5f;
// Equal to the fall time, so a fry starts to fade as it lands and is gone 0.9 s after the cut.
constexpr float kFadeDelay = 0.5f;
constexpr float kFadeSeconds = 0.4f;
constexpr float kShrinkSeconds = 0.15f;

}  // namespace

void SlicingManager::Describe(engine::Schema<SlicingManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("fryTemplate", &SlicingManager::fryTemplate);
    s.Field("spawnPoint", &SlicingManager::spawnPoint);
    s.Field("slicingZone", &SlicingManager::slicingZone);
    s.Field("potatoObject", &SlicingManager::potatoObject);
    s.Field("spawnCooldown", &SlicingManager::spawnCooldown);
    s.Field("downwardThreshold", &SlicingManager::downwardThreshold);
    s.Field("sliceInBowl", &SlicingManager::sliceInBowl);
    s.Field("lastY", &SlicingManager::lastY);
    s.Field("nextSpawnTime", &SlicingManager::nextSpawnTime);
    s.Field("sliceRotation", &SlicingManager::sliceRotation);
    s.Field("currentBowlIndex", &SlicingManager::currentBowlIndex);
    s.Field("isGameComplete", &SlicingManager::isGameComplete);
    s.Field("initialPotatoScale", &SlicingManager::initialPotatoScale);
    s.Field("finalPotatoScale", &SlicingManager::finalPotatoScale);
    s.Field("idleTime", &SlicingManager::idleTime);
    s.Field("idleThreshold", &SlicingManager::idleThreshold);
    s.Field("isSoundPlaying", &SlicingManager::isSoundPlaying);
}

void SlicingManager::Start() {
    frameRate_.Set(kFrameRate);
    if (!ValidateReferences()) {
        // Update and its helpers use the references without testing them, so a missing one must
        // stop the component here.
        SetEnabled(false);
        return;
    }
    // Without this the first difference would be measured from lastY's stored value and could
    // count as a cut.
    lastY = potatoObject->transform()->position().y;
    initialPotatoScale = potatoObject->transform()->localScale();
}

// Covers a level that is left before it is completed; GameComplete releases the rate earlier.
void SlicingManager::OnDestroy() { frameRate_.Release(); }

bool SlicingManager::ValidateReferences() const {
    bool ok = true;
    // Goes on after a failure, so one start logs all the missing references and not just the
    // first.
    const auto need = [&](bool present, const char* line) {
        if (!present) engine::LogError("{}", line);
        ok = ok && present;
    };
    need(static_cast<bool>(fryTemplate), "Fry prefab is not assigned!");
    need(static_cast<bool>(spawnPoint), "Spawn point is not assigned!");
    need(static_cast<bool>(slicingZone), "Slicing zone collider is not assigned!");
    need(static_cast<bool>(potatoObject), "Potato object is not assigned!");
    return ok;
}

bool SlicingManager::IsPotatoInZone() const {
    // The zone and the potato share one z plane: x and y decide.
    const engine::Vector3 p = potatoObject->transform()->position();
    const engine::Bounds zone = slicingZone->bounds();
    const engine::Vector3 lo = zone.min(), hi = zone.max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
}

void SlicingManager::Update() {
    // lastY is not updated on frames that stop here, so the first difference after a pause is
    // measured from the last height seen while dragging inside the zone.
    if (isGameComplete || !potatoObject->isDragging || !IsPotatoInZone()) return;
    const float y = potatoObject->transform()->position().y;
    const float diff = y - lastY;
    UpdateSlicingSound({idleTime, idleThreshold, isSoundPlaying}, diff, "Potato");
    // With the threshold at 0.05, a move from 2.00 to 1.93 (-0.07) cuts and one to 1.96 (-0.04)
    // does not. An upward move gives a positive difference and cannot cut. The cooldown spaces out
    // the cuts of one long stroke.
    if (engine::Time::time() >= nextSpawnTime && diff < -downwardThreshold) {
        SpawnFry();
        nextSpawnTime = static_cast<float>(engine::Time::time()) + spawnCooldown;
    }
    lastY = y;
}

void SlicingManager::SpawnFry() {
    const int bowl = static_cast<int>(sliceInBowl.size());
    // Also returns for an empty bowl list, which keeps the division by bowl below from dividing by
    // zero.
    if (currentBowlIndex >= bowl) return;
    const float x = engine::Random::Range(kFryMinX, kFryMaxX);
    // An empty tilt list lays the fries straight.
    const int k = sliceRotation.empty() ? -1 : engine::Random::Range(0, static_cast<int>(sliceRotation.size()));
    // The -1 is tested before the cast, since as a size_t it would become a huge index.
    const float tilt = k < 0 ? 0.0f : sliceRotation[static_cast<size_t>(k)];
    // Under the level object rather than the scene, so leaving the level takes the fry too.
    engine::GameObject* fry = engine::Instantiate(
        fryTemplate.get(), engine::Vector3(x, spawnPoint->position().y, 0.0f),
        engine::math::Euler(engine::Vector3(0.0f, 0.0f, tilt)), transform());
    fry->SetActive(true);  // the template waits switched off in the level object
    engine::tweens::Move(fry->transform(), engine::Vector3(x, kFryFloorY, 0.0f), kFallSeconds)
        .SetEase(engine::Ease::InQuad)
        .SetLink(fry);
    if (auto* picture = fry->GetComponent<engine::SpriteRenderer>()) {
        // The callback keeps a Ref and tests it, so a fry that is already gone is not destroyed
        // again.
        const engine::Ref<engine::GameObject> copy(fry);
        engine::tweens::Fade(picture, 0.0f, kFadeSeconds).SetDelay(kFadeDelay).SetLink(fry).OnComplete([copy] {
            if (copy) engine::Destroy(copy.get());
        });
    }
    // An empty entry shows nothing but still counts as a cut, so the bowl can fill up and the
    // level can end.
    if (engine::GameObject* shown = sliceInBowl[static_cast<size_t>(currentBowlIndex)].get()) shown->SetActive(true);
    ++currentBowlIndex;
    // The index is already raised, so the last cut gives exactly 1. In a bowl of 10 the third cut
    // gives 0.3, which takes a scale of 1 towards 0.3 to 0.79.
    const float t = std::clamp(static_cast<float>(currentBowlIndex) / static_cast<float>(bowl), 0.0f, 1.0f);
    // Worked out from the scale at start and not the current one, so a cut made during the 0.15 s
    // shrink does not add up errors.
    engine::tweens::Scale(potatoObject->transform(), initialPotatoScale + t * (finalPotatoScale - initialPotatoScale),
                          kShrinkSeconds)
        .SetEase(engine::Ease::OutQuad)
        .SetLink(potatoObject->gameObject());
    if (currentBowlIndex >= bowl) {
        Common::StopGameplaySfx(AudioSources::gameplaySounds);
        GameComplete();
    }
}

void SlicingManager::GameComplete() {
    StartCoroutine(CompleteGameSequence(CompletionVariant::Slicing));
    // Stops Update from cutting again while the completion routine runs; clearing isDragging ends
    // the drag as far as this class is concerned.
    isGameComplete = true;
    potatoObject->isDragging = false;
    // The rate goes back as the level ends, not only when its object goes.
    frameRate_.Release();
}

}  // namespace Velmora::Trickset::PotatoSlicing
