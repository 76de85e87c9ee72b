/*
 * Runs the level around the ball: Start takes the kicker's limits from the camera, and Update lets
 * a press take up an object, slide it sideways and let it go. BallBounce drives the rest, calling
 * UpdateScore on each counted landing and Miss on a fall. The eighth landing sets hasWon, which
 * starts the win routine once and turns later misses away.
 */
#include "levels/tap/Futsal/FutsalManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/fx/TextMesh.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/CameraPick.h"
#include "levels/common/FailedAttempt.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::Futsal {

namespace {
using Velmora::Core::AudioSources;
constexpr int kWinBounces = 8;
constexpr float kBgWinScale = 2.0f;
constexpr float kWinSeconds = 1.0f;     // from the net to the completion
constexpr float kReloadSeconds = 0.5f;
}  // namespace

// hasWon and pendingReload are not listed: they are state of the running level and begin from
// their initializers.
void FutsalManager::Describe(engine::Schema<FutsalManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("isDragging", &FutsalManager::isDragging);
    s.Field("ScoreText", &FutsalManager::ScoreText);
    s.Field("selectedObject", &FutsalManager::selectedObject);
    s.Field("ballCounter", &FutsalManager::ballCounter);
    s.Field("componentsLayer", &FutsalManager::componentsLayer);
    s.Field("minX", &FutsalManager::minX);
    s.Field("maxX", &FutsalManager::maxX);
    s.Field("bg", &FutsalManager::bg);
}

engine::Camera* FutsalManager::stepCamera() const { return Common::StepCamera(); }

void FutsalManager::Start() {
    ballCounter = 0;
    const engine::Camera* camera = stepCamera();
    // Without a camera the limits keep the values they already had.
    if (!camera) {
        engine::LogError("Main Camera is not found!");
        return;
    }
    // orthographicSize is half the view's height, so times the aspect it gives half the width:
    // size 5 and aspect 0.5 give 2.5, and a camera at x = 1 gives limits of -1.5 and 3.5.
    const float half = camera->orthographicSize * camera->aspect();
    minX = camera->transform()->position().x - half;
    maxX = camera->transform()->position().x + half;
}

void FutsalManager::Update() {
    if (Common::InputHeld()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    const engine::Camera* camera = stepCamera();
    // A press that hits nothing on these layers selects nothing, so sliding onto the kicker later
    // does not take it up.
    if (pointer.down)
        if (engine::Collider2D* hit = Common::CameraPick(camera, pointer.position, componentsLayer.value)) {
            selectedObject = engine::Ref<engine::GameObject>(hit->gameObject());
            isDragging = true;
        }
    engine::GameObject* kicker = selectedObject.get();
    if (pointer.held && isDragging && kicker) {
        // The object's position is clamped, not its outline, so its centre can reach the very edge
        // of the view.
        const float x = std::clamp(Common::PointerWorld(camera, pointer.position).x, minX, maxX);
        engine::Transform* t = kicker->transform();
        // Height stays as it was, while depth is taken from the manager's own transform.
        t->SetPosition(engine::Vector3(x, t->position().y, transform()->position().z));
    }
    if (pointer.up && kicker) {
        isDragging = false;
        Common::StopGameplaySfx(AudioSources::gameplaySounds);
        selectedObject.reset();
    }
}

void FutsalManager::UpdateScore() {
    ++ballCounter;
    if (engine::TextMesh* text = ScoreText.get()) text->text = std::to_string(ballCounter);
    // The hasWon latch keeps a further landing from starting a second win routine.
    if (ballCounter >= kWinBounces && !hasWon) {
        hasWon = true;
        StartCoroutine(WinRoutine());
    }
}

engine::Routine FutsalManager::WinRoutine() {
    // Waits a frame so that the landing that called UpdateScore finishes first, with its kick
    // sound and the freezing of the ball.
    co_await engine::NextFrame();
    if (engine::GameObject* back = bg.get()) back->transform()->SetLocalScale(engine::Vector3(kBgWinScale, kBgWinScale, kBgWinScale));
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "balllNet");
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    co_await engine::WaitForSeconds(kWinSeconds);
    EventsManager::onLevelComplete();
}

void FutsalManager::Miss() {
    // A fall during the second before completion must not reload a level already won.
    if (hasWon) return;
    // Once, on a delay tied to the level object: leaving first reloads nothing.
    Common::ReloadAfterFailure(this, kReloadSeconds, pendingReload);
}

}  // namespace Velmora::Trickset::Futsal
