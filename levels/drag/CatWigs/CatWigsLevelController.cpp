/*
 * Brings cats on one by one and lets the player drag a fitting wig onto each. ShowCharacter walks
 * a cat in, Update picks, moves and drops wigs, EquipWig fixes the right one, and
 * MoveCurrentCharacterOut walks the cat off, then leads to the next ShowCharacter or to
 * TriggerComplete. isTransitioning shuts out input from the fitting of a wig until the next cat
 * stands at its stop. The arrays filled by CacheWigs run parallel to wigs and must exist before
 * the first pick.
 */
#include "levels/drag/CatWigs/CatWigsLevelController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "levels/common/GameplaySfx.h"
#include "levels/drag/templates/controller/ControllerKit.h"
#include "levels/drag/templates/controller/ControllerPiece.h"

namespace Velmora::Trickset::CatWigs {

namespace {
constexpr float kPickSeconds = 0.1f;
constexpr float kRestSeconds = 0.12f;
// Lower bound of the footstep interval, so a step duration or multiplier of 0 does not leave the
// repeating call without a wait between rounds.
constexpr float kShortestFootstep = 0.05f;  // seconds
const Controller::ShakeRow kWrongShake{0.25f, 0.15f, 18, 90.0f};
}  // namespace

void CatWigsLevelController::Start() {
    // Chosen first, because ShowCharacter below already starts footsteps, and PlayClip may need
    // the camera.
    gameplayCamera = Controller::ChooseCamera(Controller::CameraChoice::GameplayElseMain);
    CacheWigs();
    // The rest pose has to be read before ShowCharacter starts the bob and sway, as every later
    // reset returns to it.
    if (characterVisualRoot) {
        visualStartLocalPosition = characterVisualRoot->localPosition();
        visualStartLocalRotation = characterVisualRoot->localRotation();
    }
    CheckWinnable();
    ShowCharacter(0);
}

void CatWigsLevelController::CacheWigs() {
    const size_t n = wigs.size();
    // All four arrays get an entry for each wig, even one without a root, so a wig's index is
    // valid in each of them.
    wigStartParents.assign(n, {});
    wigStartPositions.assign(n, engine::Vector3(0.0f));
    wigStartScales.assign(n, engine::Vector3(1.0f));
    wigUsed.assign(n, false);
    for (size_t i = 0; i < n; ++i) {
        WigOption& w = wigs[i];
        if (!w.root) continue;
        wigStartParents[i] = w.root->parent();
        // Position and scale are local to the parent stored above; ReturnWig puts that parent back
        // before it tweens to them.
        wigStartPositions[i] = w.root->localPosition();
        wigStartScales[i] = w.root->localScale();
        // With a tableSortingOrder of 10, wigs 0, 1 and 2 draw at 10, 11 and 12: where they
        // overlap, the later one lies on top.
        if (w.renderer) w.renderer->sortingOrder = tableSortingOrder + static_cast<int>(i);
        if (w.hitCollider) w.hitCollider->SetEnabled(true);
        w.root->gameObject()->SetActive(true);
    }
}

// Only reports: it logs the first cat that no wig can serve and stops looking, and the level
// starts all the same.
void CatWigsLevelController::CheckWinnable() const {
    // Every cat waits for a wig of its own that can be picked.
    for (size_t cat = 0; cat < characterSprites.size(); ++cat) {
        const bool served = std::any_of(wigs.begin(), wigs.end(), [&](const WigOption& w) {
            return w.correctCharacterIndex == static_cast<int>(cat) && w.root && w.hitCollider;
        });
        if (!served) {
            engine::LogError("{}: CatWigsLevelController.wigs has no wig with a root and collider for cat {}: the "
                             "level cannot complete",
                             gameObject()->name, cat);
            return;
        }
    }
}

void CatWigsLevelController::ShowCharacter(int index) {
    // A wig still in hand goes home before the cat changes, so it cannot be dropped on the wrong
    // one.
    CancelActiveDrag();
    currentCharacterIndex = index;
    // A missing sprite leaves the former picture on.
    if (characterRenderer && index < static_cast<int>(characterSprites.size()) && characterSprites[static_cast<size_t>(index)])
        characterRenderer->sprite = characterSprites[static_cast<size_t>(index)];
    isTransitioning = true;
    ResetWalkPose();
    if (!characterRoot) return;
    characterRoot->gameObject()->SetActive(true);
    const engine::Vector3 p = characterRoot->localPosition();
    // The root still stands at the exit after the former cat, so it jumps to the entry before the
    // walk; y and z stay as they are.
    characterRoot->SetLocalPosition(engine::Vector3(characterEntryX, p.y, p.z));
    StartWalkFeel();
    const engine::Ref<CatWigsLevelController> self(this);
    engine::tweens::LocalMoveX(characterRoot.get(), characterCenterX, characterMoveDuration)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (!self) return;
            self->StopWalkFeel();
            // Input opens only here, once the cat has reached characterCenterX.
            self->isTransitioning = false;
        });
}

// Snaps to the rest pose at once, whereas StopWalkFeel eases there. The loops must be killed
// first, or their next step would overwrite the pose.
void CatWigsLevelController::ResetWalkPose() {
    StopFootstepSfx();
    if (!characterVisualRoot) return;
    engine::tweens::Kill(characterVisualRoot.get());
    characterVisualRoot->SetLocalPosition(visualStartLocalPosition);
    characterVisualRoot->SetLocalRotation(visualStartLocalRotation);
}

// The walk along x moves characterRoot, while bob and sway move characterVisualRoot, so either can
// stop without disturbing the other. Starting from the rest pose keeps the bob from adding up over
// several walks.
void CatWigsLevelController::StartWalkFeel() {
    ResetWalkPose();
    if (characterVisualRoot) {
        engine::Transform* v = characterVisualRoot.get();
        // Yoyo goes up in one step and down in the next: from a rest height of 0 and a
        // walkBobHeight of 0.1, y runs 0, 0.1, 0 over two steps. Both loops are endless and stop
        // only when killed.
        engine::tweens::LocalMoveY(v, visualStartLocalPosition.y + walkBobHeight, walkStepDuration)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
        engine::tweens::LocalRotate(v, engine::Vector3(0.0f, 0.0f, walkSwayAngle), walkStepDuration)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    StartFootstepSfx();
}

void CatWigsLevelController::StopWalkFeel() {
    StopFootstepSfx();
    if (!characterVisualRoot) return;
    engine::tweens::Kill(characterVisualRoot.get());
    engine::tweens::LocalMove(characterVisualRoot.get(), visualStartLocalPosition, kRestSeconds)
        .SetEase(engine::Ease::OutSine);
    // Aims at the stored quaternion itself, so the rest rotation needs no detour through angles.
    engine::tweens::LocalRotateQuaternion(characterVisualRoot.get(), visualStartLocalRotation, kRestSeconds)
        .SetEase(engine::Ease::OutSine);
}

void CatWigsLevelController::StartFootstepSfx() {
    StopFootstepSfx();
    // The repeating call waits one interval before its first round, so the first step is sounded
    // here.
    PlayFootstepSfx();
    const engine::Ref<CatWigsLevelController> self(this);
    // One repeating call on unscaled time, held by its handle until the walk stops.
    footstepTween = engine::tweens::DelayedCall(std::max(walkStepDuration * footstepIntervalMultiplier, kShortestFootstep),
                                                [self] {
                                                    if (self) self->PlayFootstepSfx();
                                                })
                        .SetLoops(-1)
                        .SetTarget(this)
                        .SetLink(gameObject());
}

// Also runs on an empty handle: the first ShowCharacter gets here before any footstep has been
// scheduled.
void CatWigsLevelController::StopFootstepSfx() { footstepTween.Kill(); }

void CatWigsLevelController::PlayFootstepSfx() { PlayClip(footstepClip); }

engine::Vector3 CatWigsLevelController::GetWorldPoint() const {
    // With no camera at all, the raw pointer position at z 0 stands in for the world point.
    if (!gameplayCamera && !engine::Camera::main())
        return engine::Vector3(engine::Input::PrimaryPointer().position, 0.0f);
    return Controller::PointerWorld(gameplayCamera.get(), Controller::PointerPlane::ControllerPlane, transform());
}

void CatWigsLevelController::Update() {
    if (isComplete || isTransitioning || Controller::Gated(false) || Controller::OverInterface()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    // Press, hold and release are tested in this order, so a wig picked in this frame can also
    // move and drop in it.
    if (pointer.down) TryPickWig(GetWorldPoint());
    if (pointer.held && draggedWig >= 0) {
        if (engine::Transform* root = wigs[static_cast<size_t>(draggedWig)].root.get())
            root->SetPosition(GetWorldPoint() + dragOffset);
    }
    if (pointer.up && draggedWig >= 0) TryDropWig();
}

void CatWigsLevelController::TryPickWig(engine::Vector3 p) {
    // Goes backwards because later wigs draw on top on the table; the first hit is the one the
    // player sees under the pointer.
    for (int i = static_cast<int>(wigs.size()) - 1; i >= 0; --i) {
        WigOption& w = wigs[static_cast<size_t>(i)];
        if (wigUsed[static_cast<size_t>(i)] || !w.root || !w.hitCollider || !w.hitCollider->OverlapPoint(engine::Vector2(p)))
            continue;
        draggedWig = i;
        // Keeps the grip point: a wig at x 2.5 pressed at x 2 gets an offset of 0.5 and does not
        // jump to the pointer.
        dragOffset = w.root->position() - p;
        // Stops a return still under way, so a wig can be caught on its way home.
        engine::tweens::Kill(w.root.get());
        if (w.renderer) w.renderer->sortingOrder = dragSortingOrder;
        // Scales from the cached size, not the current one, so catching a wig again and again does
        // not make it grow.
        engine::tweens::Scale(w.root.get(), wigStartScales[static_cast<size_t>(i)] * dragLiftScale, kPickSeconds)
            .SetEase(engine::Ease::OutQuad);
        return;
    }
}

engine::Vector3 CatWigsLevelController::GetEquippedWorldPosition(const WigOption& wig) const {
    // Without a visual root the wig's own position is the answer, so the distance in TryDropWig is
    // 0 and any spot counts as the head.
    if (!characterVisualRoot) return wig.root ? wig.root->position() : engine::Vector3(0.0f);
    return characterVisualRoot->TransformPoint(wig.equippedLocalPosition);
}

void CatWigsLevelController::TryDropWig() {
    const int i = draggedWig;
    // Let go first, so no path below leaves the wig in hand.
    draggedWig = -1;
    WigOption& w = wigs[static_cast<size_t>(i)];
    if (!w.root) return;
    // Away from the head the wig goes home without a sound; the wrong clip and shake are for a wig
    // dropped on the head. A distance of exactly snapDistance still counts as on it.
    if (glm::distance(w.root->position(), GetEquippedWorldPosition(w)) > snapDistance) {
        ReturnWig(i);
        return;
    }
    if (w.correctCharacterIndex == currentCharacterIndex) {
        EquipWig(i);
        return;
    }
    PlayClip(wrongClip);
    const engine::Ref<CatWigsLevelController> self(this);
    engine::tweens::Kill(w.root.get());
    // The return waits for the end of the shake, since ReturnWig kills the wig's tweens. The
    // callback keeps the index and looks the wig up again.
    Controller::ShakeThen(w.root.get(), kWrongShake, [self, i] {
        if (self) self->ReturnWig(i);
    });
}

void CatWigsLevelController::ReturnWig(int i) {
    WigOption& w = wigs[static_cast<size_t>(i)];
    if (!w.root) return;
    engine::tweens::Kill(w.root.get());
    // The parent comes first, because the cached position and scale are local to it.
    w.root->SetParent(wigStartParents[static_cast<size_t>(i)].get(), true);
    if (w.renderer) w.renderer->sortingOrder = tableSortingOrder + i;
    engine::tweens::LocalMove(w.root.get(), wigStartPositions[static_cast<size_t>(i)], wrongReturnDuration)
        .SetEase(engine::Ease::OutQuad);
    engine::tweens::Scale(w.root.get(), wigStartScales[static_cast<size_t>(i)], wrongReturnDuration)
        .SetEase(engine::Ease::OutQuad);
}

void CatWigsLevelController::EquipWig(int i) {
    WigOption& w = wigs[static_cast<size_t>(i)];
    // Stays set through the snap, the walk off and the delay, until the next cat has arrived.
    isTransitioning = true;
    // Bars the wig from later picks and adds it to CountedPieces.
    wigUsed[static_cast<size_t>(i)] = true;
    if (w.hitCollider) w.hitCollider->SetEnabled(false);
    if (w.renderer) w.renderer->sortingOrder = equippedSortingOrder;
    PlayCorrectSfx();
    currentEquippedWig = i;
    engine::tweens::Kill(w.root.get());
    // As a child of the visual root the wig bobs, sways and leaves with the cat, and
    // equippedLocalPosition is meant in that space.
    if (characterVisualRoot) w.root->SetParent(characterVisualRoot.get(), true);
    engine::tweens::LocalMove(w.root.get(), w.equippedLocalPosition, correctSnapDuration).SetEase(engine::Ease::OutBack);
    const engine::Ref<CatWigsLevelController> self(this);
    // Move and scale last equally long, but only the scale carries the callback, so the walk off
    // starts once.
    engine::tweens::Scale(w.root.get(), w.equippedLocalScale, correctSnapDuration)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self] {
            if (self) self->MoveCurrentCharacterOut();
        });
}

void CatWigsLevelController::MoveCurrentCharacterOut() {
    CancelActiveDrag();
    isTransitioning = true;
    if (!characterRoot) return;
    StartWalkFeel();
    const engine::Ref<CatWigsLevelController> self(this);
    engine::tweens::LocalMoveX(characterRoot.get(), characterExitX, characterMoveDuration)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (!self) return;
            self->StopWalkFeel();
            // The same root returns for the next cat, and a wig left active under it would show up
            // on that cat's head.
            self->HideCurrentEquippedWig();
            self->characterRoot->gameObject()->SetActive(false);
            // With three sprites, index 2 gives next 3, which ends the level.
            const int next = self->currentCharacterIndex + 1;
            if (next >= static_cast<int>(self->characterSprites.size())) {
                self->TriggerComplete();
                return;
            }
            // Linked to the controller's object, as the wait has no cat or wig to belong to.
            engine::tweens::DelayedCall(self->nextCharacterDelay, [self, next] {
                if (self) self->ShowCharacter(next);
            }).SetTarget(self.get()).SetLink(self->gameObject());
        });
}

void CatWigsLevelController::HideCurrentEquippedWig() {
    if (currentEquippedWig >= 0 && wigs[static_cast<size_t>(currentEquippedWig)].root)
        wigs[static_cast<size_t>(currentEquippedWig)].root->gameObject()->SetActive(false);
    currentEquippedWig = -1;
}

void CatWigsLevelController::CancelActiveDrag() {
    if (draggedWig < 0) return;
    const int i = draggedWig;
    draggedWig = -1;
    ReturnWig(i);
}

void CatWigsLevelController::PlayCorrectSfx() {
    if (!catSfxClips.empty()) {
        // An empty entry drawn here is not drawn again; correctClip plays instead.
        const auto& drawn = catSfxClips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(catSfxClips.size())))];
        if (drawn) {
            PlayClip(drawn);
            return;
        }
    }
    PlayClip(correctClip);
}

void CatWigsLevelController::PlayClip(const engine::AssetRef<engine::AudioClip>& clip) {
    if (!clip) return;
    // The controller's own source comes first; without one the clip plays at the camera.
    if (audioSource) Common::PlayOnOwnSource(audioSource.get(), clip);
    else Controller::PlayOneShotAtCamera(clip, gameplayCamera.get());
}

void CatWigsLevelController::TriggerComplete() {
    // Keeps completion from being requested twice.
    if (isComplete) return;
    isComplete = true;
    PlayClip(completeClip);
    Controller::RequestCompletion(*this, onLevelCompleteStarted, completeDelay);
}

void CatWigsLevelController::OnDestroy() {
    StopFootstepSfx();
    // The walk and wig tweens run on other transforms and, unlike the footstep call, carry no link
    // to this object, so they are ended by hand.
    if (characterRoot) engine::tweens::Kill(characterRoot.get());
    if (characterVisualRoot) engine::tweens::Kill(characterVisualRoot.get());
    for (const WigOption& w : wigs)
        if (w.root) engine::tweens::Kill(w.root.get());
}

engine::GameObject* CatWigsLevelController::HeldPiece() const {
    return draggedWig >= 0 && wigs[static_cast<size_t>(draggedWig)].root ? wigs[static_cast<size_t>(draggedWig)].root->gameObject()
                                                                          : nullptr;
}

int CatWigsLevelController::CountedPieces() const {
    return static_cast<int>(std::count(wigUsed.begin(), wigUsed.end(), true));
}

std::vector<ControllerMove> CatWigsLevelController::RemainingMoves() const {
    std::vector<ControllerMove> moves;
    if (isComplete) return moves;
    // currentCharacterIndex moves on only with the next ShowCharacter, so a cat wearing its wig
    // must be skipped here: with index 1 and a wig on, the list starts at cat 2.
    const int served = currentEquippedWig >= 0 ? currentCharacterIndex + 1 : currentCharacterIndex;
    for (int cat = served; cat < static_cast<int>(characterSprites.size()); ++cat) {
        for (size_t i = 0; i < wigs.size(); ++i) {
            const WigOption& w = wigs[i];
            // Before the level starts nothing is worn yet.
            if ((i < wigUsed.size() && wigUsed[i]) || !w.root || w.correctCharacterIndex != cat) continue;
            // Where the head will be once the cat stands at its stop, with its picture at rest.
            moves.push_back({engine::Ref<engine::GameObject>(w.root->gameObject()), {}, GetEquippedWorldPosition(w), false});
            // One move per cat, even when several unused wigs would fit it.
            break;
        }
    }
    return moves;
}

void CatWigsLevelController::Describe(engine::Schema<CatWigsLevelController>& s) {
    using C = CatWigsLevelController;
    // The arrays CacheWigs fills, draggedWig and currentEquippedWig are not listed here; Start
    // rebuilds the arrays from the wigs themselves.
    s.Base<engine::Behaviour>();
    s.Field("characterRoot", &C::characterRoot);
    s.Field("characterVisualRoot", &C::characterVisualRoot);
    s.Field("characterRenderer", &C::characterRenderer);
    s.Field("characterSprites", &C::characterSprites);
    s.Field("characterCenterX", &C::characterCenterX);
    s.Field("characterEntryX", &C::characterEntryX);
    s.Field("characterExitX", &C::characterExitX);
    s.Field("characterMoveDuration", &C::characterMoveDuration);
    s.Field("wigs", &C::wigs);
    s.Field("snapDistance", &C::snapDistance);
    s.Field("wrongReturnDuration", &C::wrongReturnDuration);
    s.Field("correctSnapDuration", &C::correctSnapDuration);
    s.Field("dragLiftScale", &C::dragLiftScale);
    s.Field("tableSortingOrder", &C::tableSortingOrder);
    s.Field("dragSortingOrder", &C::dragSortingOrder);
    s.Field("equippedSortingOrder", &C::equippedSortingOrder);
    s.Field("walkBobHeight", &C::walkBobHeight);
    s.Field("walkStepDuration", &C::walkStepDuration);
    s.Field("walkSwayAngle", &C::walkSwayAngle);
    s.Field("footstepIntervalMultiplier", &C::footstepIntervalMultiplier);
    s.Field("nextCharacterDelay", &C::nextCharacterDelay);
    s.Field("completeDelay", &C::completeDelay);
    s.Field("audioSource", &C::audioSource);
    s.Field("correctClip", &C::correctClip);
    s.Field("catSfxClips", &C::catSfxClips);
    s.Field("wrongClip", &C::wrongClip);
    s.Field("completeClip", &C::completeClip);
    s.Field("footstepClip", &C::footstepClip);
    s.Field("onLevelCompleteStarted", &C::onLevelCompleteStarted);
    s.Field("gameplayCamera", &C::gameplayCamera);
    s.Field("dragOffset", &C::dragOffset);
    s.Field("currentCharacterIndex", &C::currentCharacterIndex);
    s.Field("isTransitioning", &C::isTransitioning);
    s.Field("isComplete", &C::isComplete);
    s.Field("visualStartLocalPosition", &C::visualStartLocalPosition);
    s.Field("visualStartLocalRotation", &C::visualStartLocalRotation);
}

}  // namespace Velmora::Trickset::CatWigs
