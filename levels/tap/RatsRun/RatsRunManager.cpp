/*
 * Turns presses into caught rats and completes the level when none is left. Awake and Start
 * prepare the rats and fill aliveRatsList; then each press goes through HandleTap to Rat::Kill.
 * The rat itself leaves the list and calls OnRatKilled once its fade ends, so the list shrinks
 * about 1.6 s after the catch and not at the tap.
 */
#include "levels/tap/RatsRun/RatsRunManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/gameplay/GameManager.h"
#include "levels/common/InputGate.h"
#include "levels/drag/templates/controller/ControllerKit.h"
#include "levels/tap/RatsRun/CatPaw.h"
#include "levels/tap/RatsRun/Rat.h"

namespace Velmora::Trickset::RatsRun {

namespace {
constexpr float kStartGap = 0.6f;        // seconds between the rats' first runs
constexpr float kCompleteDelay = 0.5f;
}  // namespace

void RatsRunManager::Describe(engine::Schema<RatsRunManager>& s) {
    using C = RatsRunManager;
    s.Base<engine::Behaviour>();
    s.Field("canvas", &C::canvas);
    s.Field("catPaw", &C::catPaw);
    s.Field("ratHitSfxName", &C::ratHitSfxName);
    s.Field("onLevelCompleteStarted", &C::onLevelCompleteStarted);
}

void RatsRunManager::Awake() {
    int i = 0;
    // The rats start at 0, 0.6, 1.2 s and so on, in the order the search returns them. Inactive
    // ones are included and take a slot too.
    for (Rat* rat : gameObject()->GetComponentsInChildren<Rat>(true)) rat->startDelay = static_cast<float>(i++) * kStartGap;
}

void RatsRunManager::Start() {
    if (canvas && GameManager::instance) canvas->worldCamera = GameManager::instance->mainCamera;
    for (Rat* rat : gameObject()->GetComponentsInChildren<Rat>(true)) {
        rat->ratsRunManager = this;
        // Keeps a rat that is already in the list from being entered twice.
        if (std::find(aliveRatsList.begin(), aliveRatsList.end(), engine::Ref<Rat>(rat)) == aliveRatsList.end())
            aliveRatsList.emplace_back(rat);
    }
}

void RatsRunManager::Update() {
    if (Common::InputHeldOrOverUI() || !engine::Input::PrimaryPointer().down) return;
    HandleTap();
}

engine::Vector3 RatsRunManager::GetMouseWorldPosition() const {
    return Controller::PointerWorld(engine::Camera::main(), Controller::PointerPlane::ControllerPlane, transform());
}

void RatsRunManager::HandleTap() {
    const engine::Vector3 p = GetMouseWorldPosition();
    if (catPaw) catPaw->PlayHitAnimation(p);
    // The paw has already played, so a miss shows it too. One collider comes back, so a tap
    // catches at most one rat even where several overlap.
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint(engine::Vector2(p));
    Rat* rat = hit ? hit->gameObject()->GetComponent<Rat>() : nullptr;
    if (!rat) return;
    PlayGameplaySfx(ratHitSfxName);
    rat->Kill();
}

void RatsRunManager::OnRatKilled() {
    if (!aliveRatsList.empty() || completed_) return;
    // Latched before the request, so completion is asked for once.
    completed_ = true;
    Controller::RequestCompletion(*this, onLevelCompleteStarted, kCompleteDelay, true);
}

void RatsRunManager::PlayGameplaySfx(const std::string& sfxName) const { Controller::PlayGameplaySfx(sfxName); }

}  // namespace Velmora::Trickset::RatsRun
