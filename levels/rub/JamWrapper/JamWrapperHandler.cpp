/*
 * Runs a level in which two page curls each give up a film. Every frame Update decides whether the
 * curls may take the pointer, then steps the peel, which works on the drag state and cues the
 * sound. A curl's turn event comes in separately through pageFlipped, which counts the film, sends
 * its back upward and, at the second film, starts the Close routine. closing_ ties the paths
 * together: once it is set, further turns are ignored and NextMove offers nothing.
 */
#include "levels/rub/JamWrapper/JamWrapperHandler.h"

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

namespace Velmora::Trickset::JamWrapper {

namespace {

using Velmora::Core::AudioSources;
namespace tw = engine::tweens;

constexpr float kFlyUp = 1400.0f;       // canvas units, in the film's own space
constexpr float kFlySeconds = 1.25f;
constexpr float kCloseSeconds = 2.0f;
constexpr int kFilms = 2;

// currentPaper equals the number of fronts once the last sheet is turned: with one front, paper 0
// can be peeled and paper 1 cannot. A null book counts as not peelable.
bool Peelable(const engine::PageCurl* book) {
    return book && book->currentPaper() < static_cast<int>(book->fronts.size());
}

// The closing: the interface buttons hide now, the level completes after the wait.
engine::Routine Close(engine::Ref<engine::Canvas> canvas) {
    EventsManager::onDisableUI();
    // The canvas handle is a by-value parameter, so the coroutine frame keeps its own copy across
    // this wait.
    co_await engine::WaitForSeconds(kCloseSeconds);
    Common::SwitchCanvasToWorld(canvas.get(), false);
    EventsManager::onLevelComplete();
}

}  // namespace

void JamWrapperHandler::Describe(engine::Schema<JamWrapperHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Field("stepCanvas", &JamWrapperHandler::stepCanvas);
    s.Field("counter", &JamWrapperHandler::counter);
    s.Field("componentsLayer", &JamWrapperHandler::componentsLayer);
    s.Field("BookJam", &JamWrapperHandler::BookJam);
    s.Field("BookJuice", &JamWrapperHandler::BookJuice);
    s.Field("lastMousePosition", &JamWrapperHandler::lastMousePosition);
    s.Field("isDragging", &JamWrapperHandler::isDragging);
    s.Field("stationaryThreshold", &JamWrapperHandler::stationaryThreshold);
    s.Field("stationaryTime", &JamWrapperHandler::stationaryTime);
    s.Field("stationaryDuration", &JamWrapperHandler::stationaryDuration);
    s.Method("pageFlipped", &JamWrapperHandler::pageFlipped);
}

void JamWrapperHandler::Start() {
    // This only reports: Start carries on, and HoldBooks skips a null curl.
    if (!stepCanvas || !BookJam || !BookJuice)
        engine::LogError("{}: JamWrapperHandler needs its stepCanvas, BookJam and BookJuice; the level waits",
                         gameObject()->name);
    Common::LendGameplayCamera(stepCanvas.get());
}

void JamWrapperHandler::Update() {
    const bool gated = GameBase::isInputDisabled || GameBase::isInternetPanel;
    // Must come before the early return, or a gated frame would leave the curls taking the
    // pointer.
    HoldBooks(gated);
    if (gated) return;
    MoveObject();
}

// Recomputed on each Update, so a curl comes back by itself when the gate lifts, provided it still
// has a sheet to turn.
void JamWrapperHandler::HoldBooks(bool gated) {
    // The curls take the pointer themselves: they hold still while the level's input is held.
    for (engine::PageCurl* book : {BookJam.get(), BookJuice.get()})
        if (book) book->SetInteractable(!gated && Peelable(book));
}

void JamWrapperHandler::MoveObject() {
    if (MoveObject::PeelStep({lastMousePosition, isDragging, stationaryTime, stationaryThreshold, stationaryDuration,
                              componentsLayer}))
        Common::PlayGameplaySfx(AudioSources::gameplaySounds, "protectorOff");
    // A playing peel runs to its end.
    if (engine::Input::PrimaryPointer().up) isDragging = false;
}

void JamWrapperHandler::pageFlipped(engine::PageCurl* book) {
    // Without the closing_ check, a turn during the closing wait would start Close again and
    // complete the level twice.
    if (!book || closing_) return;
    ++counter;
    engine::Log::Info("Current book is " + book->gameObject()->name);
    book->SetInteractable(false);
    // The curl is taken to have advanced already, so the turned sheet is one behind: currentPaper
    // 1 gives backs[0]. A currentPaper of 0 gives -1, which the range check rejects.
    const int turned = book->currentPaper() - 1;
    if (turned >= 0 && turned < static_cast<int>(book->backs.size()))
        if (engine::GameObject* back = book->backs[turned].get()) {
            engine::Transform* t = back->transform();
            tw::LocalMove(t, t->localPosition() + engine::Vector3(0.0f, kFlyUp, 0.0f), kFlySeconds)
                .SetLink(back);
        }
    // The first film leaves counter at 1 and returns here; the second makes it 2 and goes on to
    // the closing.
    if (counter < kFilms) return;
    // Set before the routine starts, so the guards hold through its whole wait.
    closing_ = true;
    StartCoroutine(Close(stepCanvas));
}

// Offers the jam film first; the juice film is considered when the jam curl yields no move.
std::optional<MoveObject::Move> JamWrapperHandler::NextMove() const {
    if (closing_) return std::nullopt;
    for (const engine::PageCurl* book : {BookJam.get(), BookJuice.get()})
        if (auto m = MoveObject::PeelMove(book)) return m;
    return std::nullopt;
}

}  // namespace Velmora::Trickset::JamWrapper
