/*
 * Runs the peeling of a page curl and the level's ending. Each frame the input gates decide
 * whether the curl responds and whether the drag step runs, which in turn triggers the peel
 * sounds. When the curl reports its turn, closing_ is set, input is shut and a coroutine slides
 * the page away before reporting completion. That flag also tells the solver there is nothing left
 * to do.
 */
#include "levels/rub/PhoneFlip/PhoneFlipManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PageCurl.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InterfaceCanvas.h"
#include "levels/rub/templates/moveobject/FilmPeel.h"

namespace Velmora::Trickset::PhoneFlip {

namespace {

using Velmora::Core::AudioSources;
namespace tw = engine::tweens;

constexpr float kSlideDown = 2000.0f;  // canvas units, in the protector's own space
constexpr float kCloseSeconds = 2.0f;
constexpr int kPeelSounds = 3;

// The references are taken by value, so the coroutine keeps its own copies across the wait. If the
// page is missing the slide is skipped, but the wait and the completion still follow.
engine::Routine Close(engine::Ref<engine::GameObject> page, engine::Ref<engine::Canvas> canvas) {
    EventsManager::onDisableUI();
    if (engine::GameObject* p = page.get()) {
        engine::Transform* t = p->transform();
        tw::LocalMove(t, t->localPosition() - engine::Vector3(0.0f, kSlideDown, 0.0f), kCloseSeconds).SetLink(p);
    }
    Common::SwitchCanvasToWorld(canvas.get(), false);
    // Waits exactly as long as the slide takes, so completion is reported as the page reaches its
    // end.
    co_await engine::WaitForSeconds(kCloseSeconds);
    EventsManager::onLevelComplete();
}

}  // namespace

void PhoneFlipManager::Describe(engine::Schema<PhoneFlipManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("book", &PhoneFlipManager::book);
    s.Field("page1", &PhoneFlipManager::page1);
    s.Field("stepCanvas", &PhoneFlipManager::stepCanvas);
    s.Field("componentsLayer", &PhoneFlipManager::componentsLayer);
    s.Field("lastMousePosition", &PhoneFlipManager::lastMousePosition);
    s.Field("isDragging", &PhoneFlipManager::isDragging);
    s.Field("stationaryThreshold", &PhoneFlipManager::stationaryThreshold);
    s.Field("stationaryTime", &PhoneFlipManager::stationaryTime);
    s.Field("stationaryDuration", &PhoneFlipManager::stationaryDuration);
    s.Field("soundIndex", &PhoneFlipManager::soundIndex);
    s.Method("FlippedPhone", &PhoneFlipManager::FlippedPhone);
}

void PhoneFlipManager::Start() {
    if (!book || !page1 || !stepCanvas)
        engine::LogError("{}: PhoneFlipManager needs its book, page1 and stepCanvas; the level waits", gameObject()->name);
    // Scene data can set this index, and it becomes part of a clip name, so a value such as 3 is
    // reported and replaced by 0 before any sound is played.
    if (soundIndex < 0 || soundIndex >= kPeelSounds) {
        engine::LogError("{}: PhoneFlipManager.soundIndex {} is not a peel sound (0 to {}); it starts at 0",
                         gameObject()->name, soundIndex, kPeelSounds - 1);
        soundIndex = 0;
    }
    Common::LendGameplayCamera(stepCanvas.get());
}

void PhoneFlipManager::Update() {
    // The no-network notice holds this level too.
    const bool gated = GameBase::isInputDisabled || GameBase::isInternetPanel;
    // Once closing has begun this line no longer touches the curl, so it cannot undo the
    // switch-off made in FlippedPhone.
    if (book && !closing_) book->SetInteractable(!gated);
    if (gated) return;
    MoveObject();
}

void PhoneFlipManager::MoveObject() {
    // A name before a scope operator is looked up among namespaces and types only, so this reaches
    // the MoveObject namespace although the method has the same name.
    if (MoveObject::PeelStep({lastMousePosition, isDragging, stationaryTime, stationaryThreshold, stationaryDuration,
                              componentsLayer}))
        PlayProtectorSound();
    if (engine::Input::PrimaryPointer().up) {
        Common::StopGameplaySfx(AudioSources::gameplaySounds);
        isDragging = false;
    }
}

void PhoneFlipManager::PlayProtectorSound() {
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "protectorOff" + std::to_string(soundIndex));
    // Wraps after the last clip: 0, 1, 2, then 0 again.
    soundIndex = (soundIndex + 1) % kPeelSounds;
}

void PhoneFlipManager::FlippedPhone() {
    // A repeated turn event stops here; otherwise a second coroutine would report completion
    // again.
    if (closing_) return;
    closing_ = true;
    if (book) book->SetInteractable(false);
    GameBase::isInputDisabled = true;
    StartCoroutine(Close(page1, stepCanvas));
}

std::optional<MoveObject::Move> PhoneFlipManager::NextMove() const {
    if (closing_) return std::nullopt;
    return MoveObject::PeelMove(book.get());
}

}  // namespace Velmora::Trickset::PhoneFlip
