/*
 * Runs a level in which the animals that are not cats are dragged out of a crowd. Start counts
 * them, Update lets the picked animal follow the pointer, and TryDrop judges the release. A cat
 * shakes and goes back, another animal moved too little goes back without a sound, and one moved
 * far enough leaves by the side and lowers nonCatRemaining. At zero TriggerComplete asks for
 * completion. The latest pick-up point, dragStartPos, is shared by the ways back, the distance
 * test and the choice of exit.
 */
#include "levels/drag/OnlyCats/OnlyCatsLevelController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "levels/drag/templates/controller/ControllerKit.h"
#include "levels/drag/templates/controller/ControllerPiece.h"

namespace Velmora::Trickset::OnlyCats {

namespace {
constexpr float kPickScale = 1.1f;
constexpr float kScaleSeconds = 0.1f;
constexpr Controller::ShakeRow kRefusal{.seconds = 0.3f, .strength = 0.15f, .vibrato = 18, .randomness = 90.0f};
constexpr float kCatBackSeconds = 0.3f;
constexpr float kNearBackSeconds = 0.25f;
constexpr float kNoCameraExitX = 10.0f;
// How far the solver's drag pulls a non-cat sideways out of the crowd (world units).
constexpr float kPullOut = 4.6f;
}  // namespace

void OnlyCatsLevelController::PlayGameplaySfx(const std::string& sfxName) { Controller::PlayGameplaySfx(sfxName); }

void OnlyCatsLevelController::Start() {
    cam = Controller::ChooseCamera(Controller::CameraChoice::MainOnly);
    for (const auto& animal : animals) {
        if (!animal) continue;
        // Has to run before the first pick, because TryPick and TryDrop both scale from the
        // OriginalScale stored here.
        animal->Initialize();
        if (!animal->IsCat()) ++nonCatRemaining;
    }
    // Kept as the fixed base for CountedPieces while nonCatRemaining falls.
    nonCatsAtStart_ = nonCatRemaining;
}

// At most one branch runs per frame. The release branch does not move the animal, so TryDrop
// judges the position left by the last held frame.
void OnlyCatsLevelController::Update() {
    if (Controller::Gated(isComplete) || Controller::OverInterface()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) {
        TryPick(GetWorld());
        return;
    }
    if (pointer.held && dragged) {
        dragged->transform()->SetPosition(GetWorld() + dragOffset);
        return;
    }
    if (pointer.up && dragged) TryDrop();
}

engine::Vector3 OnlyCatsLevelController::GetWorld() const {
    return Controller::PointerWorld(cam.get(), Controller::PointerPlane::ZeroPlane, transform());
}

void OnlyCatsLevelController::TryPick(engine::Vector3 p) {
    AnimalPiece* animal = Controller::PieceAt<AnimalPiece>(engine::Vector2(p), animalLayerMask);
    // An animal on its way out stays active until its flight ends; this test keeps it from being
    // caught again.
    if (!animal || animal->IsConsumed) return;
    dragged = animal;
    engine::Transform* t = animal->transform();
    // The position at this moment, also when the animal is caught on its way back.
    dragStartPos = t->position();
    dragOffset = t->position() - p;
    engine::tweens::Kill(t);
    // Scaled from the stored original, not from the present size, so quick repeated picks stay at
    // 1.1 times instead of building up to 1.21.
    engine::tweens::Scale(t, animal->OriginalScale * kPickScale, kScaleSeconds);
}

// Update calls this with an animal held. The hold is dropped first, so each of the three outcomes
// leaves the level ready for the next pick.
void OnlyCatsLevelController::TryDrop() {
    AnimalPiece* animal = dragged.get();
    dragged.reset();
    engine::Transform* t = animal->transform();
    // Not motion: the steps below leave it running.
    engine::tweens::Scale(t, animal->OriginalScale, kScaleSeconds);
    // The callbacks below run later and test this reference, since the animal may be gone by then.
    const engine::Ref<AnimalPiece> piece(animal);
    // Tested before the distance, so even a tap on a cat plays the wrong sound and shakes it.
    if (animal->IsCat()) {
        PlayGameplaySfx(wrongSfxName);
        Controller::KillMotion(t);
        // The way back ends at the latest pick-up point: the level keeps one.
        const engine::Ref<OnlyCatsLevelController> self(this);
        Controller::ShakeThen(t, kRefusal, [piece, self] {
            if (piece && self) Controller::MoveTo(piece->transform(), self->dragStartPos, kCatBackSeconds);
        });
        return;
    }
    // A short move is no attempt: no sound and no count. A distance exactly equal to
    // minDragDistance already counts as pulled out.
    if (glm::distance(t->position(), dragStartPos) < minDragDistance) {
        Controller::KillMotion(t);
        Controller::MoveTo(t, dragStartPos, kNearBackSeconds);
        return;
    }
    PlayGameplaySfx(correctSfxName);
    // Marked and counted at the drop, before the flight, so the animal cannot be counted twice.
    // For the last one, completion is requested while it is still flying.
    animal->MarkConsumed();
    nonCatRemaining = std::max(nonCatRemaining - 1, 0);
    Controller::KillMotion(t);
    // The side follows from where the animal was picked up, not from where it was dropped: one
    // taken from the left leaves to the left even if released on the right.
    Controller::MoveTo(t, GetExitPosition(animal, dragStartPos), dropOffDuration, engine::Ease::InQuad)
        .OnComplete([piece] {
            if (piece) piece->gameObject()->SetActive(false);
        });
    if (nonCatRemaining <= 0) TriggerComplete();
}

// Without a camera the exit is x -10 or 10 at height 0. With one, a start left of the camera uses
// the left viewport point, and a start level with it or further right uses the right one.
engine::Vector3 OnlyCatsLevelController::GetExitPosition(const AnimalPiece* animal, engine::Vector3 startPosition) const {
    const float z = animal ? animal->transform()->position().z : 0.0f;
    if (!cam) return engine::Vector3(startPosition.x < 0.0f ? -kNoCameraExitX : kNoCameraExitX, 0.0f, z);
    const engine::Vector3 camera = cam->transform()->position();
    const engine::Vector2 exit = startPosition.x < camera.x ? leftExitViewportPosition : rightExitViewportPosition;
    // The depth passed is the gap along z: a camera at z -10 and an animal at z 0 give 10. The
    // animal's own z is put back afterwards, so it leaves within its plane.
    const engine::Vector3 world = cam->ViewportToWorldPoint(engine::Vector3(exit, std::fabs(camera.z - z)));
    return engine::Vector3(world.x, world.y, z);
}

void OnlyCatsLevelController::TriggerComplete() {
    if (isComplete) return;
    isComplete = true;
    Controller::RequestCompletion(*this, onLevelCompleteStarted, completeDelay, true, completeSfxName);
}

// With five at the start and three remaining, this gives 2.
int OnlyCatsLevelController::CountedPieces() const { return nonCatsAtStart_ - nonCatRemaining; }

std::vector<ControllerMove> OnlyCatsLevelController::RemainingMoves() const {
    std::vector<ControllerMove> moves;
    if (isComplete) return moves;
    for (const auto& animal : animals) {
        // Applies the tests for a countable animal and also skips those switched off in the scene.
        if (!animal || animal->IsCat() || animal->IsConsumed || !animal->gameObject()->activeInHierarchy()) continue;
        const engine::Vector3 at = animal->transform()->position();
        // There is no target object, just a point at the same height: an animal at x -1.2 is
        // pulled to -4.6, a drag of 3.4 units toward its nearer side.
        moves.push_back({engine::Ref<engine::GameObject>(animal->gameObject()), {},
                         engine::Vector3(at.x < 0.0f ? -kPullOut : kPullOut, at.y, at.z), false});
    }
    return moves;
}

void OnlyCatsLevelController::Describe(engine::Schema<OnlyCatsLevelController>& s) {
    // nonCatsAtStart_ is not declared, since Start derives it from the crowd.
    s.Base<engine::Behaviour>();
    s.Field("animals", &OnlyCatsLevelController::animals);
    s.Field("minDragDistance", &OnlyCatsLevelController::minDragDistance);
    s.Field("dropOffDuration", &OnlyCatsLevelController::dropOffDuration);
    s.Field("leftExitViewportPosition", &OnlyCatsLevelController::leftExitViewportPosition);
    s.Field("rightExitViewportPosition", &OnlyCatsLevelController::rightExitViewportPosition);
    s.Field("completeDelay", &OnlyCatsLevelController::completeDelay);
    s.Field("animalLayerMask", &OnlyCatsLevelController::animalLayerMask);
    s.Field("wrongSfxName", &OnlyCatsLevelController::wrongSfxName);
    s.Field("correctSfxName", &OnlyCatsLevelController::correctSfxName);
    s.Field("completeSfxName", &OnlyCatsLevelController::completeSfxName);
    s.Field("onLevelCompleteStarted", &OnlyCatsLevelController::onLevelCompleteStarted);
    s.Field("cam", &OnlyCatsLevelController::cam);
    s.Field("dragged", &OnlyCatsLevelController::dragged);
    s.Field("dragOffset", &OnlyCatsLevelController::dragOffset);
    s.Field("dragStartPos", &OnlyCatsLevelController::dragStartPos);
    s.Field("nonCatRemaining", &OnlyCatsLevelController::nonCatRemaining);
    s.Field("isComplete", &OnlyCatsLevelController::isComplete);
}

}  // namespace Velmora::Trickset::OnlyCats
