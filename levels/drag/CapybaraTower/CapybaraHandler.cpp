/*
 * Decides what happens when a dragged capybara is let go and plays out the result. ResolveDrop()
 * looks for a free target in reach, then sends the item home, onto its own target, or onto a wrong
 * one and back. It raises isResolvingDrop before the movement starts, and the callback at the end
 * lowers it. A correct drop then asks whether the tower is finished, which leads through the
 * grape's sequence to the delayed completion. Callbacks hold the item by plain pointer, so they
 * test the handler first.
 */
#include "levels/drag/CapybaraTower/CapybaraHandler.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/OptionalValueOps.h"
#include "engine/data/Schema.h"
#include "engine/platform/Haptics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "levels/common/GameplaySfx.h"

namespace Velmora::Trickset::CapybaraTower {

namespace {
using engine::Transform;
using engine::Vector3;
}  // namespace

// ---- the record ----

void CapybaraItem::SnapToTarget(float duration, engine::Ease ease, float popHeight, float popUpDuration,
                                engine::Ease popUpEase, float popDownDuration, engine::Ease popDownEase,
                                std::function<void()> onComplete) {
    KillTweens();
    const OnSnapFinished finished{this, std::move(onComplete)};
    // An item that is not ready still counts as placed: the end callback runs at once, inside this
    // call, without any movement.
    if (!IsReady()) {
        finished();
        return;
    }
    Transform* t = movableTransform.get();
    const Vector3 to = correctTarget->position();
    engine::SequenceHandle seq = OwnedSequence();
    AppendPose(seq, to, correctTarget->rotation(), duration, ease);
    // The hop ends on the target point itself. With a target at y 1.0 and the handler's default
    // values, the item rises to 1.2 in 0.12 s and is back at 1.0 after another 0.14 s.
    if (popHeight > 0.0f)
        seq.Append(engine::tweens::Move(t, to + Vector3(0.0f, popHeight, 0.0f), popUpDuration).SetEase(popUpEase))
            .Append(engine::tweens::Move(t, to, popDownDuration).SetEase(popDownEase));
    seq.OnComplete(finished);
}

void CapybaraItem::ReturnToStart(float duration, engine::Ease ease, std::function<void()> onComplete) {
    // The base name is needed: an unqualified call would pick this same method and recurse without
    // end.
    NearestTargetItem::ReturnToStart(duration, ease, OnReturnFinished{std::move(onComplete)});
}

void CapybaraItem::PlayWrongPlacement(Transform* wrongTarget, float landDuration, engine::Ease landEase,
                                      float holdDuration, float returnDuration, engine::Ease returnEase,
                                      std::function<void()> onLanded, std::function<void()> onReturned) {
    KillTweens();
    const OnWrongReturnFinished returned{std::move(onReturned)};
    Transform* t = movableTransform.get();
    if (!t) {
        returned();
        return;
    }
    const Vector3 landAt = wrongTarget ? wrongTarget->position() : t->position();
    const engine::Quaternion landTurn = wrongTarget ? wrongTarget->rotation() : t->rotation();
    engine::SequenceHandle seq = OwnedSequence();
    AppendPose(seq, landAt, landTurn, landDuration, landEase);
    // The hold counts from the landing. With landDuration 0.3, holdDuration 0.2 and returnDuration
    // 0.4, onLanded runs at 0.3 s, the way home starts at 0.5 s and onReturned runs at 0.9 s.
    seq.AppendCallback(OnWrongLanded{std::move(onLanded)}).AppendInterval(holdDuration);
    AppendPose(seq, startPosition, startRotation, returnDuration, returnEase);
    seq.OnComplete(returned);
}

void CapybaraItem::OnSnapFinished::operator()() const {
    // The flag is set first, so event listeners and the handler's callback already see this
    // capybara as placed.
    item->isPlacedCorrectly = true;
    item->onPlacedCorrectly.Invoke();
    if (onComplete) onComplete();
}

void CapybaraItem::Describe(engine::Schema<CapybaraItem>& s) { DescribeFields(s); }

// ---- the handler's callbacks ----

void CapybaraHandler::OnWrongDropLanded::operator()() const { EventsManager::onShakeCamera(); }

const CapybaraHandler::OnWrongDropLanded& CapybaraHandler::OnWrongDropLanded::Shared() {
    static const OnWrongDropLanded shared;  // stateless: one instance for every wrong drop
    return shared;
}

void CapybaraHandler::OnDropReturned::operator()() const {
    if (!handler) return;
    item->SetShadowActive(true);
    handler->isResolvingDrop = false;
}

void CapybaraHandler::OnCorrectDropFinished::operator()() const {
    if (!handler) return;
    handler->isResolvingDrop = false;
    handler->TryFinishLevel();
    engine::Haptics::Play(engine::HapticType::Medium);
}

void CapybaraHandler::OnWrongDropReturned::operator()() const {
    if (!handler) return;
    item->SetShadowActive(true);
    handler->isResolvingDrop = false;
}

// ---- the handler ----

void CapybaraHandler::Start() {
    // The editor's limits, for values from data.
    snapDistance = std::max(snapDistance, 0.001f);
    for (float* v : {&snapDuration, &returnDuration, &popHeight, &popUpDuration, &popDownDuration,
                     &wrongPlacementHoldDuration, &levelCompleteDelay, &grapeMoveDuration, &grapeScaleDuration})
        *v = std::max(*v, 0.0f);
    for (std::optional<CapybaraItem>& entry : capybaras)
        if (entry) entry->Cache();
}

void CapybaraHandler::OnDisable() {
    ClearActiveCapybara();
    // The callbacks that normally lower this lock sit at the end of tweens killed just below, so
    // it is lowered by hand.
    isResolvingDrop = false;
    if (grapeTransform) engine::tweens::Kill(grapeTransform.get());
    for (std::optional<CapybaraItem>& entry : capybaras)
        if (entry) entry->KillTweens();
}

void CapybaraHandler::OnPicked(CapybaraItem& /*item*/) { PlayGameplaySound(pickSoundSource, pickSoundName); }

bool CapybaraHandler::IsTargetOccupied(const Transform* target, const CapybaraItem& currentCapybara) const {
    // A target is taken only through the placed capybara that owns it, so one resting briefly on a
    // wrong target blocks nobody. The current item is left out by address, so callers must pass
    // the list entry, not a copy.
    for (const std::optional<CapybaraItem>& entry : capybaras)
        if (entry && &*entry != &currentCapybara && entry->isPlacedCorrectly && entry->CorrectTarget() == target)
            return true;
    return false;
}

Transform* CapybaraHandler::FindNearestTarget(const CapybaraItem& currentCapybara, Vector3 position) const {
    float best = snapDistance;
    Transform* nearest = nullptr;
    for (const engine::Ref<Transform>& target : targetPoints) {
        if (!target || IsTargetOccupied(target.get(), currentCapybara)) continue;
        const float d = glm::distance(position, target->position());
        // The limit shrinks with each hit. With snapDistance 1.0 and distances 1.0, 0.6 and 0.6,
        // all three pass in turn and the third target is returned; 1.1 would not pass.
        if (d <= best) {
            best = d;
            nearest = target.get();
        }
    }
    return nearest;
}

bool CapybaraHandler::ArePreviousCapybarasPlaced(const CapybaraItem& currentCapybara) const {
    for (const std::optional<CapybaraItem>& entry : capybaras) {
        // Reaching the item itself ends the walk, so later entries have no say. With A placed, B
        // empty and C and D unplaced, C may go but D may not.
        if (entry && &*entry == &currentCapybara) return true;
        // An empty slot is no capybara: it cannot be placed, so it must not hold up the rest.
        if (entry && !entry->isPlacedCorrectly) return false;
    }
    return true;
}

void CapybaraHandler::ResolveDrop(CapybaraItem& capybara) {
    Transform* moved = capybara.MovableTransform();
    const Vector3 p = moved ? moved->position() : Vector3(0.0f);
    Transform* target = FindNearestTarget(capybara, p);
    // Raised before the branches, because a move that cannot run may call its callback straight
    // away; raised afterwards, the lock would stay up.
    isResolvingDrop = true;
    const engine::Ref<CapybaraHandler> self(this);
    if (!target) {
        capybara.ReturnToStart(returnDuration, returnEase, OnDropReturned{self, &capybara});
    } else if (target == capybara.CorrectTarget() && ArePreviousCapybarasPlaced(capybara)) {
        // Both target and turn must be right: a capybara dropped on its own target too early takes
        // the last branch and goes home again.
        PlayGameplaySound(correctSoundSource, correctSoundName);
        capybara.SnapToTarget(snapDuration, snapEase, popHeight, popUpDuration, popUpEase, popDownDuration,
                              popDownEase, OnCorrectDropFinished{self, &capybara});
    } else {
        PlayGameplaySound(wrongSoundSource, wrongSoundName);
        capybara.PlayWrongPlacement(target, snapDuration, snapEase, wrongPlacementHoldDuration, returnDuration,
                                    returnEase, OnWrongDropLanded::Shared(), OnWrongDropReturned{self, &capybara});
    }
}

void CapybaraHandler::TryFinishLevel() {
    if (BeginFinish()) PlayGrapeFinishSequence();
}

void CapybaraHandler::PlayGrapeFinishSequence() {
    Transform* grape = grapeTransform.get();
    // Without a grape or its target the level still completes, just without the sound and
    // animation.
    if (!grape || !grapeTarget) {
        CompleteLevel();
        return;
    }
    engine::tweens::Kill(grape);
    PlayGameplaySound(eatingSoundSource, eatingSoundName);
    const engine::Ref<CapybaraHandler> self(this);
    // Move and scale run side by side, so the callback comes after the longer of the two. The
    // grape heads for the point read here, even if the target moves later.
    Velmora::Trickset::OwnedSequence(grape)
        .Append(engine::tweens::Move(grape, grapeTarget->position(), grapeMoveDuration).SetEase(grapeMoveEase))
        .Join(engine::tweens::Scale(grape, Vector3(0.0f), grapeScaleDuration).SetEase(grapeScaleEase))
        .OnComplete([self] {
            if (self) self->CompleteLevel();
        });
}

void CapybaraHandler::CompleteLevel() { EventsManager::ScheduleLevelComplete(this, levelCompleteDelay); }

void CapybaraHandler::Describe(engine::Schema<CapybaraHandler>& s) {
    using H = CapybaraHandler;
    // Adjacent string literals are joined into one, so each piece but the last needs its closing
    // space; without it popHeight and popUpDuration would become one name. The list also holds
    // inherited fields, which have no Field() call here.
    Fields<H>()
        .Field("popHeight", &H::popHeight)
        .Field("popUpDuration", &H::popUpDuration)
        .Field("popUpEase", &H::popUpEase)
        .Field("popDownDuration", &H::popDownDuration)
        .Field("popDownEase", &H::popDownEase)
        .Field("wrongPlacementHoldDuration", &H::wrongPlacementHoldDuration)
        .Field("grapeTransform", &H::grapeTransform)
        .Field("grapeTarget", &H::grapeTarget)
        .Field("grapeMoveDuration", &H::grapeMoveDuration)
        .Field("grapeMoveEase", &H::grapeMoveEase)
        .Field("grapeScaleDuration", &H::grapeScaleDuration)
        .Field("grapeScaleEase", &H::grapeScaleEase)
        .Field("pickSoundSource", &H::pickSoundSource)
        .Field("pickSoundName", &H::pickSoundName)
        .Field("wrongSoundSource", &H::wrongSoundSource)
        .Field("wrongSoundName", &H::wrongSoundName)
        .Field("eatingSoundSource", &H::eatingSoundSource)
        .Field("eatingSoundName", &H::eatingSoundName)
        .Declare(s, "capybaras targetPoints snapDistance snapDuration snapEase returnDuration returnEase popHeight "
                    "popUpDuration popUpEase popDownDuration popDownEase wrongPlacementHoldDuration "
                    "levelCompleteDelay onAllCapybarasPlaced grapeTransform grapeTarget grapeMoveDuration "
                    "grapeMoveEase grapeScaleDuration grapeScaleEase pickSoundSource pickSoundName "
                    "correctSoundSource correctSoundName wrongSoundSource wrongSoundName eatingSoundSource "
                    "eatingSoundName");
}

}  // namespace Velmora::Trickset::CapybaraTower
