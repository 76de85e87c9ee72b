/*
 * Runs the drag of loose sandals onto two feet. A press picks a sandal, a held pointer carries it,
 * and the release measures it against the foot of its own side. Too far away it goes home, close
 * but wrong it shakes first, and close and right it is counted and flown onto the foot.
 * SandalOption holds each piece's home, scale and consumed flag, on which picking, dropping and
 * RemainingMoves depend. The second counted sandal sets isComplete and requests completion.
 */
#include "levels/drag/Sandal/SandalLevelController.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "levels/drag/templates/controller/ControllerKit.h"
#include "levels/drag/templates/controller/ControllerPiece.h"

namespace Velmora::Trickset::Sandal {

namespace {
constexpr int kFeet = 2;
constexpr float kPickScale = 1.1f;
constexpr float kScaleSeconds = 0.1f;
}  // namespace

void SandalLevelController::PlayGameplaySfx(const std::string& sfxName) { Controller::PlayGameplaySfx(sfxName); }

void SandalLevelController::Start() {
    gameplayCamera = Controller::ChooseCamera(Controller::CameraChoice::GameplayElseMain);
    // A list from the scene data is kept as it is; only an empty one is filled from the children.
    if (sandalOptions.empty())
        for (SandalOption* s : gameObject()->GetComponentsInChildren<SandalOption>(true)) sandalOptions.emplace_back(s);
    // Homes are recorded before the first drag, so a failed drop leads back to where the sandal
    // stood at the start.
    for (const auto& s : sandalOptions)
        if (s) s->Initialize();
    Controller::SetAlpha(leftCorrectOverlay.get(), 0.0f);
    Controller::SetAlpha(rightCorrectOverlay.get(), 0.0f);
}

void SandalLevelController::Update() {
    if (Controller::Gated(isComplete) || Controller::OverInterface()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    // Press, hold and release are tested in this order, so a frame that reports all three picks,
    // moves and drops the sandal.
    if (pointer.down) TryPickSandal(GetWorldPoint());
    if (pointer.held && draggedSandal) draggedSandal->transform()->SetPosition(GetWorldPoint() + dragOffset);
    // TryDropSandal reads draggedSandal, so the reference is cleared only after it returns.
    if (pointer.up && draggedSandal) {
        TryDropSandal();
        draggedSandal.reset();
    }
}

// Picking and dragging share this mapping, so the offset taken at the press stays valid while the
// pointer moves.
engine::Vector3 SandalLevelController::GetWorldPoint() const {
    return Controller::PointerWorld(gameplayCamera.get(), Controller::PointerPlane::ControllerPlane, transform());
}

void SandalLevelController::TryPickSandal(engine::Vector3 p) {
    SandalOption* sandal = Controller::PieceAt<SandalOption>(engine::Vector2(p), sandalLayerMask);
    // draggedSandal stays empty here, and the hold and release steps then do nothing.
    if (!sandal || sandal->IsConsumed) return;
    draggedSandal = sandal;
    engine::Transform* t = sandal->transform();
    // Keeps the sandal from jumping its centre to the pointer. Picked at (1.5, 1) while standing
    // at (2, 1), it has the offset (0.5, 0); a pointer at (3, 2) then puts it at (3.5, 2).
    dragOffset = t->position() - p;
    // Running tweens on this transform would compete with the drag and the pick scale.
    engine::tweens::Kill(t);
    // Scaled from the recorded start scale, not the current one: a second pick during the shrink
    // still aims at 1.1 times the start, not 1.21.
    engine::tweens::Scale(t, sandal->GetDragScale(kPickScale), kScaleSeconds).SetEase(engine::Ease::OutQuad);
}

// Distance is judged before correctness, so a wrong sandal dropped far from the foot goes home
// without shake or wrong sound. With the default snapDistance a drop at exactly 1.2 still counts
// and one at 1.3 does not.
void SandalLevelController::TryDropSandal() {
    SandalOption* sandal = draggedSandal.get();
    sandal->EnsureInitialized();
    engine::tweens::Scale(sandal->transform(), sandal->GetBaseScale(), kScaleSeconds);
    engine::Transform* target = sandal->leftSide ? leftFootTarget.get() : rightFootTarget.get();
    // A foot that is not set counts as infinitely far, so the sandal goes home and
    // PlayCorrectFeedback gets a target it can dereference.
    const float distance = target ? glm::distance(sandal->transform()->position(), target->position())
                                  : std::numeric_limits<float>::max();
    if (distance > snapDistance)
        sandal->ReturnToStart(wrongReturnDuration);
    else if (sandal->IsCorrect)
        PlayCorrectFeedback(sandal, target);
    else
        PlayWrongFeedback(sandal);
}

// Flies the sandal on in two stages of correctSnapDuration each: first through world space to the
// foot, then, as its child, to local position and rotation zero and scale 1. With 0.25 seconds per
// stage the snap and bounce come at 0.5.
void SandalLevelController::PlayCorrectFeedback(SandalOption* sandal, engine::Transform* target) {
    PlayGameplaySfx(correctSfxName);
    ++correctCount;
    // Put on from the drop: a pick during the flight finds nothing to count again.
    sandal->IsConsumed = true;
    engine::Transform* t = sandal->transform();
    Controller::KillMotion(t);
    // The callbacks run after this method has returned, so they capture references they can test,
    // not the raw pointers.
    const engine::Ref<SandalOption> worn(sandal);
    const engine::Ref<engine::Transform> foot(target);
    const engine::Ref<engine::SpriteRenderer> footPicture(sandal->leftSide ? leftFootRenderer : rightFootRenderer);
    const float stage = correctSnapDuration;
    Controller::MoveTo(t, target->position(), stage).OnComplete([worn, foot, footPicture, stage] {
        if (!worn || !foot) return;
        engine::Transform* st = worn->transform();
        // Keeps the world pose while the parent changes, so the second stage starts from where the
        // first ended without a jump.
        st->SetParent(foot.get(), true);
        engine::tweens::Sequence()
            .Append(engine::tweens::LocalMove(st, engine::Vector3(0.0f), stage).SetEase(engine::Ease::OutQuad))
            .Join(engine::tweens::LocalRotate(st, engine::Vector3(0.0f), stage).SetEase(engine::Ease::OutQuad))
            .Join(engine::tweens::Scale(st, engine::Vector3(1.0f), stage).SetEase(engine::Ease::OutQuad))
            .OnComplete([worn, foot, footPicture] {
                if (!worn) return;
                // The snap writes the local scale directly, so the bounce has to start after it.
                worn->SnapToFootTarget(foot.get(), footPicture.get());
                worn->PlayCorrectBounce();
            })
            .SetTarget(st)
            .SetId(Controller::kMotionTween);
    });
    if (engine::SpriteRenderer* overlay = (sandal->leftSide ? leftCorrectOverlay : rightCorrectOverlay).get()) {
        const engine::Ref<engine::SpriteRenderer> glow(overlay);
        // Waits out the first stage, then fades in over 0.3 seconds: with the default 0.25 the
        // highlight is full 0.55 seconds after the drop.
        engine::tweens::DelayedCall(correctSnapDuration, [glow] {
            if (glow) engine::tweens::Fade(glow.get(), 1.0f, 0.3f);
        }).SetTarget(this).SetLink(gameObject());
    }
    // The count rises at the drop, so completion is requested while the second sandal is still in
    // flight.
    if (correctCount == kFeet) CompleteLevel(target->position());
}

// The way home starts from the shake's callback, so the two motions do not overlap: with the
// defaults, 0.35 seconds of shaking and 0.4 of return. The red-hot moment of the flash runs
// alongside the shake.
void SandalLevelController::PlayWrongFeedback(SandalOption* sandal) {
    PlayGameplaySfx(wrongSfxName);
    Controller::KillMotion(sandal->transform());
    const engine::Ref<SandalOption> dropped(sandal);
    const float back = wrongReturnDuration;
    Controller::ShakeThen(sandal->transform(), {.seconds = wrongShakeDuration}, [dropped, back] {
        if (dropped) dropped->ReturnToStart(back);
    });
    sandal->FlashWrong();
}

void SandalLevelController::CompleteLevel(engine::Vector3 particlePos) {
    if (isComplete) return;
    // Set before anything is scheduled, so a repeated call ends at the check above and neither
    // particles nor request come twice.
    isComplete = true;
    if (successParticles) {
        successParticles->transform()->SetPosition(particlePos);
        const engine::Ref<engine::ParticleSystem> particles = successParticles;
        // Delayed by one snap stage, so the burst comes as the sandal reaches the foot.
        engine::tweens::DelayedCall(correctSnapDuration, [particles] {
            if (particles) particles->Play();
        }).SetTarget(this).SetLink(gameObject());
    }
    Controller::RequestCompletion(*this, onLevelCompleteStarted, completeDelay, true);
}

// Gives at most one move per foot, left before right: the first right sandal in list order that is
// not yet worn. With the left foot served and the right one bare, the list holds just the right
// foot's move.
std::vector<ControllerMove> SandalLevelController::RemainingMoves() const {
    std::vector<ControllerMove> moves;
    if (isComplete) return moves;
    for (const bool left : {true, false}) {
        const engine::Transform* foot = (left ? leftFootTarget : rightFootTarget).get();
        if (!foot) continue;
        bool worn = false;
        const SandalOption* next = nullptr;
        for (const auto& s : sandalOptions) {
            if (!s || s->leftSide != left || !s->IsCorrect) continue;
            // The scan runs on after a candidate is found, because a worn sandal later in the list
            // still means this foot needs nothing.
            worn = worn || s->IsConsumed;
            if (!s->IsConsumed && !next) next = s.get();
        }
        if (!worn && next)
            moves.push_back({engine::Ref<engine::GameObject>(next->gameObject()),
                             engine::Ref<engine::GameObject>(foot->gameObject()), foot->position()});
    }
    return moves;
}

void SandalLevelController::Describe(engine::Schema<SandalLevelController>& s) {
    // Drag state such as draggedSandal, dragOffset and correctCount is registered beside the
    // settings.
    s.Base<engine::Behaviour>();
    s.Field("leftFootTarget", &SandalLevelController::leftFootTarget);
    s.Field("rightFootTarget", &SandalLevelController::rightFootTarget);
    s.Field("leftFootRenderer", &SandalLevelController::leftFootRenderer);
    s.Field("rightFootRenderer", &SandalLevelController::rightFootRenderer);
    s.Field("snapDistance", &SandalLevelController::snapDistance);
    s.Field("leftCorrectOverlay", &SandalLevelController::leftCorrectOverlay);
    s.Field("rightCorrectOverlay", &SandalLevelController::rightCorrectOverlay);
    s.Field("sandalOptions", &SandalLevelController::sandalOptions);
    s.Field("sandalLayerMask", &SandalLevelController::sandalLayerMask);
    s.Field("wrongShakeDuration", &SandalLevelController::wrongShakeDuration);
    s.Field("wrongReturnDuration", &SandalLevelController::wrongReturnDuration);
    s.Field("correctSnapDuration", &SandalLevelController::correctSnapDuration);
    s.Field("completeDelay", &SandalLevelController::completeDelay);
    s.Field("wrongSfxName", &SandalLevelController::wrongSfxName);
    s.Field("correctSfxName", &SandalLevelController::correctSfxName);
    s.Field("onLevelCompleteStarted", &SandalLevelController::onLevelCompleteStarted);
    s.Field("successParticles", &SandalLevelController::successParticles);
    s.Field("gameplayCamera", &SandalLevelController::gameplayCamera);
    s.Field("draggedSandal", &SandalLevelController::draggedSandal);
    s.Field("dragOffset", &SandalLevelController::dragOffset);
    s.Field("isComplete", &SandalLevelController::isComplete);
    s.Field("correctCount", &SandalLevelController::correctCount);
}

}  // namespace Velmora::Trickset::Sandal
