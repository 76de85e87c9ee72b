/*
 * Drags the pan after the primary pointer and lets the butter card take input only during the
 * drag. A press stores the gap between pan and pointer, held frames ease the pan towards pointer
 * plus gap, and lifting ends both the drag and the card's input.
 */
#include "levels/rub/ButterInPan/Pan.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "levels/common/CameraPick.h"
#include "levels/common/InputGate.h"
#include "levels/rub/discovering/ScratchCardManager.h"

namespace Velmora::Trickset::ButterInPan {

namespace {
constexpr float kLowestY = -6.0f, kHighestY = 0.0f;  // world units
constexpr float kEase = 0.2f;                         // of the way a frame
}  // namespace

void Pan::Update() {
    if (Common::InputHeldOrOverUI()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 w = Common::PointerWorld(camera, pointer.position);
    const engine::Vector3 pan = transform()->position();
    if (pointer.down) {
        isDragging = true;
        // Keeps the pan from jumping to the finger: a pan at (1, -2) pressed at (0.5, -3) stores
        // (0.5, 1).
        dragOffset = {pan.x - w.x, pan.y - w.y, pan.z};
    }
    if (pointer.up) {
        isDragging = false;
        if (butterSCManager) butterSCManager->SetInputEnabled(false);
    }
    if (isDragging && pointer.held) {
        if (butterSCManager && !butterSCManager->GetInputEnabled()) butterSCManager->SetInputEnabled(true);
        const float x = std::clamp(w.x + dragOffset.x, _clampMin, _clampMax);
        const float y = std::clamp(w.y + dragOffset.y, kLowestY, kHighestY);
        // The target is clamped before easing, so a pan that starts inside the limits cannot leave
        // them. From x 0 towards 1 it reaches 0.2, then 0.36; z stays as it was.
        transform()->SetPosition({pan.x + (x - pan.x) * kEase, pan.y + (y - pan.y) * kEase, pan.z});
    }
}

void Pan::Describe(engine::Schema<Pan>& s) {
    s.Base<engine::Behaviour>();
    s.Field("butterSCManager", &Pan::butterSCManager);
    s.Field("_clampMax", &Pan::_clampMax);
    s.Field("_clampMin", &Pan::_clampMin);
}

}  // namespace Velmora::Trickset::ButterInPan
