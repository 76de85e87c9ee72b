/*
 * Carries a pea from the moment its pod shows it until it has left the screen. Start and Update
 * decide when the collider comes on, depending on whether the pointer is still held. Release,
 * called by the controller on a hit, shuts the collider and plays a jump followed by a flight. The
 * end of that flight reports back to the controller and hides the pea, so the level's count
 * follows finished flights, not pops.
 */
#include "levels/tap/Peas/PeaItem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "levels/tap/Peas/PeasLevelController.h"

namespace Velmora::Trickset::Peas {

namespace {

using engine::Vector3;

constexpr float kTopMargin = 2.0f;      // world units above the camera's top edge
constexpr float kTopWithoutCamera = 10.0f;
constexpr float kSideDrift = 0.3f;      // world units either way
constexpr float kPopPunch = 0.2f;       // scale on every axis
constexpr int kPunchVibrato = 5;
constexpr float kPunchElasticity = 0.5f;

// Height a pea must reach to be out of sight. An orthographic size is half the view's height, so a
// camera at y 0 with size 5 gives 0 + 5 + 2 = 7.
float TopOfScreen() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return kTopWithoutCamera;
    return camera->transform()->position().y + camera->orthographicSize + kTopMargin;
}

}  // namespace

void PeaItem::Describe(engine::Schema<PeaItem>& s) {
    s.Base<engine::Behaviour>();
    s.Field("exitSpeed", &PeaItem::exitSpeed);
    s.Field("exitCurveHeight", &PeaItem::exitCurveHeight);
    s.Field("popDuration", &PeaItem::popDuration);
    s.Field("maxExitDuration", &PeaItem::maxExitDuration);
    s.Field("releasedSortingOrderBoost", &PeaItem::releasedSortingOrderBoost);
    s.Field("controller", &PeaItem::controller);
    s.Field("col", &PeaItem::col);
    s.Field("peaRenderer", &PeaItem::peaRenderer);
    s.Field("released", &PeaItem::released);
}

void PeaItem::Awake() {
    col = GetComponent<engine::Collider2D>();
    peaRenderer = GetComponent<engine::SpriteRenderer>();
}

void PeaItem::Initialize(PeasLevelController* owner) { controller = owner; }

void PeaItem::Start() {
    // The press that opened the pod must not pop the peas under it. A pea shown by a tap that has
    // already ended is poppable at once; waiting for a release that came before would leave it
    // off for good.
    if (engine::Input::PrimaryPointer().held)
        waitingForRelease_ = true;
    else
        EnableCollider();
}

void PeaItem::Update() {
    if (!waitingForRelease_ || engine::Input::PrimaryPointer().held) return;
    waitingForRelease_ = false;
    EnableCollider();
}

void PeaItem::EnableCollider() {
    // A popped pea must not become hittable again.
    if (released) return;
    if (!col) col = GetComponent<engine::Collider2D>();
    if (col) col->SetEnabled(true);
}

void PeaItem::Release() {
    if (released) return;
    // Set first, so a second call returns at the guard and the pea starts one flight and is
    // counted once. Clearing the wait keeps Update from trying to switch the collider on.
    released = true;
    waitingForRelease_ = false;
    if (col) col->SetEnabled(false);
    const float top = TopOfScreen();
    engine::Transform* pea = transform();
    // Tweens still running on the pea are stopped before its position is read, so that they do not
    // compete with the flight.
    engine::tweens::Kill(pea);
    if (peaRenderer) peaRenderer->sortingOrder += releasedSortingOrderBoost;

    const Vector3 from = pea->position();
    const Vector3 jump = from + Vector3(0.0f, exitCurveHeight, 0.0f);
    const float drift = engine::Random::Range(-kSideDrift, kSideDrift);
    // Distance over speed, held between the two limits. With the default values, a pea at y 0
    // jumps to 1.5; a top of 7 leaves 5.5 units, and 5.5 / 20 = 0.275 s is cut to 0.25 s.
    // std::clamp requires popDuration to be no greater than maxExitDuration.
    const float flight = std::clamp(std::abs(top - jump.y) / exitSpeed, popDuration, maxExitDuration);
    const engine::Ref<PeaItem> self(this);
    // The punch is joined to the jump and runs alongside it; the flight is appended and starts
    // after both. It drifts up to 0.3 units sideways and keeps the pea's own z.
    engine::tweens::Sequence()
        .Append(engine::tweens::Move(pea, jump, popDuration).SetEase(engine::Ease::OutBack))
        .Join(engine::tweens::PunchScale(pea, Vector3(kPopPunch), popDuration, kPunchVibrato, kPunchElasticity))
        .Append(engine::tweens::Move(pea, Vector3(jump.x + drift, top, from.z), flight).SetEase(engine::Ease::InQuad))
        .SetLink(gameObject())
        .OnComplete([self] {
            // The reference is tested because the callback runs later, when the pea may no longer
            // exist.
            if (!self) return;
            if (self->controller) self->controller->OnPeaReleased();
            self->gameObject()->SetActive(false);
        });
}

}  // namespace Velmora::Trickset::Peas
