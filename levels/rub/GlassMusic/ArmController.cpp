/*
 * Slides the hand toward points on the rim while the arm is held, and turns the hand's travel into
 * progress. Start takes a snapshot of the rim; a press stores the gap between hand and finger;
 * Update then steers by finger plus gap and reports the distance moved to the manager. When the
 * bar is full, the manager ends the drag by clearing isDragging.
 */
#include "levels/rub/GlassMusic/ArmController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/rub/GlassMusic/GlassMusicManager.h"

namespace Velmora::Trickset::GlassMusic {

namespace {
using Velmora::Core::AudioSources;
constexpr float kFollowRate = 15.0f;  // per second: how fast the hand closes on its rim point
}  // namespace

void ArmController::Describe(engine::Schema<ArmController>& s) {
    s.Base<engine::Behaviour>();
    s.Field("glassMusicManager", &ArmController::glassMusicManager);
    s.Field("hand", &ArmController::hand);
    s.Field("pathPoints", &ArmController::pathPoints);
    s.Field("isDragging", &ArmController::isDragging);
    s.Field("pathPositions", &ArmController::pathPositions);
    s.Field("dragOffset", &ArmController::dragOffset);
    s.Field("lastHandPosition", &ArmController::lastHandPosition);
    s.Field("mainCamera", &ArmController::mainCamera);
    s.Field("maxFillDistance", &ArmController::maxFillDistance);
}

void ArmController::Start() {
    mainCamera = engine::Camera::main();
    pathPositions.clear();
    // Empty references are skipped, so pathPositions can be shorter than pathPoints.
    for (const auto& point : pathPoints)
        if (point) pathPositions.push_back(point->position());
    if (hand) lastHandPosition = hand->position();
}

engine::Vector3 ArmController::PointerWorld() const {
    return Common::PointerWorldAtDepthOf(mainCamera.get(), transform()->position());
}

void ArmController::OnMouseDown() {
    if (Common::InputHeld() || !hand) return;
    // Keeps the grip: as long as the finger has not moved, pointer plus offset is the hand's own
    // position.
    dragOffset = hand->position() - PointerWorld();
    isDragging = true;
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "glassrubbing");
}

engine::Vector3 ArmController::NearestRimPoint(engine::Vector3 q) const {
    // Needs at least one point; Update checks for that before calling.
    engine::Vector3 best = pathPositions.front();
    float bestDistance = glm::length(best - q);
    for (const engine::Vector3& p : pathPositions) {
        const float d = glm::length(p - q);
        if (d < bestDistance) {
            best = p;
            bestDistance = d;
        }
    }
    return best;
}

void ArmController::Update() {
    if (!isDragging || !hand || pathPositions.empty() || Common::InputHeldOrOverUI()) return;
    const engine::Vector3 c = NearestRimPoint(PointerWorld() + dragOffset);
    // Local toward a world point: the level keeps the hand's parent on the world's axes.
    const float k = std::clamp(engine::Time::deltaTime() * kFollowRate, 0.0f, 1.0f);
    hand->SetLocalPosition(hand->localPosition() + (c - hand->localPosition()) * k);
    // Travel is measured on the hand, not the finger, so a finger held still stops filling the bar
    // once the hand has settled on its point.
    const float d = glm::length(hand->position() - lastHandPosition);
    if (glassMusicManager) glassMusicManager->UpdateFillBar(d, maxFillDistance);
    lastHandPosition = hand->position();
}

void ArmController::OnMouseUp() {
    // Completion has already cleared the flag and played this tone, so the release after it stays
    // silent.
    if (!isDragging) return;
    isDragging = false;
    if (!Common::InputHeld()) Common::PlayGameplaySfx(AudioSources::gameplaySounds, "glassending");
}

void ArmController::CancelDrag() { isDragging = false; }

}  // namespace Velmora::Trickset::GlassMusic
