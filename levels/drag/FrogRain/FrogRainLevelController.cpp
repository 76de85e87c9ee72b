/*
 * Turns the pointer into picking, dragging and dropping of leaves, and judges each drop. Update
 * drives the cycle through selectedLeaf: TryPickLeaf sets it, the leaf follows while the pointer
 * is held, and TryDropLeaf sends it home, rejects it or completes the level. The leaf runs its own
 * return and vanishing, while this class animates the frog and the pick-up. isComplete is set
 * once, before anything else in the completion, and is what the level reports as done.
 */
#include "levels/drag/FrogRain/FrogRainLevelController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "levels/drag/templates/controller/ControllerKit.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/drag/templates/controller/ControllerPiece.h"

namespace Velmora::Trickset::FrogRain {

namespace {
constexpr float kBob = 0.05f;          // world units
constexpr float kBobSeconds = 1.1f;
constexpr float kPickScale = 1.08f;
constexpr float kPickSeconds = 0.12f;
constexpr float kSadFade = 0.28f;
constexpr float kHappyFade = 0.35f;
}  // namespace

void FrogRainLevelController::PlayGameplaySfx(const std::string& sfxName) { Controller::PlayGameplaySfx(sfxName); }

void FrogRainLevelController::Start() {
    gameplayCamera = Controller::ChooseCamera(Controller::CameraChoice::GameplayElseMain);
    // Children are collected, inactive ones included, only when the scene gives no list; a partly
    // filled list is used as it is.
    if (leaves.empty())
        for (FrogRainLeaf* leaf : gameObject()->GetComponentsInChildren<FrogRainLeaf>(true)) leaves.emplace_back(leaf);
    for (const auto& leaf : leaves)
        if (leaf) leaf->Initialize(this, gameplayCamera.get());
    if (frogSad) {
        frogSad->color = engine::Color::white();
        engine::Transform* t = frogSad->transform();
        // Endless: it swings between the starting height and 0.05 above it, so it has to be killed
        // by hand in OnDestroy.
        frogIdleTween = engine::tweens::LocalMoveY(t, t->localPosition().y + kBob, kBobSeconds)
                            .SetEase(engine::Ease::InOutSine)
                            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    Controller::SetAlpha(frogHappy.get(), 0.0f);
}

void FrogRainLevelController::Update() {
    if (Controller::Gated(isComplete) || Controller::OverInterface()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) TryPickLeaf();
    // Comes after the pick, so a leaf taken this frame already follows in the same frame if the
    // pointer also counts as held.
    if (pointer.held && selectedLeaf) selectedLeaf->DragToScreenPoint(pointer.position);
    if (pointer.up && selectedLeaf) {
        TryDropLeaf();
        // Cleared only after TryDropLeaf, which reads selectedLeaf.
        selectedLeaf.reset();
    }
}

engine::Vector3 FrogRainLevelController::PointerWorld() const {
    return Controller::PointerWorld(gameplayCamera.get(), Controller::PointerPlane::ControllerPlane, transform());
}

void FrogRainLevelController::TryPickLeaf() {
    const engine::Vector3 p = PointerWorld();
    FrogRainLeaf* leaf = Controller::PieceAt<FrogRainLeaf>(engine::Vector2(p), leafLayerMask);
    if (!leaf || leaf->IsConsumed()) return;
    selectedLeaf = leaf;
    engine::Transform* t = leaf->transform();
    // Leaf at (2, 1) and pointer at (1.8, 1.1) give (0.2, -0.1); with the pointer later at (3, 0)
    // the leaf sits at (3.2, -0.1).
    leaf->pickOffset = engine::Vector3(t->position().x - p.x, t->position().y - p.y, 0.0f);
    engine::tweens::Kill(t);
    // Grows from the current size, which may be part-way through a tween just killed. This can't
    // build up over several picks, because ReturnToStart goes back to startScale.
    engine::tweens::Scale(t, t->localScale() * kPickScale, kPickSeconds).SetEase(engine::Ease::OutQuad);
}

// The pointer's position decides, not the leaf's. The first collider in frogLayerMask with no leaf
// on it or its parents counts as the frog; leaves are passed over because the held one usually
// lies under the pointer as well.
void FrogRainLevelController::TryDropLeaf() {
    FrogRainLeaf* leaf = selectedLeaf.get();
    bool frog = false;
    for (engine::Collider2D* c : engine::Physics2D::OverlapPointAll(engine::Vector2(PointerWorld()), frogLayerMask))
        if (c && !c->gameObject()->GetComponentInParent<FrogRainLeaf>(true)) {
            frog = true;
            break;
        }
    if (!frog) {
        leaf->ReturnToStart();
        return;
    }
    // Shown for either outcome: the copy of a wrong leaf is faded out again by RejectAndVanish,
    // while that of the right leaf stays.
    leaf->ShowHandCopy();
    if (leaf->IsCorrectLeaf())
        CompleteWithCorrectLeaf(leaf);
    else
        RejectWrongLeaf(leaf);
}

void FrogRainLevelController::RejectWrongLeaf(FrogRainLeaf* leaf) {
    // Runs before the frogSad test, so the leaf vanishes even in a scene without that sprite; the
    // sound and the punch are then skipped.
    leaf->RejectAndVanish(wrongLeafFadeDuration);
    if (!frogSad) return;
    PlayGameplaySfx(wrongLeafSfxName);
    engine::Transform* t = frogSad->transform();
    engine::tweens::Kill(t);
    engine::tweens::PunchScale(t, engine::Vector3(0.08f, -0.05f, 0.0f), 0.28f, 8, 0.7f);
}

void FrogRainLevelController::CompleteWithCorrectLeaf(FrogRainLeaf* leaf) {
    if (isComplete) return;
    isComplete = true;
    GameBase::isInputDisabled = true;
    PlayGameplaySfx(correctLeafSfxName);
    // Invoked before ConsumeAsCorrect on purpose of order: if a listener calls PlaceAsCover on
    // this leaf during the call, the leaf is already consumed, ConsumeAsCorrect returns at once
    // and the leaf stays as a cover.
    onLevelCompleteStarted.Invoke();
    leaf->ConsumeAsCorrect();
    if (frogSad) engine::tweens::Fade(frogSad.get(), 0.0f, kSadFade);
    if (frogHappy) engine::tweens::Fade(frogHappy.get(), 1.0f, kHappyFade);
    EventsManager::onDisableUI();
    // The default 0.8 s outlasts the fades started above, the longest of which takes 0.35 s.
    EventsManager::ScheduleLevelComplete(this, completeDelay);
}

void FrogRainLevelController::OnDestroy() {
    frogIdleTween.Kill();
    if (selectedLeaf) engine::tweens::Kill(selectedLeaf->transform());
}

// Gives at most one move, the first unconsumed correct leaf to the frog's present position. Wrong
// leaves are not listed, as the level can be finished without them.
std::vector<ControllerMove> FrogRainLevelController::RemainingMoves() const {
    std::vector<ControllerMove> moves;
    if (isComplete || !frogSad) return moves;
    for (const auto& leaf : leaves)
        if (leaf && leaf->IsCorrectLeaf() && !leaf->IsConsumed()) {
            moves.push_back({engine::Ref<engine::GameObject>(leaf->gameObject()),
                             engine::Ref<engine::GameObject>(frogSad->gameObject()), frogSad->transform()->position(),
                             false});
            break;
        }
    return moves;
}

void FrogRainLevelController::Describe(engine::Schema<FrogRainLevelController>& s) {
    using C = FrogRainLevelController;
    s.Base<engine::Behaviour>();
    s.Field("frogSad", &C::frogSad);
    s.Field("frogHappy", &C::frogHappy);
    s.Field("frogCoverPoint", &C::frogCoverPoint);
    s.Field("rainManager", &C::rainManager);
    s.Field("leaves", &C::leaves);
    s.Field("leafLayerMask", &C::leafLayerMask);
    s.Field("frogLayerMask", &C::frogLayerMask);
    s.Field("wrongLeafFadeDuration", &C::wrongLeafFadeDuration);
    s.Field("completeDelay", &C::completeDelay);
    s.Field("wrongLeafSfxName", &C::wrongLeafSfxName);
    s.Field("correctLeafSfxName", &C::correctLeafSfxName);
    s.Field("onLevelCompleteStarted", &C::onLevelCompleteStarted);
    s.Field("gameplayCamera", &C::gameplayCamera);
    s.Field("selectedLeaf", &C::selectedLeaf);
    s.Field("isComplete", &C::isComplete);
}

}  // namespace Velmora::Trickset::FrogRain
