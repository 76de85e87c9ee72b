/*
 * Turns the primary pointer into one hold at a time: a press picks the top-most hit, held frames
 * run drag steps, and a release drops the object. Update drives this through TryBeginDrag,
 * ContinueDrag and EndDrag, while a closed input gate leads to CancelDrag. The picked fields are
 * filled at the pick, read by the later steps and cleared by ResetDragState. The sorting lifted by
 * CacheSorting is given back separately by RestoreSorting, so both ways of ending a hold call the
 * two.
 */
#include "framework/interaction/InputManager.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "framework/interaction/IInteractableObject.h"

using engine::RaycastHit2D;
using engine::Vector3;
using Velmora::Trickset::GameBase;
using Velmora::Trickset::GameManager;

IInteractableObject* InputManager::PickedInteractable() const {
    // Cross-casts from the component to its interface; an empty reference gives null.
    return dynamic_cast<IInteractableObject*>(pickedInteractable_.get());
}

void InputManager::SetPickedInteractable(IInteractableObject* value) {
    pickedInteractable_ = dynamic_cast<engine::Component*>(value);
}

// An existing GameManager decides alone: if its mainCamera is null, the result is null and
// Camera::main() is not tried.
engine::Camera* InputManager::stepCamera() const {
    if (GameManager* gm = GameManager::instance.get()) return gm->mainCamera.get();
    return engine::Camera::main();
}

void InputManager::Update() {
    // The gate is checked before the pointer, so closing it during a hold cancels the hold instead
    // of dropping the object.
    if (ignoreWhenInputDisabled && (GameBase::isInputDisabled || GameBase::isInternetPanel)) {
        if (IsDragging()) CancelDrag();
        return;
    }
    if (!stepCamera()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    // Three separate tests in this order, not an else chain: a press and release reported in the
    // same frame still give a pick followed by a drop.
    if (pointer.down) TryBeginDrag();
    if (pointer.held && IsDragging()) ContinueDrag();  // the press frame runs one drag step too
    if (pointer.up && IsDragging()) EndDrag();
}

// ---- pointer and hits ----

Vector3 InputManager::GetPointerWorldPosition() const {
    const engine::Vector2 screen = engine::Input::PrimaryPointer().position;
    const float depth = PickedInteractable() ? pickedWorldDepth : 0.0f;
    return ScreenToWorldPoint(Vector3(screen, 0.0f), depth);
}

Vector3 InputManager::ScreenToWorldPoint(Vector3 screenPoint, float worldDepth) const {
    engine::Camera* camera = stepCamera();
    if (!camera) return Vector3(0.0f, 0.0f, worldDepth);
    // ScreenToWorldPoint of the camera takes a distance from the camera, not a world z. A camera
    // at z = -10 and a plane at z = 5 give 15.
    const float distance = std::fabs(camera->transform()->position().z - worldDepth);
    const Vector3 world = camera->ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, distance));
    // Writes the requested depth back exactly, so rounding in the projection cannot shift z.
    return Vector3(world.x, world.y, worldDepth);
}

RaycastHit2D InputManager::GetHitUnderPointer() const {
    engine::Camera* camera = stepCamera();
    if (!camera) return {};
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::PrimaryPointer().position);
    // Collects all hits rather than the nearest one, because GetTopHit ranks by sorting order
    // before depth.
    const auto hits = engine::Physics2D::GetRayIntersectionAll(ray, engine::Physics2D::kInfinity, layerMask);
    if (hits.empty()) return {};
    return GetTopHit(hits);
}

// Compares nothing but the order number; the sorting layer is not consulted. A collider without a
// renderer counts as 0 and so ranks above a sprite with a negative order.
int InputManager::GetSortingOrder(const engine::Collider2D* collider) const {
    if (!collider) return std::numeric_limits<int>::min();
    const auto* renderer = collider->GetComponent<engine::Renderer>();
    return renderer ? renderer->sortingOrder : 0;
}

// Single pass that keeps the best hit so far. Orders 2, 5, 5 with z 0, 1, -1: the second hit wins
// on order, then the third wins the tie because -1 < 1.
RaycastHit2D InputManager::GetTopHit(const std::vector<RaycastHit2D>& hits) const {
    if (hits.empty()) return {};
    auto depthOf = [](const RaycastHit2D& h) {
        const engine::Collider2D* c = h.collider.get();
        return c ? c->transform()->position().z : 0.0f;
    };
    size_t best = 0;
    int bestOrder = GetSortingOrder(hits[0].collider.get());
    float bestZ = depthOf(hits[0]);
    for (size_t i = 1; i < hits.size(); ++i) {
        const int order = GetSortingOrder(hits[i].collider.get());
        const float z = depthOf(hits[i]);
        if (order > bestOrder || (order == bestOrder && z < bestZ)) {
            best = i;
            bestOrder = order;
            bestZ = z;
        }
    }
    return hits[best];
}

IInteractableObject* InputManager::GetInteractable(const RaycastHit2D& hit) const {
    const engine::Collider2D* collider = hit.collider.get();
    if (!collider) return nullptr;
    return collider->gameObject()->GetComponentInParent<IInteractableObject>();
}

float InputManager::GetObjectDepth(Vector3 worldPosition) const {
    return PickedInteractable() ? worldPosition.z : 0.0f;
}

bool InputManager::CanPickObject(const RaycastHit2D& hit) const {
    IInteractableObject* interactable = GetInteractable(hit);
    return interactable && interactable->CanInteract();
}

// Asked again on every drag step, so an object may start or stop being movable during a hold.
bool InputManager::CanMovePickedObject(const RaycastHit2D& /*hit*/) const {
    IInteractableObject* interactable = PickedInteractable();
    return interactable && interactable->IsDraggable();
}

// ---- the hold ----

void InputManager::TryBeginDrag() {
    const RaycastHit2D hit = GetHitUnderPointer();
    if (!CanPickObject(hit)) return;
    SetPickedHit(hit);
    SetPickedCollider(hit.collider.get());
    IInteractableObject* interactable = GetInteractable(hit);
    // Must come before GetObjectDepth and CacheSorting, which both read the held interactive
    // object.
    SetPickedInteractable(interactable);
    // Null is possible when an override of CanPickObject accepts a hit that has no interactive
    // object; the collider's own object is then picked.
    engine::Transform* target = interactable ? interactable->DragTarget() : nullptr;
    engine::GameObject* picked = target ? target->gameObject()
                                        : (hit.collider ? hit.collider->gameObject() : nullptr);
    SetPickedObject(picked);
    SetPickedStartPosition(picked ? picked->transform()->position() : Vector3(0.0f));
    SetCurrentPointerWorldPosition(GetPointerWorldPosition());  // pickedWorldDepth is still 0 here
    pickedWorldDepth = GetObjectDepth(PickedStartPosition());
    // Keeps the grabbed point under the pointer. An object at x = 3 pressed at x = 2.5 gives 0.5,
    // so moving the pointer to 4 asks for 4.5.
    dragOffset = PickedStartPosition() - CurrentPointerWorldPosition();
    CacheSorting();
    // Set before the callbacks, so OnPick and ButtonDown already see a complete hold and
    // CancelDrag works from inside them.
    SetIsDragging(true);
    if (interactable) interactable->OnPick(hit);
    ButtonDown(hit);
}

void InputManager::ContinueDrag() {
    SetCurrentPointerWorldPosition(GetPointerWorldPosition());
    const bool movable = CanMovePickedObject(PickedHit());
    // An object that is not draggable receives the plain pointer position without the offset;
    // RotatableObject measures its turn from that.
    SetCurrentDragPosition(movable ? CurrentPointerWorldPosition() + dragOffset : CurrentPointerWorldPosition());
    if (movable) MovePickedObjectTo(CurrentDragPosition());
    if (IInteractableObject* interactable = PickedInteractable()) interactable->OnDrag(CurrentDragPosition());
    ButtonDrag(PickedHit());
}

void InputManager::MovePickedObjectTo(Vector3 targetPosition) {
    engine::GameObject* picked = PickedObject();
    if (!picked) return;
    // The pointer position and the drag offset both carry the picked z, so their sum cannot be
    // used as depth. With a start z of 3 the sum is 6, and this line puts it back to 3.
    if (PickedInteractable()) targetPosition.z = PickedStartPosition().z;
    // The body is given x and y only; z is written only on the transform path.
    if (auto* body = picked->GetComponent<engine::Rigidbody2D>())
        body->SetPosition(engine::Vector2(targetPosition.x, targetPosition.y));
    else
        picked->transform()->SetPosition(targetPosition);
}

void InputManager::EndDrag() {
    // Taken while the object is still held and lifted. The ray does not exclude that object, so
    // its own collider may be the hit passed to OnDrop.
    const RaycastHit2D hit = GetHitUnderPointer();
    // Runs before OnDrop, so a sorting change made by the handler is not overwritten afterwards.
    RestoreSorting();
    if (IInteractableObject* interactable = PickedInteractable()) interactable->OnDrop(hit);
    // Clears the hold before ButtonUp, so that hook sees IsDragging() as false and no picked
    // object; it has only the hit to work with.
    ResetDragState();
    ButtonUp(hit);
}

void InputManager::CancelDrag() {
    if (!IsDragging()) return;
    // Must be a copy: ResetDragState empties the stored hit, and a reference would hand
    // ButtonCancel an empty one.
    const RaycastHit2D kept = PickedHit();
    RestoreSorting();
    if (IInteractableObject* interactable = PickedInteractable()) interactable->OnCancel();
    ResetDragState();
    ButtonCancel(kept);
}

// Call once per hold. A second call without RestoreSorting would save the lifted layer and order
// as the old ones.
void InputManager::CacheSorting() {
    IInteractableObject* interactable = PickedInteractable();
    if (!interactable) return;
    engine::SpriteRenderer* renderer = interactable->SortingRenderer();
    if (!renderer) return;
    pickedSpriteRenderer = renderer;
    cachedSortingLayer = renderer->sortingLayerName;
    cachedSortingOrder = renderer->sortingOrder;
    renderer->sortingLayerName = interactable->PickedSortingLayer();
    renderer->sortingOrder = interactable->PickedSortingOrder();
}

void InputManager::RestoreSorting() {
    if (engine::SpriteRenderer* renderer = pickedSpriteRenderer.get()) {
        renderer->sortingLayerName = cachedSortingLayer;
        renderer->sortingOrder = cachedSortingOrder;
    }
    // Emptying the reference makes a repeated call do nothing.
    pickedSpriteRenderer.reset();
}

void InputManager::ResetDragState() {
    SetIsDragging(false);
    pickedObject_.reset();
    pickedCollider_.reset();
    pickedInteractable_.reset();
    // The next TryBeginDrag converts its first pointer position before it sets the depth and
    // relies on finding 0 here.
    pickedWorldDepth = 0.0f;
    SetPickedHit({});
    SetPickedStartPosition(Vector3(0.0f));
    SetCurrentPointerWorldPosition(Vector3(0.0f));
    SetCurrentDragPosition(Vector3(0.0f));
    dragOffset = Vector3(0.0f);
}

// Publishes the settings, the sorting cache and the hold methods by name. Private hold state such
// as pickedHit_ is not listed.
void InputManager::Describe(engine::Schema<InputManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("layerMask", &InputManager::layerMask);
    s.Field("ignoreWhenInputDisabled", &InputManager::ignoreWhenInputDisabled);
    s.Field("cachedSortingLayer", &InputManager::cachedSortingLayer);
    s.Field("cachedSortingOrder", &InputManager::cachedSortingOrder);
    s.Field("dragOffset", &InputManager::dragOffset);
    s.Field("pickedSpriteRenderer", &InputManager::pickedSpriteRenderer);
    s.Field("pickedWorldDepth", &InputManager::pickedWorldDepth);
    s.Method("TryBeginDrag", &InputManager::TryBeginDrag);
    s.Method("ContinueDrag", &InputManager::ContinueDrag);
    s.Method("EndDrag", &InputManager::EndDrag);
    s.Method("CancelDrag", &InputManager::CancelDrag);
    s.Method("CacheSorting", &InputManager::CacheSorting);
    s.Method("RestoreSorting", &InputManager::RestoreSorting);
    s.Method("ResetDragState", &InputManager::ResetDragState);
}
