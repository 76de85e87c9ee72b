/*
 * Lets the player open each tap area of a picture once and sends a copy of a template part flying
 * from the tapped point to the area's target. Update casts a ray at each press and hands a listed
 * collider to SpawnAtHitPoint, which does the rest: sound, hole sprite, copy, arc and count. Areas
 * and targets are paired by list index, and clickedColliders holds both which areas are used up
 * and how far the level has come. When that set is as large as the area list, CompleteLevel closes
 * input and schedules the completion.
 */
#include "levels/tap/CrocHoles/CrocHolesHandler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/StepCamera.h"

using Velmora::Trickset::EventsManager;
using Velmora::Trickset::GameBase;

namespace {
// Longer than the default arc of 0.45 s, so the last part lands about 0.3 s before the completion.
constexpr float kCompleteDelay = 0.75f;  // seconds
}  // namespace

void CrocHolesHandler::Describe(engine::Schema<CrocHolesHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Field("clickableColliders", &CrocHolesHandler::clickableColliders);
    s.Field("holePartPrefab", &CrocHolesHandler::holePartPrefab);
    s.Field("correctSoundSource", &CrocHolesHandler::correctSoundSource);
    s.Field("correctSoundName", &CrocHolesHandler::correctSoundName);
    s.Field("targetPoints", &CrocHolesHandler::targetPoints);
    s.Field("disableClickedCollider", &CrocHolesHandler::disableClickedCollider);
    s.Field("jumpDuration", &CrocHolesHandler::jumpDuration);
    s.Field("jumpHeight", &CrocHolesHandler::jumpHeight);
}

void CrocHolesHandler::Start() {
    // An area without a target point ignores its taps, so the level could never complete.
    if (targetPoints.size() < clickableColliders.size())
        engine::LogError("{}: CrocHolesHandler.targetPoints: {} points for {} areas", gameObject()->name,
                         targetPoints.size(), clickableColliders.size());
    // Reported once here, because Update then returns early on every frame and the level takes no
    // taps.
    if (!holePartPrefab) engine::LogError("{}: CrocHolesHandler.holePartPrefab: missing", gameObject()->name);
}

engine::Camera* CrocHolesHandler::gameplayCamera() const { return Velmora::Trickset::Common::StepCamera(); }

void CrocHolesHandler::Update() {
    engine::Camera* cam = gameplayCamera();
    if (!cam || !holePartPrefab || GameBase::isInputDisabled) return;
    engine::Vector2 screen;
    if (!TryGetPointerDownPosition(screen) || EventsManager::IsPointerOverUI()) return;
    // This level reads no no-network flag of its own; the notice holds every level all the same.
    if (GameBase::isInternetPanel) return;
    // Only the collider the ray reports is considered: if it is not a listed area, the press does
    // nothing.
    const engine::RaycastHit2D hit = engine::Physics2D::GetRayIntersection(cam->ScreenPointToRay(screen));
    engine::Collider2D* collider = hit.collider.get();
    if (!collider) return;
    const auto it = std::find_if(clickableColliders.begin(), clickableColliders.end(),
                                 [collider](const auto& c) { return c.get() == collider; });
    if (it == clickableColliders.end()) return;
    SpawnAtHitPoint(collider, hit.point);
}

bool CrocHolesHandler::TryGetPointerDownPosition(engine::Vector2& screen) const {
    // The primary pointer is the first touch when there is one, else the mouse.
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (!pointer.down) return false;
    screen = pointer.position;
    return true;
}

// Expects a collider from clickableColliders, which Update has checked; the search is repeated to
// get the index that selects the target point.
void CrocHolesHandler::SpawnAtHitPoint(engine::Collider2D* hit, engine::Vector2 point) {
    const auto it = std::find_if(clickableColliders.begin(), clickableColliders.end(),
                                 [hit](const auto& c) { return c.get() == hit; });
    const size_t i = static_cast<size_t>(it - clickableColliders.begin());
    // An area without a target point ignores taps.
    if (i >= targetPoints.size() || clickedColliders.contains(hit->GetInstanceID())) return;
    // Counted before the part is made, so an area counts even if its copy or its target is
    // missing. The set holds distinct ids, so the list must not name a collider twice or the sizes
    // could never match.
    clickedColliders.insert(hit->GetInstanceID());
    PlayGameplaySound();
    EnableHoleSprite(hit);
    const engine::GameObject* original = holePartPrefab.get();
    // The copy starts at the tapped point, not at the centre of the area, with the template's
    // rotation and this object as parent.
    engine::GameObject* part = engine::Instantiate(original, engine::Vector3(point, 0.0f),
                                                   original->transform()->rotation(), transform());
    if (part) {
        // The template is inactive in the level, so its copy has to be switched on.
        part->SetActive(true);
        // The target's position is read once, at the tap; the arc does not follow a target that
        // moves later.
        if (engine::Transform* target = targetPoints[i].get())
            StartCoroutine(MoveHolePartWithJump(part, target->position()));
        else
            engine::LogError("{}: CrocHolesHandler.targetPoints[{}]: missing", gameObject()->name, i);
    }
    // With the option off, the set still refuses a second tap on the area.
    if (disableClickedCollider) hit->SetEnabled(false);
    // Checked at the press, not at the landing, so the completion delay runs alongside the last
    // arc.
    if (clickedColliders.size() == clickableColliders.size()) CompleteLevel();
}

void CrocHolesHandler::PlayGameplaySound() {
    if (correctSoundName.empty()) return;
    Velmora::Trickset::Common::PlayGameplaySfx(correctSoundSource, correctSoundName);
}

void CrocHolesHandler::EnableHoleSprite(engine::Collider2D* area) {
    // The area's own renderer comes first; one on a parent is used only when the area has none.
    auto* renderer = area->GetComponent<engine::SpriteRenderer>();
    if (!renderer) renderer = area->GetComponentInParent<engine::SpriteRenderer>();
    if (renderer) renderer->SetEnabled(true);
}

// The part is passed as a reference object held by value, so it lives in the coroutine across
// frames and can be tested again after each wait.
engine::Routine CrocHolesHandler::MoveHolePartWithJump(engine::Ref<engine::GameObject> movingPart,
                                                       engine::Vector3 targetPosition) {
    if (!movingPart) co_return;
    const engine::Vector3 start = movingPart->transform()->position();
    float elapsed = 0.0f;
    // Tested every frame, so the arc ends quietly if the part is destroyed in flight.
    while (movingPart) {
        engine::Transform* t = movingPart->transform();
        // Stands before the division, so a jumpDuration of 0 puts the part on its target at once.
        // It also ends each arc exactly on the target.
        if (elapsed >= jumpDuration) {
            t->SetPosition(targetPosition);
            co_return;
        }
        elapsed += engine::Time::deltaTime();
        const float k = std::clamp(elapsed / jumpDuration, 0.0f, 1.0f);
        engine::Vector3 p = start + (targetPosition - start) * k;
        // A half sine on top of the straight path: zero at both ends and highest midway. With the
        // defaults, 0.225 s gives k = 0.5 and the full 1.5 units of lift.
        p.y += std::sin(std::numbers::pi_v<float> * k) * jumpHeight;
        t->SetPosition(p);
        co_await engine::NextFrame();
    }
}

void CrocHolesHandler::CompleteLevel() {
    // Stops Update from taking presses; arcs already running do not read this flag and finish.
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}
