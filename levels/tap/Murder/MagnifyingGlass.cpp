#include "levels/tap/Murder/MagnifyingGlass.h"

#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/events/GameBase.h"

namespace Velmora::Trickset::Murder {

namespace {
constexpr float kSelectedTurn = 60.0f;  // degrees about z
}  // namespace

void MagnifyingGlass::Describe(engine::Schema<MagnifyingGlass>& s) {
    s.Base<engine::Behaviour>();
    s.Field("offset", &MagnifyingGlass::offset);
    s.Field("isClickable", &MagnifyingGlass::isClickable);
}

void MagnifyingGlass::Start() {
    initRot = transform()->localEulerAngles();
    selectedRot = initRot + engine::Vector3(0.0f, 0.0f, kSelectedTurn);
}

engine::Vector3 MagnifyingGlass::GetMouseWorldPosition() const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return transform()->position();
    const float depth = camera->WorldToScreenPoint(transform()->position()).z;
    return camera->ScreenToWorldPoint(engine::Vector3(engine::Input::PrimaryPointer().position, depth));
}

void MagnifyingGlass::Update() {
    // The glass reads the pointer through the hint picture's gate and over the buttons, as it was
    // made to; only the no-network notice holds it, as it holds every level.
    if (!isClickable || GameBase::isInternetPanel) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) {
        offset = transform()->position() - GetMouseWorldPosition();
        transform()->SetLocalEulerAngles(selectedRot);
    }
    if (pointer.held) {
        // The held glass stands upright: each held frame takes the start rotation again.
        transform()->SetLocalEulerAngles(initRot);
        transform()->SetPosition(GetMouseWorldPosition() + offset);
    }
}

}  // namespace Velmora::Trickset::Murder
