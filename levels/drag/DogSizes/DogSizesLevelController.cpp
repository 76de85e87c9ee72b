/*
 * Runs the swap puzzle on two views of who sits where: dogSlotIndices, which a swap changes at
 * once, and the dogs' world positions, which are measured by distance. Start fills the first from
 * the second, then Update turns pointer down, held and up into pick, follow and drop. A drop locks
 * input and either sends the dog home or trades two entries and tweens both dogs. When that tween
 * ends, EvaluateProgress measures the positions, fades the overlays and completes the level if all
 * dogs fit. CountedPieces and RemainingMoves read dogSlotIndices, so they run ahead of the picture
 * during a swap.
 */
#include "levels/drag/DogSizes/DogSizesLevelController.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "levels/drag/templates/controller/ControllerKit.h"
#include "levels/drag/templates/controller/ControllerPiece.h"

namespace Velmora::Trickset::DogSizes {

namespace {
constexpr float kPickScale = 1.1f;
// Serves the growth at a pick and the shrinking in a swap; at the default correctSnapDuration of
// 0.25 the dog has its own size back before it lands.
constexpr float kScaleSeconds = 0.1f;
constexpr float kOverlaySeconds = 0.2f;
}  // namespace

void DogSizesLevelController::PlayGameplaySfx(const std::string& sfxName) { Controller::PlayGameplaySfx(sfxName); }

void DogSizesLevelController::SetAlpha(engine::SpriteRenderer* renderer, float alpha) {
    Controller::SetAlpha(renderer, alpha);
}

void DogSizesLevelController::Start() {
    cam = Controller::ChooseCamera(Controller::CameraChoice::GameplayElseMain);
    for (const auto& dog : dogs)
        if (dog) dog->Initialize();
    for (DogSlot& slot : slots) {
        slot.occupied = false;
        SetAlpha(slot.correctOverlay.get(), 0.0f);
    }
    InitializeDogSlots();
    // Dogs that all start within snapDistance of their own seats complete the level right here,
    // without a drag.
    EvaluateProgress();
}

// Greedy in the order of dogs: a stool taken by an earlier dog is skipped, and snapDistance sets
// no limit. With stools at x 0 and 2 and dogs at 0.9 and 0.1, the first dog takes stool 0 and the
// second, though nearer to it, gets stool 1.
void DogSizesLevelController::InitializeDogSlots() {
    dogSlotIndices.clear();
    std::vector<bool> taken(slots.size(), false);
    for (const auto& dog : dogs) {
        const int slot = FindNearestSlotIndex(dog.get(), taken);
        if (slot >= 0) taken[static_cast<size_t>(slot)] = true;
        // Pushed even when it is -1, so that entry i stays the stool of dogs[i].
        dogSlotIndices.push_back(slot);
    }
}

int DogSizesLevelController::FindNearestSlotIndex(const DogPieceProxy* dog, const std::vector<bool>& assignedSlots) const {
    if (!dog) return -1;
    int best = -1;
    float bestDistance = 0.0f;
    const engine::Vector3 at = dog->transform()->position();
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i].target || (i < assignedSlots.size() && assignedSlots[i])) continue;
        const float d = glm::distance(at, slots[i].target->position());
        // The earlier stool wins a tie.
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

// Judges by where the dogs stand, not by dogSlotIndices, so after a swap it must wait until both
// dogs are at their goals.
void DogSizesLevelController::EvaluateProgress() {
    // An empty list would pass the loop below untouched, so it is ruled out here.
    bool allRight = !dogs.empty();
    for (const auto& dog : dogs) {
        // A null dog or one without a seat blocks the win; a distance of exactly snapDistance
        // still passes.
        if (!dog || !dog->targetStoolTarget ||
            glm::distance(dog->transform()->position(), dog->targetStoolTarget->position()) > snapDistance)
            allRight = false;
    }
    for (DogSlot& slot : slots) {
        if (!slot.target) continue;
        const engine::Vector3 seat = slot.target->position();
        const DogPieceProxy* sitter = nullptr;
        float nearest = 0.0f;
        for (const auto& dog : dogs) {
            if (!dog) continue;
            const float d = glm::distance(dog->transform()->position(), seat);
            // The later dog wins a tie.
            if (d <= snapDistance && (!sitter || d <= nearest)) {
                sitter = dog.get();
                nearest = d;
            }
        }
        slot.occupied = sitter != nullptr;
        if (slot.correctOverlay) {
            // Only the nearest dog in reach is judged: with dogs 0.3 and 1.0 from the seat, the
            // one at 0.3 decides, even if the stool belongs to the other.
            const bool right = sitter && sitter->targetStoolTarget.get() == slot.target.get();
            engine::tweens::Fade(slot.correctOverlay.get(), right ? 1.0f : 0.0f, kOverlaySeconds);
        }
    }
    if (allRight) CompleteLevel();
}

void DogSizesLevelController::Update() {
    if (isTransitioning || Controller::Gated(isComplete) || Controller::OverInterface()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) {
        TryPick(GetWorld());
    } else if (pointer.held && dragged) {
        dragged->transform()->SetPosition(GetWorld() + dragOffset);
    } else if (pointer.up && dragged) {
        TryDrop();
        // Cleared only after TryDrop, which reads all three; its callbacks carry their own
        // references and goals.
        dragged.reset();
        draggedDogIndex = draggedPickStartSlotIndex = -1;
    }
}

engine::Vector3 DogSizesLevelController::GetWorld() const {
    return Controller::PointerWorld(cam.get(), Controller::PointerPlane::ControllerPlane, transform());
}

int DogSizesLevelController::IndexOf(const DogPieceProxy* dog) const {
    for (size_t i = 0; i < dogs.size(); ++i)
        if (dog && dogs[i].get() == dog) return static_cast<int>(i);
    return -1;
}

void DogSizesLevelController::TryPick(engine::Vector3 world) {
    DogPieceProxy* dog = Controller::PieceAt<DogPieceProxy>(engine::Vector2(world), dogLayerMask);
    const int index = IndexOf(dog);
    // Covers a null dog as well as one that is not in dogs, since IndexOf gives -1 for both.
    if (index < 0) return;
    dragged = dog;
    draggedDogIndex = index;
    draggedPickStartSlotIndex = GetDogSlotIndex(index);
    engine::Transform* t = dog->transform();
    // Keeps the dog from jumping its centre to the pointer: a dog at x 2.3 grabbed at 2.0 gives
    // 0.3, so a pointer at 5.0 puts it at 5.3.
    dragOffset = t->position() - world;
    engine::tweens::Kill(t);
    // Based on OriginalScale, not the current scale, so a pick during a running scale tween still
    // ends at 1.1 times and does not build up.
    engine::tweens::Scale(t, dog->OriginalScale * kPickScale, kScaleSeconds);
}

DogPieceProxy* DogSizesLevelController::FindSwapTarget(const DogPieceProxy* source) const {
    if (!source) return nullptr;
    DogPieceProxy* best = nullptr;
    float bestDistance = 0.0f;
    const engine::Vector3 at = source->transform()->position();
    for (const auto& dog : dogs) {
        // The source is 0 away from itself and would otherwise be a candidate for its own partner.
        if (!dog || dog.get() == source) continue;
        const float d = glm::distance(at, dog->transform()->position());
        // The later dog wins a tie.
        if (d <= snapDistance && (!best || d <= bestDistance)) {
            best = dog.get();
            bestDistance = d;
        }
    }
    return best;
}

void DogSizesLevelController::TryDrop() {
    DogPieceProxy* dog = dragged.get();
    if (!dog) return;
    DogPieceProxy* partner = FindSwapTarget(dog);
    const int partnerIndex = IndexOf(partner);
    const int partnerSlot = GetDogSlotIndex(partnerIndex);
    // Without a valid stool the fallback is the drop point, so the dog then stays where it was let
    // go.
    const engine::Vector3 home = GetSlotPosition(draggedPickStartSlotIndex, dog->transform()->position());
    isTransitioning = true;
    // The callbacks run later and test this reference before touching the level.
    const engine::Ref<DogSizesLevelController> self(this);
    // A swap needs two dogs that both have a stool. In every other case the dog goes home and
    // dogSlotIndices stays as it was.
    if (!partner || draggedDogIndex < 0 || draggedPickStartSlotIndex < 0 || partnerIndex < 0 || partnerSlot < 0) {
        PlayGameplaySfx(wrongSfxName);
        dog->MoveToPosition(home, wrongReturnDuration, [self] {
            if (self) self->EndTransition();
        });
        return;
    }
    // Every swap sounds right, whether or not it seats a dog on its own stool.
    PlayGameplaySfx(correctSfxName);
    const engine::Vector3 heldGoal = GetSlotPosition(partnerSlot, partner->transform()->position());
    const engine::Vector3 partnerGoal = home;
    // The checks above prove both indices in range, as a stool index of 0 or more comes only from
    // an existing entry. Both goals are already computed, so changing the entries now does not
    // move them.
    std::swap(dogSlotIndices[static_cast<size_t>(draggedDogIndex)], dogSlotIndices[static_cast<size_t>(partnerIndex)]);
    engine::Transform* held = dog->transform();
    engine::Transform* other = partner->transform();
    engine::tweens::Kill(held);
    engine::tweens::Kill(other);
    const engine::Ref<DogPieceProxy> a(dog), b(partner);
    engine::tweens::Sequence()
        .Append(engine::tweens::Move(held, heldGoal, correctSnapDuration).SetEase(engine::Ease::OutBack))
        .Join(engine::tweens::Scale(held, dog->OriginalScale, kScaleSeconds))
        .Join(engine::tweens::Move(other, partnerGoal, correctSnapDuration).SetEase(engine::Ease::OutBack))
        .OnComplete([self, a, b, heldGoal, partnerGoal] {
            // Puts both dogs exactly on their goals before EvaluateProgress measures distances.
            if (a) a->transform()->SetPosition(heldGoal);
            if (b) b->transform()->SetPosition(partnerGoal);
            if (!self) return;
            // Must come before EndTransition: a win sets isComplete, and that makes EndTransition
            // keep the input locked.
            self->EvaluateProgress();
            self->EndTransition();
        })
        .SetTarget(this)
        .SetLink(gameObject());
}

void DogSizesLevelController::EndTransition() {
    // Only the level's own lock: the input gate belongs to whoever set it.
    if (!isComplete) isTransitioning = false;
}

int DogSizesLevelController::GetDogSlotIndex(int dogIndex) const {
    if (dogIndex < 0 || dogIndex >= static_cast<int>(dogSlotIndices.size())) return -1;
    return dogSlotIndices[static_cast<size_t>(dogIndex)];
}

engine::Vector3 DogSizesLevelController::GetSlotPosition(int slotIndex, engine::Vector3 fallback) const {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(slots.size())) return fallback;
    const engine::Transform* target = slots[static_cast<size_t>(slotIndex)].target.get();
    return target ? target->position() : fallback;
}

void DogSizesLevelController::CompleteLevel() {
    // Later calls end here, so the completion is requested once.
    if (isComplete) return;
    isComplete = true;
    isTransitioning = true;
    Controller::RequestCompletion(*this, onLevelCompleteStarted, completeDelay, true, completeSfxName);
}

int DogSizesLevelController::OwnSlotOf(const DogPieceProxy* dog) const {
    // Without the seat test, a dog with no seat would match a stool whose target is null.
    if (!dog || !dog->targetStoolTarget) return -1;
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].target.get() == dog->targetStoolTarget.get()) return static_cast<int>(i);
    return -1;
}

int DogSizesLevelController::CountedPieces() const {
    int right = 0;
    for (size_t i = 0; i < dogs.size(); ++i) {
        const int own = OwnSlotOf(dogs[i].get());
        // Adds 0 or 1. The test for own >= 0 keeps a dog with neither an own nor a current stool
        // from counting through -1 == -1.
        right += own >= 0 && GetDogSlotIndex(static_cast<int>(i)) == own;
    }
    return right;
}

std::vector<ControllerMove> DogSizesLevelController::RemainingMoves() const {
    std::vector<ControllerMove> moves;
    if (isComplete) return moves;
    // Each dog in turn dropped on the dog that sits on its own stool, as the stools would stand
    // after the swaps before it.
    std::vector<int> at = dogSlotIndices;
    // Pads with -1, so at[i] is valid for every dog even if dogSlotIndices is shorter.
    at.resize(dogs.size(), -1);
    // Dogs owning stools 0, 1, 2 but sitting on 1, 2, 0: dog 0 is dropped on dog 2, giving 0, 2,
    // 1, then dog 1 on dog 2, giving 0, 1, 2. The first move counts 1, the second 2, because it
    // also seats the partner on its own stool.
    for (size_t i = 0; i < dogs.size(); ++i) {
        const int own = OwnSlotOf(dogs[i].get());
        if (own < 0 || at[i] < 0 || at[i] == own) continue;
        for (size_t j = 0; j < dogs.size(); ++j) {
            if (j == i || at[j] != own || !dogs[j]) continue;
            ControllerMove move{engine::Ref<engine::GameObject>(dogs[i]->gameObject()),
                                engine::Ref<engine::GameObject>(dogs[j]->gameObject()), GetSlotPosition(own, {})};
            move.counts = 1 + (OwnSlotOf(dogs[j].get()) == at[i]);
            moves.push_back(move);
            std::swap(at[i], at[j]);
            break;
        }
    }
    return moves;
}

void DogSizesLevelController::Describe(engine::Schema<DogSizesLevelController>& s) {
    s.Base<engine::Behaviour>();
    s.Field("slots", &DogSizesLevelController::slots);
    s.Field("dogs", &DogSizesLevelController::dogs);
    s.Field("snapDistance", &DogSizesLevelController::snapDistance);
    s.Field("wrongShakeDuration", &DogSizesLevelController::wrongShakeDuration);
    s.Field("wrongReturnDuration", &DogSizesLevelController::wrongReturnDuration);
    s.Field("correctSnapDuration", &DogSizesLevelController::correctSnapDuration);
    s.Field("completeDelay", &DogSizesLevelController::completeDelay);
    s.Field("dogLayerMask", &DogSizesLevelController::dogLayerMask);
    s.Field("correctSfxName", &DogSizesLevelController::correctSfxName);
    s.Field("wrongSfxName", &DogSizesLevelController::wrongSfxName);
    s.Field("completeSfxName", &DogSizesLevelController::completeSfxName);
    s.Field("onLevelCompleteStarted", &DogSizesLevelController::onLevelCompleteStarted);
    // From here on the fields are running state that the code above writes itself.
    s.Field("cam", &DogSizesLevelController::cam);
    s.Field("dragged", &DogSizesLevelController::dragged);
    s.Field("dragOffset", &DogSizesLevelController::dragOffset);
    s.Field("draggedDogIndex", &DogSizesLevelController::draggedDogIndex);
    s.Field("draggedPickStartSlotIndex", &DogSizesLevelController::draggedPickStartSlotIndex);
    s.Field("dogSlotIndices", &DogSizesLevelController::dogSlotIndices);
    s.Field("isComplete", &DogSizesLevelController::isComplete);
    s.Field("isTransitioning", &DogSizesLevelController::isTransitioning);
}

}  // namespace Velmora::Trickset::DogSizes
