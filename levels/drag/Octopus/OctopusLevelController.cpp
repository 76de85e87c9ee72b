/*
 * Runs a drag level in which wanted objects are carried into their own hands. Start records the
 * home pose of the objects and counts the wanted ones; Update then turns the pointer into pick,
 * drag and release steps, linked by selectedItem. A release ends in AcceptItem, which fills the
 * hand and counts toward the win, or in ReturnItem, which sends the object home. One index
 * describes the same hand in handSlots, slotFilled, normalHands, holdHands and handIsLeft. Tweens
 * started after a release or at the win go through Keep, so that OnDisable can stop them together.
 */
#include "levels/drag/Octopus/OctopusLevelController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"
#include "levels/drag/templates/controller/ControllerKit.h"

namespace Velmora::Trickset::Octopus {

namespace {
constexpr float kHandPunch = 0.08f;
constexpr float kCopyGrowSeconds = 0.22f;
// With snapDuration at 0.2 the held copy waits 0.12 s and then grows for 0.22 s, so it reaches
// full size at 0.34 s, after the object has landed.
constexpr float kCopyDelayShare = 0.6f;  // of snapDuration
constexpr float kHappyFaceFrom = 0.88f;
constexpr float kHappyFaceSeconds = 0.28f;

// Gives null for an index out of range as well as for an empty reference. Show accepts null, so a
// picture list may be shorter than handSlots.
template <typename T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get() : nullptr;
}
void Show(engine::SpriteRenderer* r, bool on) {
    if (r) r->gameObject()->SetActive(on);
}
void Show(engine::Transform* t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
}  // namespace

void OctopusLevelController::PlayGameplaySfx(const std::string& sfxName) { Controller::PlayGameplaySfx(sfxName); }

// True also guarantees that the slot reference is set, so callers index handSlots and use the slot
// without another check. With three hands, index 2 can pass and index 3 fails.
bool OctopusLevelController::HasTargetSlot(const ItemData& item) const {
    return item.isCorrect && item.targetSlotIndex >= 0 && item.targetSlotIndex < static_cast<int>(handSlots.size()) &&
           handSlots[static_cast<size_t>(item.targetSlotIndex)];
}

void OctopusLevelController::Start() {
    gameplayCamera = Controller::ChooseCamera(Controller::CameraChoice::GameplayElseMain);
    slotFilled.assign(handSlots.size(), false);
    for (ItemData& item : items) {
        if (!item.root) continue;
        item.root->gameObject()->SetActive(true);
        // The pose found in the scene replaces whatever the data held. ReturnItem aims at these
        // values, so repeated misses do not make an object drift from its home.
        item.startPosition = item.root->position();
        item.startScale = item.root->localScale();
        item.isPlaced = false;
        if (item.collider) item.collider->SetEnabled(true);
        Show(item.leftHandObject.get(), false);
        Show(item.rightHandObject.get(), false);
        // Objects without a root were skipped above and wanted ones without a usable hand fail
        // here, so the win does not wait for something that cannot be placed.
        if (HasTargetSlot(item)) ++correctRequired;
    }
    for (const auto& r : normalHands) Show(r.get(), true);
    for (const auto& r : holdHands) Show(r.get(), false);
    Show(sadFace.get(), true);
    Show(happyFace.get(), false);
    CheckData();
}

// Logs and changes nothing. Two wanted objects for one hand make correctRequired 2, but slotFilled
// turns the second away, so correctPlaced would stop at 1.
void OctopusLevelController::CheckData() const {
    const std::string& level = gameObject()->name;
    std::vector<int> wanted(handSlots.size(), 0);
    for (const ItemData& item : items)
        if (item.root && HasTargetSlot(item)) ++wanted[static_cast<size_t>(item.targetSlotIndex)];
    for (size_t hand = 0; hand < wanted.size(); ++hand)
        if (wanted[hand] > 1)
            engine::LogError("{}: OctopusLevelController.items: {} wanted objects for hand {}, which holds one: the "
                             "level cannot complete",
                             level, wanted[hand], hand);
    // An empty entry in handSlots is reported here too, even when the index itself is in range,
    // because HasTargetSlot tests the reference.
    for (const ItemData& item : items)
        if (item.isCorrect && item.root && !HasTargetSlot(item))
            engine::LogError("{}: OctopusLevelController.items: the wanted object '{}' names hand {}, of {} in "
                             "handSlots",
                             level, item.root->gameObject()->name, item.targetSlotIndex, handSlots.size());
    // A short list costs the hand its pictures but not the drop: At returns null for the missing
    // index, Show skips it, and the object still counts.
    if (normalHands.size() < handSlots.size() || holdHands.size() < handSlots.size())
        engine::LogError("{}: OctopusLevelController.normalHands/holdHands: shorter than handSlots ({})", level,
                         handSlots.size());
}

void OctopusLevelController::Update() {
    if (Controller::Gated(isComplete) || Controller::OverInterface()) return;
    const engine::Vector3 p =
        Controller::PointerWorld(gameplayCamera.get(), Controller::PointerPlane::ControllerDepthAtZero, transform());
    // The three steps run in this order within one frame, so a press and a release that arrive
    // together still go through pick and release.
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) TryPickItem(p);
    if (selectedItem < 0) return;
    if (pointer.held) DragSelectedItem(p);
    if (pointer.up) ReleaseSelectedItem();
}

// The collider hit may be the item's own or sit on the root or anywhere below it, so the search
// climbs the parents until it meets the root. Placed items are passed over, as are items without a
// root or collider.
void OctopusLevelController::TryPickItem(engine::Vector3 p) {
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint(engine::Vector2(p), draggableMask);
    if (!hit) return;
    for (size_t i = 0; i < items.size(); ++i) {
        ItemData& item = items[i];
        if (item.isPlaced || !item.root || !item.collider) continue;
        bool owns = item.collider.get() == hit;
        for (engine::Transform* t = hit->transform(); t && !owns; t = t->parent()) owns = t == item.root.get();
        if (!owns) continue;
        selectedItem = static_cast<int>(i);
        // Stops a flight home that is still running; otherwise it would keep moving the object
        // against the drag.
        engine::tweens::Kill(item.root.get());
        item.root->SetAsLastSibling();
        // Keeps the grabbed point under the pointer. A root at x 2.0 pressed at x 2.3 gives -0.3,
        // so a pointer at x 5.0 later leads the root toward 4.7.
        dragOffset = item.root->position() - p;
        return;
    }
}

void OctopusLevelController::DragSelectedItem(engine::Vector3 p) {
    engine::Transform* root = items[static_cast<size_t>(selectedItem)].root.get();
    if (!root) return;
    // The share of the remaining gap covered in this frame: at rate 22 and 60 frames per second
    // about 0.37. The clamp makes a frame longer than 1/22 s land on the target instead of
    // overshooting it.
    const float t = std::clamp(dragFollowLerp * engine::Time::deltaTime(), 0.0f, 1.0f);
    const engine::Vector3 at = root->position();
    const engine::Vector3 to(p.x + dragOffset.x, p.y + dragOffset.y, at.z);
    root->SetPosition(at + (to - at) * t);
}

void OctopusLevelController::ReleaseSelectedItem() {
    ItemData& item = items[static_cast<size_t>(selectedItem)];
    // Cleared before the outcome is chosen, so each exit below leaves nothing held. The item
    // reference was taken first because it needs the index.
    selectedItem = -1;
    if (!item.root) return;
    const int hand = GetTargetSlot(item);
    if (hand < 0)
        ReturnItem(item);
    else
        AcceptItem(item, hand);
}

int OctopusLevelController::GetTargetSlot(const ItemData& item) const {
    if (!HasTargetSlot(item)) return -1;
    const int hand = item.targetSlotIndex;
    if (hand < static_cast<int>(slotFilled.size()) && slotFilled[static_cast<size_t>(hand)]) return -1;
    const engine::Vector2 a(item.root->position()), b(handSlots[static_cast<size_t>(hand)]->position());
    return glm::distance(a, b) <= catchDistance ? hand : -1;
}

// Handles of finished tweens stay in the list as well; OnDisable empties it.
engine::TweenHandle OctopusLevelController::Keep(engine::TweenHandle tween) {
    runningTweens.push_back(tween);
    return tween;
}

// The collider stays enabled and isPlaced stays false, so the object can be picked up again during
// its flight home.
void OctopusLevelController::ReturnItem(ItemData& item) {
    PlayGameplaySfx(wrongSfxName);
    engine::Transform* root = item.root.get();
    engine::tweens::Kill(root);
    Keep(engine::tweens::Move(root, item.startPosition, returnDuration).SetEase(engine::Ease::OutCubic));
    Keep(engine::tweens::Scale(root, item.startScale, returnDuration).SetEase(engine::Ease::OutCubic));
}

// Needs a hand that GetTargetSlot has approved, since handSlots is indexed and used here without a
// check.
void OctopusLevelController::AcceptItem(ItemData& item, int hand) {
    PlayGameplaySfx(correctSfxName);
    // The hand and the object are both closed before the flight starts, so during it no other
    // object can take this hand and this one cannot be picked up again.
    if (hand < static_cast<int>(slotFilled.size())) slotFilled[static_cast<size_t>(hand)] = true;
    item.isPlaced = true;
    if (item.collider) item.collider->SetEnabled(false);
    engine::Transform* root = item.root.get();
    engine::tweens::Kill(root);
    engine::Transform* slot = handSlots[static_cast<size_t>(hand)].get();
    Keep(engine::tweens::Move(root, slot->position(), snapDuration).SetEase(engine::Ease::OutBack));
    // Relative to the scale recorded in Start: a start scale of 2 with the default factor 0.95
    // ends at 1.9.
    Keep(engine::tweens::Scale(root, item.startScale * acceptedItemScale, snapDuration).SetEase(engine::Ease::OutBack));

    Show(At(normalHands, hand), false);
    if (engine::SpriteRenderer* holding = At(holdHands, hand)) {
        Show(holding, true);
        engine::Transform* t = holding->transform();
        engine::tweens::Kill(t);
        // The punch starts from scale 1, whatever value the tween killed above left behind.
        t->SetLocalScale(engine::Vector3(1.0f));
        Keep(engine::tweens::PunchScale(t, engine::Vector3(kHandPunch), 0.22f, 6, 0.6f));
    }
    // A hand with no entry in handIsLeft counts as a right hand.
    const bool left = hand < static_cast<int>(handIsLeft.size()) && handIsLeft[static_cast<size_t>(hand)];
    engine::Transform* shown = (left ? item.leftHandObject : item.rightHandObject).get();
    Show((left ? item.rightHandObject : item.leftHandObject).get(), false);
    if (shown) {
        Show(shown, true);
        engine::tweens::Kill(shown);
        // Zero must be set now, not when the growth begins, or the copy would show at its old size
        // during the delay.
        shown->SetLocalScale(engine::Vector3(0.0f));
        Keep(engine::tweens::Scale(shown, 1.0f, kCopyGrowSeconds)
                 .SetEase(engine::Ease::OutBack)
                 .SetDelay(snapDuration * kCopyDelayShare));
    }
    // Counted at the drop, not at the landing, so the last object can still be in flight when
    // CompleteLevel runs.
    ++correctPlaced;
    if (correctRequired > 0 && correctPlaced >= correctRequired) CompleteLevel();
}

void OctopusLevelController::CompleteLevel() {
    if (isComplete) return;
    // Set before the effects start: Update passes this flag to its gate, and RemainingMoves
    // returns an empty list from here on.
    isComplete = true;
    selectedItem = -1;
    Show(happyFace.get(), true);
    Show(sadFace.get(), false);
    if (engine::Transform* octopus = octopusRoot.get()) {
        engine::tweens::Kill(octopus);
        octopus->SetLocalScale(engine::Vector3(1.0f));
        // The scale and rotation punches share the first 0.38 s and the hop takes the next 0.36 s,
        // so the whole lasts 0.74 s, less than the default completeDelay of 1 s.
        Keep(engine::tweens::Sequence()
                 .Append(engine::tweens::PunchScale(octopus, engine::Vector3(0.11f), 0.38f, 7, 0.6f))
                 .Join(engine::tweens::PunchRotation(octopus, engine::Vector3(0.0f, 0.0f, 7.0f), 0.38f, 6, 0.7f))
                 .Append(engine::tweens::PunchPosition(octopus, engine::Vector3(0.0f, 0.16f, 0.0f), 0.36f, 5, 0.55f))
                 .SetTarget(octopus));
    }
    if (engine::SpriteRenderer* face = happyFace.get()) {
        engine::Transform* t = face->transform();
        engine::tweens::Kill(t);
        t->SetLocalScale(engine::Vector3(kHappyFaceFrom));
        Keep(engine::tweens::Scale(t, 1.0f, kHappyFaceSeconds).SetEase(engine::Ease::OutBack));
    }
    Controller::RequestCompletion(*this, onLevelCompleteStarted, completeDelay, false, completeSfxName);
}

void OctopusLevelController::OnDisable() {
    // Some handles may belong to tweens that have finished or were already killed through their
    // target, because Keep's list is not pruned along the way.
    for (engine::TweenHandle& tween : runningTweens) tween.Kill(false);
    runningTweens.clear();
}

engine::GameObject* OctopusLevelController::HeldPiece() const {
    if (selectedItem < 0 || selectedItem >= static_cast<int>(items.size())) return nullptr;
    const auto& root = items[static_cast<size_t>(selectedItem)].root;
    return root ? root->gameObject() : nullptr;
}

std::vector<ControllerMove> OctopusLevelController::RemainingMoves() const {
    std::vector<ControllerMove> moves;
    if (isComplete) return moves;
    // Works on a copy, so planning moves does not fill real hands. The resize covers a call before
    // Start, when slotFilled may be shorter than handSlots.
    std::vector<bool> taken = slotFilled;
    taken.resize(handSlots.size(), false);
    for (const ItemData& item : items) {
        if (item.isPlaced || !item.root || !item.collider || !HasTargetSlot(item)) continue;
        const size_t hand = static_cast<size_t>(item.targetSlotIndex);
        if (taken[hand]) continue;
        // Marks the hand as used within this plan, so two wanted objects for one hand yield a
        // single move.
        taken[hand] = true;
        const engine::Transform* slot = handSlots[hand].get();
        moves.push_back({engine::Ref<engine::GameObject>(item.root->gameObject()),
                         engine::Ref<engine::GameObject>(slot->gameObject()), slot->position()});
    }
    return moves;
}

void OctopusLevelController::Describe(engine::Schema<OctopusLevelController>& s) {
    using C = OctopusLevelController;
    // selectedItem and runningTweens are not declared to the schema. Start replaces slotFilled and
    // gameplayCamera, whatever values the data gives them.
    s.Base<engine::Behaviour>();
    s.Field("items", &C::items);
    s.Field("draggableMask", &C::draggableMask);
    s.Field("dragFollowLerp", &C::dragFollowLerp);
    s.Field("catchDistance", &C::catchDistance);
    s.Field("snapDuration", &C::snapDuration);
    s.Field("returnDuration", &C::returnDuration);
    s.Field("acceptedItemScale", &C::acceptedItemScale);
    s.Field("octopusRoot", &C::octopusRoot);
    s.Field("sadFace", &C::sadFace);
    s.Field("happyFace", &C::happyFace);
    s.Field("handSlots", &C::handSlots);
    s.Field("normalHands", &C::normalHands);
    s.Field("holdHands", &C::holdHands);
    s.Field("handIsLeft", &C::handIsLeft);
    s.Field("indicatorOffset", &C::indicatorOffset);
    s.Field("completeDelay", &C::completeDelay);
    s.Field("wrongSfxName", &C::wrongSfxName);
    s.Field("correctSfxName", &C::correctSfxName);
    s.Field("completeSfxName", &C::completeSfxName);
    s.Field("onLevelCompleteStarted", &C::onLevelCompleteStarted);
    s.Field("slotFilled", &C::slotFilled);
    s.Field("dragOffset", &C::dragOffset);
    s.Field("isComplete", &C::isComplete);
    s.Field("correctRequired", &C::correctRequired);
    s.Field("correctPlaced", &C::correctPlaced);
    s.Field("gameplayCamera", &C::gameplayCamera);
}

}  // namespace Velmora::Trickset::Octopus
