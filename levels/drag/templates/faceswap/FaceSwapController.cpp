/*
 * Lets the player drag faces between slots and swap them until each slot wears the id it wants.
 * Update runs one drag at a time, and `dragging` holds the index of the held slot, or -1 between
 * drags. A drop that finds a partner only starts tweens; the slot list keeps the old layout until
 * Land exchanges the faces and has the layout judged again. A solved layout completes the level
 * after a short delay. RemainingMoves plans swaps on copies by the same match rule, so asking for
 * them changes nothing in the level.
 */
#include "levels/drag/templates/faceswap/FaceSwapController.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "levels/drag/templates/controller/ControllerKit.h"

namespace Velmora::Trickset {

namespace {
constexpr float kPickSeconds = 0.1f;

// Narrows the half-open range [a, b) from both ends: " ab " gives a = 1, b = 3 and so "ab". A
// string of spaces ends with a == b and returns empty. The casts matter because std::isspace is
// undefined for negative char values.
std::string Trimmed(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

// Folds byte by byte on its own copy, so letters encoded in several bytes are not folded as
// letters.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

/// The form of an id that the match rule compares; empty when the id can never match.
std::string Key(const std::string& id, FaceSwapMatch match) {
    // Under TrimmedIgnoringCase " Cat " and "cat" share the key "cat"; otherwise the id is
    // compared as written, spaces and case included.
    return match == FaceSwapMatch::TrimmedIgnoringCase ? Lower(Trimmed(id)) : id;
}

// A missing tag or an empty key never matches, not even a slot that wants an empty id. Testing one
// side for empty is enough, since the keys must be equal anyway.
bool Matches(const std::string* faceId, const std::string& wanted, FaceSwapMatch match) {
    if (!faceId) return false;
    const std::string a = Key(*faceId, match);
    return !a.empty() && a == Key(wanted, match);
}

// Ignores z, so faces and slots at different depths still compare. Callers square their limit
// instead of taking a root: an offset of (3, 4) gives 25, just within a radius of 5.
float Distance2DSquared(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}
}  // namespace

bool FaceSwapController::Moving(const engine::Transform* face) { return face && engine::tweens::IsTweening(face); }

bool FaceSwapController::IsCorrect(int index) const {
    const FaceSwapSlot* slot = SlotAt(index);
    return slot && slot->face && Matches(FaceId(*slot->face), slot->correctId, options.match);
}

// The setup checks only log; play goes on whatever they find. With checkAtStart, a layout that is
// already solved completes without a drag.
void FaceSwapController::Start() {
    cam = Controller::ChooseCamera(Controller::CameraChoice::MainOnly);
    for (int i = 0; i < SlotCount(); ++i) {
        FaceSwapSlot& slot = *SlotAt(i);
        if (!slot.face) continue;
        if (auto* r = slot.face->gameObject()->GetComponent<engine::SpriteRenderer>()) slot.storedOrder = r->sortingOrder;
    }
    if (options.setupWarnings) ValidateSetup();
    CheckWinnable();
    if (options.checkAtStart) EvaluateCorrectness();
}

void FaceSwapController::Update() {
    if (Controller::Gated(isComplete) || Controller::OverInterface()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) {
        BeginDrag(GetMouseWorld());
        return;
    }
    // The index is checked again each frame because it is -1 between drags and must still lie
    // inside the list.
    FaceSwapSlot* held = dragging >= 0 && dragging < SlotCount() ? SlotAt(dragging) : nullptr;
    if (pointer.held && held && held->face) {
        held->face->SetPosition(GetDragPosition(GetMouseWorld()));
        return;
    }
    // Reached only when no held face was moved this frame, so the drop is judged where the face
    // already stands.
    if (pointer.up && held) EndDrag();
}

engine::Vector3 FaceSwapController::GetMouseWorld() const {
    return Controller::PointerWorld(cam.get(), Controller::PointerPlane::ZeroPlane, transform());
}

// CentreWithin looks only at the distance to the face's centre. Otherwise a collider, when there
// is one, decides alone, and the sprite's bounds serve only faces without a collider. A face with
// neither cannot be picked.
bool FaceSwapController::IsPointerOverFace(const engine::Transform& face, engine::Vector3 worldPos) const {
    if (options.pick == FaceSwapPick::CentreWithin)
        return Distance2DSquared(face.position(), worldPos) <= options.pickRadius * options.pickRadius;
    if (const auto* collider = face.gameObject()->GetComponent<engine::Collider2D>())
        return collider->OverlapPoint(engine::Vector2(worldPos));
    if (const auto* r = face.gameObject()->GetComponent<engine::SpriteRenderer>()) {
        const engine::Bounds b = r->bounds();
        // The point borrows the bounds' own z so that only x and y decide; a flat sprite at z 5
        // would otherwise reject a pointer at z 0.
        return b.Contains(engine::Vector3(worldPos.x, worldPos.y, b.center.z));
    }
    return false;
}

// Where faces overlap, the first eligible slot in list order wins, whatever is drawn on top.
void FaceSwapController::BeginDrag(engine::Vector3 worldPos) {
    for (int i = 0; i < SlotCount(); ++i) {
        FaceSwapSlot& slot = *SlotAt(i);
        engine::Transform* face = slot.face.get();
        // A face still on its way (a swap or home) stays out of reach until it lands.
        if (!face || slot.isLocked || Moving(face) || !IsPointerOverFace(*face, worldPos)) continue;
        dragging = i;
        dragOriginalPos = face->position();
        // Keeps the face from jumping to the pointer: a face at (2, 1) pressed at (1.5, 1) stores
        // (0.5, 0), which GetDragPosition adds back.
        dragOffset = engine::Vector3(face->position().x - worldPos.x, face->position().y - worldPos.y, 0.0f);
        dragFixedX = face->position().x;
        dragFixedY = face->position().y;
        Controller::PlayGameplaySfx(interactSfxName);
        engine::tweens::Scale(face, pickupScale, kPickSeconds);
        SetFaceSortingTop(slot);
        return;
    }
}

// Depth comes from the face itself, so a drag never changes its z. A fixed axis keeps the value
// recorded at the pick.
engine::Vector3 FaceSwapController::GetDragPosition(engine::Vector3 p) const {
    const float z = dragging >= 0 && SlotAt(dragging)->face ? SlotAt(dragging)->face->position().z : 0.0f;
    switch (dragConstraintMode) {
        case DragConstraintMode::Free: return {p.x + dragOffset.x, p.y + dragOffset.y, z};
        case DragConstraintMode::FixedX: return {dragFixedX, p.y + dragOffset.y, z};
        case DragConstraintMode::FixedY: break;
    }
    return {p.x + dragOffset.x, dragFixedY, z};
}

void FaceSwapController::EndDrag() {
    const int held = dragging;
    // Cleared before anything else, so every way out of this method leaves no drag behind.
    dragging = -1;
    FaceSwapSlot& slot = *SlotAt(held);
    engine::Transform* face = slot.face.get();
    if (!face) return;
    int best = -1;
    // The drop limit doubles as the first distance to beat, and it is inclusive: with dropDistance
    // 1.5 a slot 2 away (4 > 2.25) is never considered.
    float bestSq = dropDistance * dropDistance;
    for (int j = 0; j < SlotCount(); ++j) {
        const FaceSwapSlot& other = *SlotAt(j);
        // The face's own slot is left out, so a release close to home still swaps when another
        // slot is within reach.
        if (j == held || !other.face || !other.transform) continue;
        const float d = Distance2DSquared(other.transform->position(), face->position());
        // Equal distances: the later slot wins.
        if (d <= bestSq) {
            best = j;
            bestSq = d;
        }
    }
    const FaceSwapSlot* target = best >= 0 ? SlotAt(best) : nullptr;
    // Tested only after the nearest slot is chosen: if that one is locked or its face is moving,
    // the held face goes home and no farther slot is tried.
    if (target && target->face && !target->isLocked && !Moving(target->face.get())) {
        SwapFaces(held, best);
        return;
    }
    engine::tweens::Move(face, dragOriginalPos, swapDuration).SetEase(engine::Ease::OutBack);
    engine::tweens::Scale(face, 1.0f, swapDuration);
    RestoreFaceSorting(slot);
}

// faceOffset is in the slot's local space, the same value Land sets as local position, so the
// tween ends where the face will be seated.
engine::Vector3 FaceSwapController::SeatOf(const FaceSwapSlot& slot) const {
    return slot.transform ? slot.transform->TransformPoint(slot.faceOffset) : slot.faceOffset;
}

// Changes no slot yet. Until the tweens end, Moving keeps both faces from being picked or swapped
// with.
void FaceSwapController::SwapFaces(int a, int b) {
    const engine::Ref<engine::Transform> faceA = SlotAt(a)->face;
    const engine::Ref<engine::Transform> faceB = SlotAt(b)->face;
    engine::tweens::Scale(faceA.get(), 1.0f, swapDuration);
    engine::tweens::Scale(faceB.get(), 1.0f, swapDuration);
    engine::tweens::Move(faceA.get(), SeatOf(*SlotAt(b)), swapDuration).SetEase(engine::Ease::OutQuad);
    const engine::Ref<FaceSwapController> self(this);
    // Both moves have the same duration, so one callback lands the pair.
    engine::tweens::Move(faceB.get(), SeatOf(*SlotAt(a)), swapDuration)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self, a, b, faceA, faceB] {
            if (self) self->Land(a, b, faceA, faceB);
        });
}

void FaceSwapController::Land(int a, int b, engine::Ref<engine::Transform> faceA, engine::Ref<engine::Transform> faceB) {
    // The list may have become shorter while the faces were moving.
    if (a >= SlotCount() || b >= SlotCount()) return;
    FaceSwapSlot& slotA = *SlotAt(a);
    FaceSwapSlot& slotB = *SlotAt(b);
    slotA.face = faceB;
    slotB.face = faceA;
    if (faceA && slotB.transform) {
        faceA->SetParent(slotB.transform.get(), true);
        // Set after the new parent, because a local position is relative to it.
        faceA->SetLocalPosition(slotB.faceOffset);
    }
    if (faceB && slotA.transform) {
        faceB->SetParent(slotA.transform.get(), true);
        faceB->SetLocalPosition(slotA.faceOffset);
    }
    Controller::PlayGameplaySfx(replaceSfxName);
    // The raised renderers were stored with the slot the face was picked from, not with the face,
    // so this still lowers the dragged face although it now belongs to the other slot.
    RestoreFaceSorting(slotA);
    RestoreFaceSorting(slotB);
    EvaluateCorrectness();
}

void FaceSwapController::EvaluateCorrectness() {
    correctCount = 0;
    // Counted afresh each time, each correct slot adding 1, so the count cannot drift over many
    // swaps.
    for (int i = 0; i < SlotCount(); ++i) correctCount += IsCorrect(i);
    // An empty list is a data fault (reported at start), not a solved layout.
    if (SlotCount() == 0 || correctCount < SlotCount()) return;
    // Every check that finds the level solved schedules a call; the first one wins.
    const engine::Ref<FaceSwapController> self(this);
    engine::tweens::DelayedCall(kCompleteAfterCheck, [self] {
        if (self) self->TriggerComplete();
    }).SetTarget(this).SetLink(gameObject());
}

void FaceSwapController::TriggerComplete() {
    if (isComplete) return;
    isComplete = true;
    // BeginDrag and EndDrag both refuse locked slots, which freezes the solved layout.
    for (int i = 0; i < SlotCount(); ++i) SlotAt(i)->isLocked = true;
    Controller::RequestCompletion(*this, onLevelCompleteStarted, completeDelay, false, completeSfxName);
}

void FaceSwapController::SetFaceSortingTop(FaceSwapSlot& slot) {
    // Undoes an earlier raise first; otherwise the raised orders would be stored as the originals.
    RestoreFaceSorting(slot);
    if (!slot.face) return;
    std::vector<engine::SpriteRenderer*> renderers;
    if (options.raise == FaceSwapRaise::EveryRendererBy)
        renderers = slot.face->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true);
    else if (auto* own = slot.face->gameObject()->GetComponent<engine::SpriteRenderer>())
        renderers.push_back(own);
    for (engine::SpriteRenderer* r : renderers) {
        if (slot.raisedRenderers.empty()) slot.storedOrder = r->sortingOrder;
        slot.raisedRenderers.emplace_back(r);
        slot.raisedOrders.push_back(r->sortingOrder);
        // EveryRendererBy adds, which keeps the layers within a face: orders 3 and 5 with a
        // dragSortingOrder of 100 become 103 and 105. The other choice sets the face's own
        // renderer to 100 itself.
        r->sortingOrder = options.raise == FaceSwapRaise::EveryRendererBy ? r->sortingOrder + dragSortingOrder
                                                                         : dragSortingOrder;
    }
}

// Clearing the lists makes a repeated call do nothing.
void FaceSwapController::RestoreFaceSorting(FaceSwapSlot& slot) {
    for (size_t k = 0; k < slot.raisedRenderers.size() && k < slot.raisedOrders.size(); ++k)
        if (slot.raisedRenderers[k]) slot.raisedRenderers[k]->sortingOrder = slot.raisedOrders[k];
    slot.raisedRenderers.clear();
    slot.raisedOrders.clear();
}

void FaceSwapController::ValidateSetup() const {
    const std::string name = options.controllerName;
    for (int i = 0; i < SlotCount(); ++i) {
        const FaceSwapSlot& slot = *SlotAt(i);
        if (!slot.transform) engine::LogWarning("[{0}] Swappables[{1}] is missing Transform reference.", name, i);
        if (!slot.face) {
            engine::LogWarning("[{0}] Swappables[{1}] is missing Face reference.", name, i);
            continue;
        }
        const std::string& faceName = slot.face->gameObject()->name;
        if (!FaceId(*slot.face)) engine::LogWarning("[{0}] Face '{1}' is missing {2}.", name, faceName, options.tagName);
        if (Trimmed(slot.correctId).empty())
            engine::LogWarning("[{0}] Face '{1}' has an empty Correct Swap ID.", name, faceName);
    }
}

// Reports the first fault found and stops. The ids are compared as sorted lists, so positions
// don't matter but duplicates do: slots wanting a, a, b cannot be served by faces a, b, b.
void FaceSwapController::CheckWinnable() const {
    const std::string where = fmt::format("{}: {}.{}", gameObject()->name, options.controllerName, options.listName);
    if (SlotCount() == 0) {
        engine::LogError("{} is empty: the level cannot be won", where);
        return;
    }
    std::vector<std::string> wanted, worn;
    for (int i = 0; i < SlotCount(); ++i) {
        const FaceSwapSlot& slot = *SlotAt(i);
        const std::string* id = slot.face ? FaceId(*slot.face) : nullptr;
        // The order of the tests matters: the id is read only once a face and its tag are known to
        // exist.
        const char* fault = !slot.transform ? "has no anchor"
                            : !slot.face    ? "has no face"
                            : !id           ? "has a face without its tag"
                            : Key(*id, options.match).empty() ? "has a face with an empty id"
                            : Key(slot.correctId, options.match).empty() ? "wants an empty id"
                                                                          : nullptr;
        if (fault) {
            engine::LogError("{}[{}] {}: the level cannot be won", where, i, fault);
            return;
        }
        wanted.push_back(Key(slot.correctId, options.match));
        worn.push_back(Key(*id, options.match));
    }
    std::sort(wanted.begin(), wanted.end());
    std::sort(worn.begin(), worn.end());
    if (wanted != worn) engine::LogError("{}: the faces' ids are not the ids the slots want: the level cannot be won", where);
}

engine::GameObject* FaceSwapController::HeldPiece() const {
    const FaceSwapSlot* slot = dragging >= 0 && dragging < SlotCount() ? SlotAt(dragging) : nullptr;
    return slot && slot->face ? slot->face->gameObject() : nullptr;
}

// Fixes slots from first to last, planning for each wrong one a drag of a later face that fits.
// Wanting a, b, c with c, a, b worn, it drags a to the first slot, leaving a, c, b, then b to the
// second: two moves. During a swap the answer still reflects the old layout.
std::vector<ControllerMove> FaceSwapController::RemainingMoves() const {
    std::vector<ControllerMove> moves;
    if (isComplete) return moves;
    const int n = SlotCount();
    // The faces' ids as they would stand after each planned swap.
    std::vector<const std::string*> ids(static_cast<size_t>(n), nullptr);
    std::vector<const engine::Transform*> faces(static_cast<size_t>(n), nullptr);
    for (int i = 0; i < n; ++i) {
        faces[static_cast<size_t>(i)] = SlotAt(i)->face.get();
        ids[static_cast<size_t>(i)] = faces[static_cast<size_t>(i)] ? FaceId(*faces[static_cast<size_t>(i)]) : nullptr;
    }
    for (int i = 0; i < n; ++i) {
        const FaceSwapSlot& slot = *SlotAt(i);
        if (Matches(ids[static_cast<size_t>(i)], slot.correctId, options.match) || slot.isLocked || !slot.transform)
            continue;
        // Earlier slots have had their turn, so searching only later ones never takes a face from
        // a slot already put right.
        for (int j = i + 1; j < n; ++j) {
            if (SlotAt(j)->isLocked || !Matches(ids[static_cast<size_t>(j)], slot.correctId, options.match)) continue;
            const engine::Transform* face = faces[static_cast<size_t>(j)];
            if (!face) break;
            moves.push_back({engine::Ref<engine::GameObject>(face->gameObject()),
                             engine::Ref<engine::GameObject>(slot.transform->gameObject()), SeatOf(slot), false});
            // Plays the planned swap on the copies, so the next slot is judged by the layout that
            // move would leave.
            std::swap(ids[static_cast<size_t>(i)], ids[static_cast<size_t>(j)]);
            std::swap(faces[static_cast<size_t>(i)], faces[static_cast<size_t>(j)]);
            break;
        }
    }
    return moves;
}

}  // namespace Velmora::Trickset
