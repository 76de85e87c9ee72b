/*
 * Turns pointer input into opened pods and popped peas, and ends the level when the last pea has
 * flown. Start links the pods to this controller and adds up their peas; Update then probes the
 * physics world under the pointer and calls Open or Release on what it finds. Peas report back
 * through OnPeaReleased, where the two counters meet. Sounds go through the clip cache kept here
 * and play on new sources.
 */
#include "levels/tap/Peas/PeasLevelController.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "framework/events/EventsManager.h"
#include "framework/state/SettingsState.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::Peas {

void PeasLevelController::Describe(engine::Schema<PeasLevelController>& s) {
    using C = PeasLevelController;
    s.Base<engine::Behaviour>();
    s.Field("pods", &C::pods);
    s.Field("peaLayerMask", &C::peaLayerMask);
    s.Field("completeDelay", &C::completeDelay);
    s.Field("interactSfxNames", &C::interactSfxNames);
    s.Field("peaOpenSfxName", &C::peaOpenSfxName);
    s.Field("onLevelCompleteStarted", &C::onLevelCompleteStarted);
    s.Field("totalPeas", &C::totalPeas);
    s.Field("releasedPeas", &C::releasedPeas);
    s.Field("isComplete", &C::isComplete);
    s.Field("gameplayCamera", &C::gameplayCamera);
}

void PeasLevelController::Start() {
    gameplayCamera = Common::StepCamera(Common::CameraFallback::MainCamera);
    if (pods.empty())
        for (PeaPod* pod : GetComponentsInChildren<PeaPod>(true)) pods.emplace_back(pod);
    for (const engine::Ref<PeaPod>& pod : pods) {
        if (!pod) continue;
        // The link must be made before a pea is popped: it is the way a finished flight reaches
        // OnPeaReleased.
        pod->Initialize(this);
        totalPeas += pod->PeaCount();
    }
}

void PeasLevelController::Update() {
    if (isComplete || Common::InputHeldOrOverUI()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    // The press goes first. If the pointer is also held in that frame, the held probe already sees
    // what the press did.
    if (pointer.down) HandlePointerDown(GetWorldPoint());
    if (pointer.held) HandlePointerHeld(GetWorldPoint());
}

engine::Vector3 PeasLevelController::GetWorldPoint() const {
    const engine::Camera* camera = gameplayCamera ? gameplayCamera.get() : engine::Camera::main();
    const float z = transform()->position().z;
    if (!camera) return engine::Vector3(0.0f, 0.0f, z);
    const engine::Vector2 screen = engine::Input::PrimaryPointer().position;
    // The camera wants the distance from itself to the plane, not a world z: a camera at z -10 and
    // a controller at 0 give a depth of 10. The result is then put back on the controller's z.
    const float depth = std::abs(camera->transform()->position().z - z);
    const engine::Vector3 world = camera->ScreenToWorldPoint(engine::Vector3(screen.x, screen.y, depth));
    return engine::Vector3(world.x, world.y, z);
}

void PeasLevelController::HandlePointerDown(engine::Vector3 point) {
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint(engine::Vector2(point.x, point.y), peaLayerMask.value);
    if (!hit) return;
    // The pea is looked for first, on the hit object itself. The pod lookup climbs the parents, so
    // a pea lying below its pod would answer to that one too and open the pod instead of popping.
    if (auto* pea = hit->GetComponent<PeaItem>()) {
        PlayRandomInteractSfx();
        pea->Release();
        return;
    }
    if (auto* pod = hit->GetComponentInParent<PeaPod>()) {
        PlayGameplaySfx(peaOpenSfxName);
        pod->Open();
    }
}

// Sweeping pops peas but ignores pods, which need a fresh press. Release switches the pea's
// collider off, so holding still over it does not replay the sound frame after frame.
void PeasLevelController::HandlePointerHeld(engine::Vector3 point) {
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint(engine::Vector2(point.x, point.y), peaLayerMask.value);
    auto* pea = hit ? hit->GetComponent<PeaItem>() : nullptr;
    if (!pea) return;
    PlayRandomInteractSfx();
    pea->Release();
}

void PeasLevelController::OnPeaReleased() {
    ++releasedPeas;
    // With 3 peas, the first two calls leave at 1 < 3 and 2 < 3, and the third goes on. Setting
    // isComplete before the event is raised also stops Update from taking further input.
    if (releasedPeas < totalPeas || isComplete) return;
    isComplete = true;
    onLevelCompleteStarted.Invoke();
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, completeDelay);
}

void PeasLevelController::PlayRandomInteractSfx() {
    // An empty list has no valid index to draw.
    if (interactSfxNames.empty()) return;
    PlayGameplaySfx(interactSfxNames[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(interactSfxNames.size())))]);
}

void PeasLevelController::PlayGameplaySfx(const std::string& sfxName) {
    // The setting is read at each call, so a change applies from the next sound on. A name without
    // a clip stays silent.
    if (!Velmora::Core::SettingsState::SoundState()) return;
    const std::shared_ptr<engine::AudioClip> clip = GetGameplaySfxClip(sfxName);
    if (clip) Common::PlayOnNewSource(gameObject(), "Peas SFX - " + clip->name, clip);
}

std::shared_ptr<engine::AudioClip> PeasLevelController::GetGameplaySfxClip(const std::string& sfxName) {
    return sfxCache.Get(sfxName);
}

}  // namespace Velmora::Trickset::Peas
