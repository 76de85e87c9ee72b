/*
 * Turns the primary pointer into picking, carrying and releasing a piece. A press casts a ray and
 * stores the piece in held with its dragOffset; while the pointer stays down the piece is moved
 * from these two. The release clears held and leaves the piece to judge where it was dropped.
 */
#include "levels/drag/templates/toolpick/ToolPickDragManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/InputGate.h"

namespace Velmora::Trickset {

using engine::Vector2;
using engine::Vector3;

void ToolPickDragManager::Update() {
    if (Common::InputHeld()) return;
    if (options.interfaceTest && EventsManager::IsPointerOverUI()) return;
    // Ignores isClickable, so a piece that stopped being clickable while carried is still let go
    // here; HandleInput's own release test then finds nothing held.
    if (options.dropWhenLetGo && held && !engine::Input::PrimaryPointer().held) DropTool();
    HandleInput();
}

void ToolPickDragManager::OnApplicationPause(bool paused) {
    if (options.dropWhenLetGo && paused) DropTool();
}

void ToolPickDragManager::OnApplicationFocus(bool focused) {
    if (options.dropWhenLetGo && !focused) DropTool();
}

void ToolPickDragManager::HandleInput() {
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) TryPickTool();
    if (pointer.held && held && held->isClickable) DragTool();
    if (pointer.up && held && held->isClickable) DropTool();
}

bool ToolPickDragManager::PointerWorld(Vector2& out) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    out = Vector2(camera->ScreenToWorldPoint(Vector3(engine::Input::PrimaryPointer().position, 0.0f)));
    return true;
}

void ToolPickDragManager::TryPickTool() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::PrimaryPointer().position);
    // The orthographic ray's direction has no x or y: a point query at the pointer.
    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(Vector2(ray.origin), Vector2(ray.direction), engine::Physics2D::kInfinity, layerMask);
    engine::Collider2D* collider = hit.collider.get();
    // Only the first collider hit counts: one without a piece ends the pick, even if a piece lies
    // behind it.
    ToolPickPiece* piece = collider ? PieceOf(collider->gameObject()) : nullptr;
    if (!piece || !CanPick(*piece)) return;
    held = engine::Ref<ToolPickPiece>(piece);
    piece->OnPicked();
    const Vector3 p = piece->transform()->position();
    // x and y are relative to the hit, but z is absolute. A piece at (2, 1, -1) hit at (1.5, 0.5)
    // gives (0.5, 0.5, -1); with the pointer at (4, 3), DragTool passes (4.5, 3.5, -1) to Clamp.
    dragOffset = Vector3(p.x - hit.point.x, p.y - hit.point.y, p.z);
    Picked(*piece, collider);
}

void ToolPickDragManager::DragTool() {
    ToolPickPiece* piece = held.get();
    Vector2 p;
    if (!piece || !PointerWorld(p)) return;
    piece->transform()->SetPosition(Clamp(Vector3(p.x + dragOffset.x, p.y + dragOffset.y, dragOffset.z)));
}

void ToolPickDragManager::DropTool() {
    ToolPickPiece* piece = held.get();
    if (!piece) return;
    // Cleared before the callback, so code run by OnReleased no longer finds this piece held.
    held.reset();
    piece->OnReleased();
}

}  // namespace Velmora::Trickset
