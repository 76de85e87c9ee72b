/*
 * Runs the level as one chain: a press on the roll spawns a strip, the strip follows the pointer,
 * and a drop near the next empty place reveals the tape there. When currentTapeIndex reaches
 * tapesRequired, the chair falls, the duck moves to its hanging point, its legs begin to swing and
 * completion is requested. draggedTape holds the strip in hand, and chairRemoved ends pointer
 * handling for good. The later stages are started by delayed calls, not by the tweens they
 * accompany.
 */
#include "levels/drag/DuckTape/DuckTapeLevelController.h"

#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/drag/templates/controller/ControllerKit.h"
#include "levels/drag/templates/controller/ControllerPiece.h"

namespace Velmora::Trickset::DuckTape {

namespace {
constexpr float kShrinkSeconds = 0.2f;
constexpr float kPlaceFade = 0.2f;
constexpr float kChairDrop = 6.0f;        // world units
constexpr float kNoAnchorRise = 1.5f;     // world units
constexpr float kDangleShare = 0.6f;      // of duckRiseDuration
}  // namespace

void DuckTapeLevelController::PlayGameplaySfx(const std::string& sfxName) { Controller::PlayGameplaySfx(sfxName); }

void DuckTapeLevelController::Start() {
    // Replaces any cam value loaded from the scene.
    cam = Controller::ChooseCamera(Controller::CameraChoice::MainOnly);
    for (const auto& place : tapeFrameRenderers)
        if (place) place->gameObject()->SetActive(false);
    if (tapeOnGroundRenderer) tapeOnGroundRenderer->gameObject()->SetActive(false);
    // Only entries that are set count, because a drop advances currentTapeIndex only at a place
    // that exists.
    int places = 0;
    for (const auto& place : tapeFrameRenderers) places += place ? 1 : 0;
    if (places < tapesRequired)
        engine::LogError("{}: DuckTapeLevelController.tapeFrameRenderers: {} place(s) for {} strips (tapesRequired): "
                         "the level cannot complete",
                         gameObject()->name, places, tapesRequired);
}

void DuckTapeLevelController::Update() {
    if (Controller::Gated(isComplete) || Controller::OverInterface() || chairRemoved) return;
    const engine::Vector3 p = PointerWorld();
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) {
        // Measured in the plane, so the roll's depth does not matter. The strip starts to follow
        // the pointer on a later frame, since a press returns here.
        if (tapeRollAnchor && glm::distance(engine::Vector2(tapeRollAnchor->position()), engine::Vector2(p)) <= pickRadius)
            SpawnTape(p);
        return;
    }
    if (pointer.held && draggedTape) {
        engine::Transform* t = draggedTape->transform();
        // Only x and y follow the pointer; the strip keeps the z it was spawned with.
        t->SetPosition(engine::Vector3(p.x, p.y, t->position().z));
        return;
    }
    if (pointer.up && draggedTape) TryDropTape();
}

engine::Vector3 DuckTapeLevelController::PointerWorld() const {
    return Controller::PointerWorld(cam.get(), Controller::PointerPlane::ZeroPlane, transform());
}

void DuckTapeLevelController::SpawnTape(engine::Vector3 p) {
    PlayGameplaySfx(pickSfxName);
    // A child of the level object, so a strip in hand goes with the level.
    engine::GameObject* strip = engine::GameObject::Create("DraggedTape", transform());
    strip->transform()->SetPosition(p);
    // This is a local scale, so the level object's own scale multiplies it.
    strip->transform()->SetLocalScale(engine::Vector3(draggedTapeScale));
    auto* r = strip->AddComponent<engine::SpriteRenderer>();
    r->sprite = tapeSegmentSprite;
    r->sortingOrder = draggedTapeSortingOrder;
    draggedTape = strip;
}

void DuckTapeLevelController::TryDropTape() {
    engine::GameObject* strip = draggedTape.get();
    // Let go first, so every path below leaves the hand empty. From here the local pointer is what
    // the paths use to destroy, shrink or hide the strip.
    draggedTape.reset();
    if (currentTapeIndex >= static_cast<int>(tapeFrameRenderers.size())) {
        engine::Destroy(strip);
        return;
    }
    // Places fill strictly in list order: a strip dropped on a later place is a miss, even if that
    // place is still empty.
    engine::SpriteRenderer* place = tapeFrameRenderers[static_cast<size_t>(currentTapeIndex)].get();
    // The distance includes z, so a difference in depth between strip and place uses up part of
    // snapDistance. An unset place yields the largest float, which makes the drop a miss and keeps
    // the null pointer from being used below.
    const float distance = place ? glm::distance(strip->transform()->position(), place->transform()->position())
                                 : std::numeric_limits<float>::max();
    if (distance > snapDistance) {
        // The strip is a child of the level object and may be gone before the shrink ends, hence
        // the checked reference.
        const engine::Ref<engine::GameObject> gone(strip);
        engine::tweens::Scale(strip->transform(), 0.0f, kShrinkSeconds).OnComplete([gone] {
            if (gone) engine::Destroy(gone.get());
        });
        return;
    }
    PlayGameplaySfx(applySfxName);
    place->gameObject()->SetActive(true);
    // The fade runs from the current alpha, so it must start at 0 for the tape to appear
    // gradually.
    place->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    engine::tweens::Fade(place, 1.0f, kPlaceFade);
    if (tapeParticles) {
        tapeParticles->transform()->SetPosition(place->transform()->position());
        tapeParticles->Play();
    }
    // The strip is hidden rather than destroyed, and stays an inactive child of the level object.
    strip->SetActive(false);
    ++currentTapeIndex;
    // The index grows by one per accepted strip, so equality holds once. With 3 required, the
    // drops at indices 0, 1 and 2 bring it to 3 and start the ending.
    if (currentTapeIndex == tapesRequired) TriggerChairRemoval();
}

void DuckTapeLevelController::TriggerChairRemoval() {
    // Update returns early from now on, so no more strips can be taken during the ending.
    chairRemoved = true;
    GameBase::isInputDisabled = true;
    if (tapeOnGroundRenderer) tapeOnGroundRenderer->gameObject()->SetActive(true);
    if (chairRenderer) {
        engine::Transform* chair = chairRenderer->transform();
        const engine::Ref<engine::GameObject> gone(chair->gameObject());
        // The drop is taken from the local y: a chair at 1 ends at -5. The InBack ease moves it up
        // a little before it falls.
        engine::tweens::LocalMoveY(chair, chair->localPosition().y - kChairDrop, chairExitDuration)
            .SetEase(engine::Ease::InBack)
            .OnComplete([gone] {
                if (gone) gone->SetActive(false);
            });
    }
    const engine::Ref<DuckTapeLevelController> self(this);
    // The wait does not depend on the chair's tween, so the duck's part follows even when no chair
    // is set.
    engine::tweens::DelayedCall(chairExitDuration * kDuckAfterChairShare, [self] {
        if (self) self->AnimateDuckHanging();
    }).SetTarget(this).SetLink(gameObject());
}

// The move, the leg swing and the completion are all timed from this moment. With a
// duckRiseDuration of 1 second, the legs start at 0.6, while the duck is still bouncing, and
// completion is requested at 1.0. The two delayed calls run even without a duckRoot.
void DuckTapeLevelController::AnimateDuckHanging() {
    if (duckRoot) {
        const engine::Vector3 goal =
            hangAnchor ? hangAnchor->position() : duckRoot->position() + engine::Vector3(0.0f, kNoAnchorRise, 0.0f);
        engine::tweens::Move(duckRoot.get(), goal, duckRiseDuration).SetEase(engine::Ease::OutBounce);
    }
    const engine::Ref<DuckTapeLevelController> self(this);
    engine::tweens::DelayedCall(duckRiseDuration * kDangleShare, [self] {
        if (self) self->StartLegDangle();
    }).SetTarget(this).SetLink(gameObject());
    engine::tweens::DelayedCall(duckRiseDuration, [self] {
        if (!self || self->isComplete) return;
        // Set before the request, so a second call finds it true and does not ask again.
        self->isComplete = true;
        Controller::RequestCompletion(*self, self->onLevelCompleteStarted, self->completeDelay, false,
                                      self->completeSfxName);
    }).SetTarget(this).SetLink(gameObject());
}

void DuckTapeLevelController::StartLegDangle() {
    // Turns only z, to an absolute angle; x and y keep the values read when the tween is built.
    const auto swing = [](engine::Transform* leg, float to, float seconds) {
        engine::Vector3 e = leg->localEulerAngles();
        e.z = to;
        return engine::tweens::LocalRotate(leg, e, seconds).SetEase(engine::Ease::InOutSine);
    };
    engine::Transform* one = leg1Pivot.get();
    engine::Transform* two = leg2Pivot.get();
    if (one && two) {
        // The legs start in opposite directions, the second half a swing later, so they do not
        // move as mirror images. With both at 10 and a swing of 15, one goes between 10 and 25,
        // the other between 10 and -5.
        leg1Tween = swing(one, one->localEulerAngles().z + legSwingAngle, legSwingDuration)
                        .SetLoops(-1, engine::LoopType::Yoyo);
        leg2Tween = swing(two, two->localEulerAngles().z - legSwingAngle, legSwingDuration)
                        .SetLoops(-1, engine::LoopType::Yoyo)
                        .SetDelay(legSwingDuration * 0.5f);
        return;
    }
    engine::Transform* leg = one ? one : two;
    if (!leg) return;
    const float start = leg->localEulerAngles().z;
    // Read before the leg starts to turn, so both extremes are measured from the rest angle.
    engine::Vector3 low = leg->localEulerAngles();
    low.z = start - legSwingAngle;
    const float seconds = legSwingDuration;
    engine::TweenHandle& loop = one ? leg1Tween : leg2Tween;
    // A single leg swings evenly about its rest angle. From 10 with a swing of 15 and 0.4 seconds,
    // it reaches 25 in 0.2, then goes between 25 and -5, taking 0.4 each way. The half-time first
    // stretch keeps the average speed equal, as it covers half the arc.
    loop = engine::tweens::Sequence()
               .Append(swing(leg, start + legSwingAngle, seconds * 0.5f))
               .AppendCallback([leg, low, seconds] {
                   engine::tweens::LocalRotate(leg, low, seconds)
                       .SetEase(engine::Ease::InOutSine)
                       .SetLoops(-1, engine::LoopType::Yoyo);
               })
               .SetTarget(leg);
}

// A loop count of -1 has no end of its own, so the stored swings are stopped here.
void DuckTapeLevelController::OnDestroy() {
    leg1Tween.Kill();
    leg2Tween.Kill();
}

// Gives one move from the roll to each place still to be filled. With 4 required, 4 places and
// index 1, that is three moves, for places 1, 2 and 3. A strip already in hand does not shorten
// the list.
std::vector<ControllerMove> DuckTapeLevelController::RemainingMoves() const {
    std::vector<ControllerMove> moves;
    if (chairRemoved || !tapeRollAnchor) return moves;
    for (int i = currentTapeIndex; i < tapesRequired && i < static_cast<int>(tapeFrameRenderers.size()); ++i) {
        const engine::SpriteRenderer* place = tapeFrameRenderers[static_cast<size_t>(i)].get();
        // Later places cannot be reached past an unset one, because drops are accepted only in
        // order.
        if (!place) break;
        moves.push_back({engine::Ref<engine::GameObject>(tapeRollAnchor->gameObject()), {},
                         place->transform()->position(), false, true});
    }
    return moves;
}

// Progress fields such as currentTapeIndex and chairRemoved are listed beside the settings, while
// the strip in hand and the leg tweens are not.
void DuckTapeLevelController::Describe(engine::Schema<DuckTapeLevelController>& s) {
    using C = DuckTapeLevelController;
    s.Base<engine::Behaviour>();
    s.Field("duckRoot", &C::duckRoot);
    s.Field("duckBodyRenderer", &C::duckBodyRenderer);
    s.Field("leg1Pivot", &C::leg1Pivot);
    s.Field("leg2Pivot", &C::leg2Pivot);
    s.Field("tapeRollAnchor", &C::tapeRollAnchor);
    s.Field("tapeRollRenderer", &C::tapeRollRenderer);
    s.Field("pickRadius", &C::pickRadius);
    s.Field("tapeFrameRenderers", &C::tapeFrameRenderers);
    s.Field("tapeSegmentSprite", &C::tapeSegmentSprite);
    s.Field("draggedTapeSortingOrder", &C::draggedTapeSortingOrder);
    s.Field("draggedTapeScale", &C::draggedTapeScale);
    s.Field("chairRenderer", &C::chairRenderer);
    s.Field("tapeOnGroundRenderer", &C::tapeOnGroundRenderer);
    s.Field("hangAnchor", &C::hangAnchor);
    s.Field("tapesRequired", &C::tapesRequired);
    s.Field("snapDistance", &C::snapDistance);
    s.Field("chairExitDuration", &C::chairExitDuration);
    s.Field("duckRiseDuration", &C::duckRiseDuration);
    s.Field("legSwingAngle", &C::legSwingAngle);
    s.Field("legSwingDuration", &C::legSwingDuration);
    s.Field("completeDelay", &C::completeDelay);
    s.Field("tapeParticles", &C::tapeParticles);
    s.Field("pickSfxName", &C::pickSfxName);
    s.Field("applySfxName", &C::applySfxName);
    s.Field("completeSfxName", &C::completeSfxName);
    s.Field("onLevelCompleteStarted", &C::onLevelCompleteStarted);
    s.Field("cam", &C::cam);
    s.Field("currentTapeIndex", &C::currentTapeIndex);
    s.Field("chairRemoved", &C::chairRemoved);
    s.Field("isComplete", &C::isComplete);
}

}  // namespace Velmora::Trickset::DuckTape
