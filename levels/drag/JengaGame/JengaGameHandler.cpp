/*
 * Turns finger input into a grab, a drag and a glide for a row of sliding rods, and reports the
 * level done when the last one lands. TryBeginDrag fills activeTooth and the two start X values,
 * UpdateDrag moves that rod relative to them, and an arrival or EndDrag clears them. An arrival
 * also sets isCompletingTooth, which shuts out input until the glide's callback reaches FinishRod
 * and the level test runs. Awake has to cache the rods' start positions before a drag moves one,
 * because they fix the line a rod slides on.
 */
#include "levels/drag/JengaGame/JengaGameHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Schema.h"
#include "engine/render/SpriteAlphaPick.h"
#include "framework/events/EventsManager.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"
#include "levels/common/TouchFirstInput.h"

namespace Velmora::Trickset::JengaGame {

namespace {

using Velmora::Core::AudioSources;

// Awake raises smaller distances from the scene data to this. With a negative one HasReachedTarget
// could never be true and the rod could not be finished.
constexpr float kLeastSnapDistance = 0.001f;  // world units

}  // namespace

void JengaGameHandler::Describe(engine::Schema<JengaGameHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Field("jengaRods", &JengaGameHandler::jengaRods);
    s.Field("snapDuration", &JengaGameHandler::snapDuration);
    s.Field("snapEase", &JengaGameHandler::snapEase);
    s.Field("dragSoundStopDelay", &JengaGameHandler::dragSoundStopDelay);
    s.Field("completeLevelWhenAllPlaced", &JengaGameHandler::completeLevelWhenAllPlaced);
    s.Field("levelCompleteDelay", &JengaGameHandler::levelCompleteDelay);
    s.Field("onAllTeethPlaced", &JengaGameHandler::onAllTeethPlaced);
    s.Field("activeFingerId", &JengaGameHandler::activeFingerId);
    s.Field("activePointerStartX", &JengaGameHandler::activePointerStartX);
    s.Field("activeToothStartX", &JengaGameHandler::activeToothStartX);
    s.Field("isCompletingTooth", &JengaGameHandler::isCompletingTooth);
    s.Field("allTeethCompleted", &JengaGameHandler::allTeethCompleted);
    s.Field("lastRodMovementTime", &JengaGameHandler::lastRodMovementTime);
}

void JengaGameHandler::Awake() {
    // The settings' lower bounds hold whatever the scene data wrote.
    snapDuration = std::max(snapDuration, 0.0f);
    dragSoundStopDelay = std::max(dragSoundStopDelay, 0.0f);
    levelCompleteDelay = std::max(levelCompleteDelay, 0.0f);
    for (ToothItem& rod : jengaRods) {
        rod.snapDistance = std::max(rod.snapDistance, kLeastSnapDistance);
        rod.Cache();
    }
    Rail::CheckPieces(
        *gameObject(), "JengaGameHandler.jengaRods", jengaRods.size(),
        [this](size_t i) { return bool(jengaRods[i].movableTransform); },
        [this](size_t i) { return bool(jengaRods[i].targetPoint); }, "movableTransform", "targetPoint");
}

// A glide blocks new input but not the sound update, so the loop plays on until the rod has
// landed. The early return leaves activeTooth as it is: a rod held when input is suspended is
// still the held rod afterwards.
void JengaGameHandler::Update() {
    if (Common::InputHeld() || allTeethCompleted) {
        StopDragSound();
        return;
    }
    if (!isCompletingTooth) HandleInput();
    UpdateDragSoundState();
}

// The flag is dropped along with the glides: if it stayed set, Update would skip HandleInput after
// the handler is enabled again.
void JengaGameHandler::OnDisable() {
    ClearActiveTooth();
    StopDragSound();
    for (ToothItem& rod : jengaRods) rod.KillTweens();
    isCompletingTooth = false;
}

engine::Camera* JengaGameHandler::InputCamera() const { return Common::StepCamera(); }

bool JengaGameHandler::TryGetWorldPoint(engine::Vector2 screenPosition, engine::Vector3& worldPoint) const {
    return Rail::PointerWorld(screenPosition, worldPoint);
}

void JengaGameHandler::HandleInput() { Rail::ReadFingers(*this); }

void JengaGameHandler::TryBeginDrag(engine::Vector2 screenPosition, int fingerId) {
    // One rod at a time: a second finger's press is ignored while a rod is held.
    if (activeTooth >= 0) return;
    engine::Vector3 world;
    if (!TryGetWorldPoint(screenPosition, world)) return;
    const int picked = FindTopMostRod(world);
    if (picked < 0) return;
    ToothItem& rod = jengaRods[static_cast<size_t>(picked)];
    activeTooth = picked;
    activeFingerId = fingerId;
    activePointerStartX = world.x;
    activeToothStartX = rod.CurrentX();
    rod.KillTweens();
}

void JengaGameHandler::UpdateDrag(engine::Vector2 screenPosition) {
    if (activeTooth < 0) return;
    engine::Vector3 world;
    if (!TryGetWorldPoint(screenPosition, world)) return;
    ToothItem& rod = jengaRods[static_cast<size_t>(activeTooth)];
    // The rod keeps the offset it was grabbed with instead of jumping under the pointer. Grabbed
    // at pointer X 2.0 with the rod at 1.5, a move to 2.3 asks for 1.8; MoveToX then applies the
    // limits.
    rod.MoveToX(activeToothStartX + (world.x - activePointerStartX));
    // The rod can finish with the finger still down. activeTooth is then -1, so later UpdateDrag
    // and EndDrag calls of the same gesture return at their first test.
    if (rod.HasReachedTarget()) CompleteActiveTooth();
}

void JengaGameHandler::EndDrag() {
    if (activeTooth < 0) return;
    if (jengaRods[static_cast<size_t>(activeTooth)].HasReachedTarget()) CompleteActiveTooth();
    else ClearActiveTooth();
}

int JengaGameHandler::FindTopMostRod(engine::Vector3 worldPosition) const {
    int best = -1;
    for (size_t i = 0; i < jengaRods.size(); ++i) {
        const ToothItem& rod = jengaRods[i];
        if (!rod.CanBePicked(worldPosition)) continue;
        if (best < 0 || IsHigherPriority(rod, jengaRods[static_cast<size_t>(best)])) best = static_cast<int>(i);
    }
    return best;
}

bool JengaGameHandler::IsHigherPriority(const ToothItem& candidate, const ToothItem& current) const {
    // Both triples must list layer, order and sibling index in the same sequence, or unlike values
    // get compared.
    return engine::Outranks({candidate.SortingLayerValue(), candidate.SortingOrder(), candidate.SiblingIndex()},
                            {current.SortingLayerValue(), current.SortingOrder(), current.SiblingIndex()});
}

void JengaGameHandler::CompleteActiveTooth() {
    if (activeTooth < 0 || isCompletingTooth) return;
    ToothItem& rod = jengaRods[static_cast<size_t>(activeTooth)];
    isCompletingTooth = true;
    // The rod reference is taken before this call, which sets activeTooth to -1. The reference
    // stays good because only the index is cleared, not the list.
    ClearActiveTooth();
    if (!rod.IsReady()) {
        rod.Complete();
        FinishRod();
        return;
    }
    // The callback holds a Ref and tests it, so a glide that outlives the handler does nothing.
    rod.SnapToTarget(snapDuration, snapEase, [self = engine::Ref<JengaGameHandler>(this)] {
        if (self) self->FinishRod();
    });
}

void JengaGameHandler::FinishRod() {
    isCompletingTooth = false;
    TryFinishLevel();
}

// activeTooth alone tells whether a rod is held; the finger id falls back to the mouse's value,
// which also stands for no finger.
void JengaGameHandler::ClearActiveTooth() {
    activeTooth = -1;
    activeFingerId = Common::kMouseFinger;
    activePointerStartX = 0.0f;
    activeToothStartX = 0.0f;
}

void JengaGameHandler::TryFinishLevel() {
    if (allTeethCompleted) return;
    if (std::any_of(jengaRods.begin(), jengaRods.end(), [](const ToothItem& rod) { return !rod.isCompleted; })) return;
    // any_of is false for an empty list, so without this test a level with no rods would count as
    // won.
    if (jengaRods.empty()) return;
    // Set before the event is raised, so a listener that leads back here stops at the first test
    // and the completion is requested once.
    allTeethCompleted = true;
    onAllTeethPlaced.Invoke();
    if (!completeLevelWhenAllPlaced) return;
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, levelCompleteDelay);
}

void JengaGameHandler::UpdateDragSoundState() {
    if (activeTooth >= 0 || isCompletingTooth) {
        // Holding counts as movement even when the rod stands still. With the last such frame at
        // 10.00 s and a delay of 0.08, the loop stops on the first frame at or after 10.08 s.
        lastRodMovementTime = engine::Time::time();
        PlayDragSoundIfNeeded();
    } else if (engine::Time::time() - lastRodMovementTime >= dragSoundStopDelay) {
        StopDragSound();
    }
}

void JengaGameHandler::PlayDragSoundIfNeeded() { Rail::PlayLoop(AudioSources::gameplaySounds, DragSoundName); }

void JengaGameHandler::StopDragSound() { Rail::StopLoop(AudioSources::gameplaySounds); }

std::vector<RailSlide> JengaGameHandler::RemainingSlides() const {
    std::vector<RailSlide> slides;
    for (const ToothItem& rod : jengaRods) {
        if (rod.isCompleted || !rod.IsReady()) continue;
        // The slide is signed: a rod at 1.2 with its target at 3.0 gives +1.8, and a target to the
        // left gives a negative X.
        slides.push_back({engine::Ref<engine::GameObject>(rod.movableTransform->gameObject()),
                          engine::Vector2(rod.TargetX() - rod.CurrentX(), 0.0f)});
    }
    return slides;
}

}  // namespace Velmora::Trickset::JengaGame
