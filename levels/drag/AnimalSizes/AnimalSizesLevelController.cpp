/*
 * Runs a stacking puzzle in which `currentSlot` holds the order and the heights follow from it.
 * Start() gives each animal the slot of its index and places it; Update() then takes the pointer
 * through pick, drag and release. During a drag ReorderAroundDragging() swaps slots and sends the
 * other animals gliding to their new heights; the release drops the held one into its slot and
 * tests the order. Slot heights are not stored but worked out from slots and sizes on demand, so
 * the slots must be right before anything is placed.
 */
#include "levels/drag/AnimalSizes/AnimalSizesLevelController.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "levels/drag/templates/controller/ControllerKit.h"

namespace Velmora::Trickset::AnimalSizes {

namespace {
constexpr float kBareHalfHeight = 0.5f;    // world units, an animal without hit area or picture
constexpr float kBarePickRadius = 0.8f;    // world units
constexpr float kDragBeyond = 0.5f;        // how far past the end slots the held animal goes
}  // namespace

void AnimalSizesLevelController::PlayGameplaySfx(const std::string& sfxName) { Controller::PlayGameplaySfx(sfxName); }

void AnimalSizesLevelController::Start() {
    cam = Controller::ChooseCamera(Controller::CameraChoice::MainOnly);
    if (animals.empty()) return;
    int lowest = INT_MAX;
    for (const AnimalEntry& a : animals)
        if (a.renderer) lowest = std::min(lowest, a.renderer->sortingOrder);
    // The lowest order found is the floor for the whole stack, or 0 when no animal has a renderer.
    baseSortingOrder = lowest == INT_MAX ? 0 : lowest;
    for (size_t i = 0; i < animals.size(); ++i) animals[i].currentSlot = static_cast<int>(i);
    // This needs its own loop: a slot's height depends on the animals in and below it, so placing
    // while slots are still being assigned would use wrong sizes.
    for (size_t i = 0; i < animals.size(); ++i)
        if (animals[i].root) PlaceAnimalImmediate(animals[i], static_cast<int>(i));
    ApplySortingOrders(-1);
    CheckWinnable();
}

void AnimalSizesLevelController::CheckWinnable() const {
    // The stack is ordered only when the ranks are 1 to n, each once.
    const int n = static_cast<int>(animals.size());
    // One entry more than n lets rank n serve as an index; entry 0 stays unused.
    std::vector<bool> seen(static_cast<size_t>(n) + 1, false);
    for (size_t i = 0; i < animals.size(); ++i) {
        const int rank = animals[i].sizeRank;
        std::string fault;
        if (!animals[i].root) fault = "has no root";
        else if (rank < 1 || rank > n) fault = fmt::format("has size rank {}, outside 1..{}", rank, n);
        else if (seen[static_cast<size_t>(rank)]) fault = fmt::format("repeats size rank {}", rank);
        if (!fault.empty()) {
            engine::LogError("{}: AnimalSizesLevelController.animals[{}] {}: the stack can never be ordered",
                             gameObject()->name, i, fault);
            // Only the first fault is logged, and the level goes on running.
            return;
        }
        seen[static_cast<size_t>(rank)] = true;
    }
}

void AnimalSizesLevelController::Update() {
    if (Controller::Gated(isComplete) || Controller::OverInterface()) return;
    HandleInput();
}

engine::Vector3 AnimalSizesLevelController::MouseToWorld() const {
    return Controller::PointerWorld(cam.get(), Controller::PointerPlane::ZeroPlane, transform());
}

void AnimalSizesLevelController::HandleInput() {
    if (!cam) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    const engine::Vector3 p = MouseToWorld();
    if (pointer.down && !Controller::OverInterface()) {
        dragging = PickAnimalAt(p);
        if (dragging >= 0) {
            AnimalEntry& a = animals[static_cast<size_t>(dragging)];
            const engine::Vector3 at = a.root->position();
            // The distance from pointer to animal at the press keeps the animal from jumping to
            // the pointer. The drag uses only its y, since x is held at 0.
            dragOffset = engine::Vector3(at.x - p.x, at.y - p.y, at.z);
            if (a.renderer) a.renderer->sortingOrder = dragSortingOrderBoost + a.currentSlot + baseSortingOrder;
            // A glide left over from an earlier swap or drop would fight the positions set during
            // the drag.
            engine::tweens::Kill(a.root.get());
        }
    }
    if (pointer.held && dragging >= 0) {
        AnimalEntry& a = animals[static_cast<size_t>(dragging)];
        const std::vector<float> ys = ComputeSlotYs();
        // The lift is added after the clamp. With dragLift 0.08 the held animal can go 0.58 above
        // the top slot but only 0.42 below the bottom one.
        const float y = std::clamp(p.y + dragOffset.y, ys.front() - kDragBeyond, ys.back() + kDragBeyond);
        a.root->SetPosition(engine::Vector3(0.0f, y + dragLift, a.root->position().z));
        ReorderAroundDragging();
    }
    if (pointer.up && dragging >= 0) {
        // `dragging` must be cleared after this call, which uses it as an index. The win test
        // reads slots, not positions, so it need not wait for the glide.
        MoveDraggingToSlot(animals[static_cast<size_t>(dragging)].currentSlot);
        ApplySortingOrders(-1);
        dragging = -1;
        CheckSolved();
    }
}

// Picks the animal with the highest sorting order among those under the point. The hit area
// decides what is under it, then the picture's bounds, then a circle round the root. An animal
// without a renderer competes with its index as its order.
int AnimalSizesLevelController::PickAnimalAt(engine::Vector3 p) const {
    int best = -1, bestOrder = INT_MIN;
    for (size_t i = 0; i < animals.size(); ++i) {
        const AnimalEntry& a = animals[i];
        if (!a.root) continue;
        bool under;
        if (a.hitArea) {
            under = a.hitArea->OverlapPoint(engine::Vector2(p));
        } else if (a.renderer) {
            const engine::Bounds b = a.renderer->bounds();
            // Testing at the bounds' own depth leaves only x and y to decide.
            under = b.Contains(engine::Vector3(p.x, p.y, b.center.z));
        } else {
            const engine::Vector2 d = engine::Vector2(a.root->position()) - engine::Vector2(p);
            under = d.x * d.x + d.y * d.y < kBarePickRadius * kBarePickRadius;
        }
        const int order = a.renderer ? a.renderer->sortingOrder : static_cast<int>(i);
        // On equal orders the earlier animal stays.
        if (under && order > bestOrder) {
            best = static_cast<int>(i);
            bestOrder = order;
        }
    }
    return best;
}

float AnimalSizesLevelController::GetHalfHeight(const AnimalEntry* a) const {
    if (!a) return kBareHalfHeight;
    if (a->hitArea) return a->hitArea->bounds().extents.y;
    if (a->renderer) return a->renderer->bounds().extents.y;
    return kBareHalfHeight;
}

// Builds the heights upward from bottomY, which stays the bottom slot's centre whatever stands
// there. Each step adds both neighbours' half heights and the gap: with bottomY -3.5, half heights
// 0.5 and 0.8 and gap 0.02, slot 1 is at -2.18. A slot without an animal counts as
// kBareHalfHeight, and the result has at least one entry, so front() and back() are valid.
std::vector<float> AnimalSizesLevelController::ComputeSlotYs() const {
    const int n = static_cast<int>(animals.size());
    std::vector<const AnimalEntry*> inSlot(static_cast<size_t>(std::max(n, 1)), nullptr);
    for (const AnimalEntry& a : animals)
        if (a.root && a.currentSlot >= 0 && a.currentSlot < n) inSlot[static_cast<size_t>(a.currentSlot)] = &a;
    std::vector<float> ys(static_cast<size_t>(std::max(n, 1)), bottomY);
    for (int s = 0; s + 1 < n; ++s)
        ys[static_cast<size_t>(s) + 1] = ys[static_cast<size_t>(s)] + GetHalfHeight(inSlot[static_cast<size_t>(s)]) +
                                         GetHalfHeight(inSlot[static_cast<size_t>(s) + 1]) + colliderGap;
    return ys;
}

float AnimalSizesLevelController::GetSlotY(int slot) const {
    const std::vector<float> ys = ComputeSlotYs();
    return slot >= 0 && slot < static_cast<int>(ys.size()) ? ys[static_cast<size_t>(slot)] : bottomY;
}

// Passing -1 as `ignore` skips nobody. Animals without a root are not found, so their slots look
// empty.
int AnimalSizesLevelController::FindBySlot(int slot, int ignore) const {
    for (size_t i = 0; i < animals.size(); ++i)
        if (static_cast<int>(i) != ignore && animals[i].root && animals[i].currentSlot == slot) return static_cast<int>(i);
    return -1;
}

// Trades at most one place per call, once the held animal passes the centre of the next slot up or
// down; a fast drag over several slots catches up over the following frames. Without an animal in
// that slot nothing changes.
void AnimalSizesLevelController::ReorderAroundDragging() {
    AnimalEntry& held = animals[static_cast<size_t>(dragging)];
    const int n = static_cast<int>(animals.size());
    const std::vector<float> ys = ComputeSlotYs();
    const float y = held.root->position().y;
    const int slot = held.currentSlot;
    int target = -1;
    if (slot < n - 1 && y > ys[static_cast<size_t>(slot) + 1]) target = slot + 1;
    else if (slot > 0 && y < ys[static_cast<size_t>(slot) - 1]) target = slot - 1;
    if (target < 0) return;
    const int other = FindBySlot(target, dragging);
    if (other < 0) return;
    animals[static_cast<size_t>(other)].currentSlot = slot;
    held.currentSlot = target;
    // All the others are placed again, not just the one swapped, because unequal sizes shift the
    // slots above. With half heights 0.5, 0.8 and 0.3, swapping the lower two moves slot 2 from
    // -1.06 to -1.36.
    for (size_t i = 0; i < animals.size(); ++i)
        if (static_cast<int>(i) != dragging && animals[i].root) PlaceAnimalAnimated(animals[i], animals[i].currentSlot);
    // The held animal is left out and gets its raised order, now with the new slot in it, on the
    // next line.
    ApplySortingOrders(dragging);
    if (held.renderer) held.renderer->sortingOrder = dragSortingOrderBoost + held.currentSlot + baseSortingOrder;
}

void AnimalSizesLevelController::MoveDraggingToSlot(int slot) {
    engine::Transform* root = animals[static_cast<size_t>(dragging)].root.get();
    engine::tweens::Kill(root);
    engine::tweens::MoveY(root, GetSlotY(slot), snapDuration).SetEase(engine::Ease::OutQuad);
}

void AnimalSizesLevelController::PlaceAnimalImmediate(AnimalEntry& a, int slot) {
    a.root->SetPosition(engine::Vector3(0.0f, GetSlotY(slot), a.root->position().z));
}

// The old glide is ended first, since another swap can come before it has finished.
void AnimalSizesLevelController::PlaceAnimalAnimated(AnimalEntry& a, int slot) {
    engine::tweens::Kill(a.root.get());
    engine::tweens::MoveY(a.root.get(), GetSlotY(slot), snapDuration).SetEase(engine::Ease::OutQuad);
}

// Higher slots draw in front: with base 10, slot 2 gets order 12. An `exclude` of -1 matches no
// index, so nobody is skipped.
void AnimalSizesLevelController::ApplySortingOrders(int exclude) {
    for (size_t i = 0; i < animals.size(); ++i)
        if (static_cast<int>(i) != exclude && animals[i].root && animals[i].renderer)
            animals[i].renderer->sortingOrder = baseSortingOrder + animals[i].currentSlot;
}

// Slot s needs rank n - s: with four animals, rank 4 in slot 0 and rank 1 in slot 3. An empty
// stack does not count as solved.
bool AnimalSizesLevelController::Solved() const {
    const int n = static_cast<int>(animals.size());
    for (int s = 0; s < n; ++s) {
        const int a = FindBySlot(s, -1);
        if (a < 0 || animals[static_cast<size_t>(a)].sizeRank != n - s) return false;
    }
    return n > 0;
}

void AnimalSizesLevelController::CheckSolved() {
    if (Solved()) TriggerComplete();
}

void AnimalSizesLevelController::TriggerComplete() {
    if (isComplete) return;
    // Set before the request, so a second call returns early and Update() hands the finished state
    // to its gate.
    isComplete = true;
    if (stackRoot) {
        engine::tweens::Kill(stackRoot.get());
        engine::tweens::PunchScale(stackRoot.get(), engine::Vector3(0.04f), 0.4f, 6, 0.6f);
    }
    Controller::RequestCompletion(*this, onLevelCompleteStarted, completeDelay, false, completeSfxName);
}

// The glides act on the animals' roots, so they are ended along with the controller that started
// them.
void AnimalSizesLevelController::OnDestroy() {
    for (const AnimalEntry& a : animals)
        if (a.root) engine::tweens::Kill(a.root.get());
}

// `dragging` is not registered. Start() overwrites the registered `cam` and, when there are
// animals, `baseSortingOrder` and each `currentSlot`.
void AnimalSizesLevelController::Describe(engine::Schema<AnimalSizesLevelController>& s) {
    s.Base<engine::Behaviour>();
    s.Field("animals", &AnimalSizesLevelController::animals);
    s.Field("stackRoot", &AnimalSizesLevelController::stackRoot);
    s.Field("bottomY", &AnimalSizesLevelController::bottomY);
    s.Field("colliderGap", &AnimalSizesLevelController::colliderGap);
    s.Field("snapDuration", &AnimalSizesLevelController::snapDuration);
    s.Field("dragLift", &AnimalSizesLevelController::dragLift);
    s.Field("dragSortingOrderBoost", &AnimalSizesLevelController::dragSortingOrderBoost);
    s.Field("completeDelay", &AnimalSizesLevelController::completeDelay);
    s.Field("completeSfxName", &AnimalSizesLevelController::completeSfxName);
    s.Field("onLevelCompleteStarted", &AnimalSizesLevelController::onLevelCompleteStarted);
    s.Field("cam", &AnimalSizesLevelController::cam);
    s.Field("isComplete", &AnimalSizesLevelController::isComplete);
    s.Field("dragOffset", &AnimalSizesLevelController::dragOffset);
    s.Field("baseSortingOrder", &AnimalSizesLevelController::baseSortingOrder);
}

}  // namespace Velmora::Trickset::AnimalSizes
