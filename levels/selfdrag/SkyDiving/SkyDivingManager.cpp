/*
 * Runs a level in which divers are dragged into a formation while clouds rise behind them. A diver
 * that starts snapping into place locks itself and asks the manager to check the whole list; when
 * no diver is left unlocked, input and sound stop and completion is scheduled. The clouds share no
 * state with the divers: they are measured and scattered once, then moved each frame and sent back
 * below the view after reaching its top.
 */
#include "levels/selfdrag/SkyDiving/SkyDivingManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"

namespace Velmora::Trickset::SkyDiving {

using SelfDrag::Channel;

void SkyDivingCharacter::SnapStarted() {
    // Has to be set before CheckWin(), which would otherwise find this diver unlocked and return,
    // leaving the last snap without a win.
    isLocked = true;
    // The win check does not wait for the move.
    if (skyDivingManager) skyDivingManager->CheckWin();
}

void SkyDivingCharacter::Describe(engine::Schema<SkyDivingCharacter>& s) {
    Fields<SkyDivingCharacter>()
        .Field("skyDivingManager", &SkyDivingCharacter::skyDivingManager)
        .Field("finalPosition", &SkyDivingCharacter::finalPosition)
        .Field("isLocked", &SkyDivingCharacter::isLocked)
        .Declare(s, "skyDivingManager finalPosition isDragging offset isLocked _mainCamera");
}

void SkyDivingManager::Start() {
    // SnapStarted() reports through this reference, so it is set here for the listed divers, over
    // any value from scene data.
    for (const auto& diver : characters)
        if (diver) diver->skyDivingManager = this;
    SelfDrag::PlayClip(Channel::gameplaySounds, "SkyDivingLoop", true);
}

void SkyDivingManager::CheckWin() {
    for (const auto& diver : characters)
        if (diver && !diver->isLocked) return;
    GameBase::isInputDisabled = true;
    SelfDrag::StopChannel(Channel::gameplaySounds);
    EventsManager::onDisableUI();
    // CompletionSeconds() returns the same 0.7, so change both together. The last diver's 0.2 s
    // snap has only just begun here and still fits within the delay.
    EventsManager::ScheduleLevelComplete(this, 0.7f);
}

std::optional<SelfDragMove> SkyDivingManager::NextMove() {
    for (const auto& diver : characters)
        if (diver && !diver->isLocked) return SelfDragMove::DragTo(diver->gameObject(), diver->finalPosition, 0.4f);
    return std::nullopt;
}

bool SkyDivingManager::GoalReached() const {
    // The loop below would find nothing unlocked in an empty list and report success, hence this
    // test.
    if (characters.empty()) return false;
    for (const auto& diver : characters)
        if (diver && !diver->isLocked) return false;
    return true;
}

void SkyDivingManager::Describe(engine::Schema<SkyDivingManager>& s) {
    s.Field("characters", &SkyDivingManager::characters);
}

// ---- clouds ----

void CloudMovement::Awake() {
    mainCamera = SelfDrag::MainCamera();
    engine::Camera* cam = mainCamera.get();
    // orthographicSize is half the view's height: a size of 11 gives 22 units, and an aspect of
    // 0.5 then gives a width of 11. This is read once, so later camera changes are not followed.
    screenHeight = cam ? 2.0f * cam->orthographicSize : 22.0f;
    screenWidth = cam ? cam->aspect() * screenHeight : 12.0f;
    const size_t n = clouds.size();
    // These lists run parallel to clouds by index. Null clouds keep their default entries so that
    // the indices stay aligned.
    cloudHeights.assign(n, 0.0f);
    cloudSpeeds.assign(n, baseSpeed);
    driftPhases.assign(n, 0.0f);
    initialPositions.assign(n, engine::Vector3(0.0f));
    for (size_t i = 0; i < n; ++i) {
        engine::GameObject* cloud = clouds[i].get();
        if (!cloud) continue;
        if (auto* r = cloud->GetComponent<engine::SpriteRenderer>()) cloudHeights[i] = r->bounds().size().y;
        cloudSpeeds[i] = baseSpeed + engine::Random::Range(-speedVariation, speedVariation);
        engine::Vector3 p = cloud->transform()->position();
        p.x = engine::Random::Range(-screenWidth / 2.0f, screenWidth / 2.0f);
        cloud->transform()->SetPosition(p);
        initialPositions[i] = p;
        driftPhases[i] = engine::Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    }
}

void CloudMovement::Update() {
    const float dt = engine::Time::deltaTime(), t = engine::Time::time();
    const float h = screenHeight;
    // The second bound leaves out clouds added after Awake(), which have no entries in the
    // parallel lists.
    for (size_t j = 0; j < clouds.size() && j < cloudSpeeds.size(); ++j) {
        engine::GameObject* cloud = clouds[j].get();
        if (!cloud) continue;
        engine::Vector3 p = cloud->transform()->position();
        float x;
        float y = p.y + cloudSpeeds[j] * dt;
        // Tests the cloud's upper edge, with the view taken as centred on y = 0. At h = 22 a cloud
        // 2 units high turns back once y passes 10 and restarts at -11 - 1 = -12, wholly below the
        // view, where the jump in x is not seen.
        if (y + cloudHeights[j] / 2.0f > h / 2.0f) {
            x = engine::Random::Range(-screenWidth / 2.0f, screenWidth / 2.0f);
            y = -h / 2.0f - cloudHeights[j] / 2.0f;
            initialPositions[j] = {x, y, p.z};
            cloudSpeeds[j] = baseSpeed + engine::Random::Range(-speedVariation, speedVariation);
            driftPhases[j] = engine::Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
        } else {
            // Worked out from the stored x rather than the current one, so the sway stays within
            // driftAmplitude of it and does not add up over frames.
            x = initialPositions[j].x + driftAmplitude * std::sin(t * driftFrequency + driftPhases[j]);
        }
        // With h = 22 and scaleVariation 0.2, y = 0 gives 1.1. The clamp holds the scale at 1
        // while a cloud is still below the view. The result replaces any scale set in the scene.
        const float s = 1.0f + scaleVariation * std::clamp((y + h / 2.0f) / h, 0.0f, 1.0f);
        cloud->transform()->SetLocalScale({s, s, 1.0f});
        cloud->transform()->SetPosition({x, y, p.z});
    }
}

void CloudMovement::Describe(engine::Schema<CloudMovement>& s) { s.Field("clouds", &CloudMovement::clouds); }

}  // namespace Velmora::Trickset::SkyDiving
