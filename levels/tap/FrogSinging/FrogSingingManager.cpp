/*
 * Checks the tapped frogs against numberSequence and shows the progress in the number texts. A
 * right frog advances currentIndex and sings, and WaitForSpriteRevert holds the input closed until
 * its song is over; a wrong one sends the player back to the first number. When the sequence is
 * through, WinGame shuts the input and schedules the completion.
 */
#include "levels/tap/FrogSinging/FrogSingingManager.h"

#include <string>

#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/fx/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"

namespace Velmora::Trickset::FrogSinging {

namespace {

constexpr float kCompleteDelay = 0.7f;  // seconds

}  // namespace

void FrogSingingManager::Describe(engine::Schema<FrogSingingManager>& s) {
    using C = FrogSingingManager;
    s.Base<engine::Behaviour>();
    s.Field("uICanvas", &C::uICanvas);
    s.Field("wormCamera", &C::wormCamera);
    s.Field("numberTexts", &C::numberTexts);
    s.Field("enableColor", &C::enableColor);
    s.Field("disableColor", &C::disableColor);
    s.Field("currentIndex", &C::currentIndex);
}

void FrogSingingManager::Start() {
    uICanvas = canvasLease_.Lend(wormCamera.get());
    UpdateNumberDisplay();
}

// Ends the loan of the canvas to wormCamera that Start began.
void FrogSingingManager::OnDestroy() { canvasLease_.Release(); }

void FrogSingingManager::UpdateNumberDisplay() {
    for (size_t i = 0; i < numberTexts.size(); ++i) {
        engine::TextMesh* text = numberTexts[i].get();
        if (!text) continue;
        // Texts beyond the end of the sequence are blanked.
        text->text = i < numberSequence.size() ? std::to_string(numberSequence[i]) : std::string();
        text->color = static_cast<int>(i) == currentIndex ? enableColor : disableColor;
    }
}

void FrogSingingManager::OnFrogClicked(int frogNumber, Frog* clickedFrog) {
    // This keeps the index below in range; an empty sequence wins on the first tap.
    if (currentIndex >= static_cast<int>(numberSequence.size())) {
        WinGame();
        return;
    }
    // A wrong tap is not itself counted as a new start: after a reset at index 2, even the frog
    // with the first number has to be tapped again.
    if (frogNumber != numberSequence[static_cast<size_t>(currentIndex)]) {
        ResetGame();
        return;
    }
    // The index moves on now, but the highlight follows only after the song, when
    // WaitForSpriteRevert refreshes the texts.
    ++currentIndex;
    clickedFrog->ShowHappySprite();
    StartCoroutine(WaitForSpriteRevert(clickedFrog));
}

engine::Routine FrogSingingManager::WaitForSpriteRevert(Frog* frog) {
    // One frog sings at a time (input is off meanwhile), so one flag serves.
    singer_ = frog;
    songEnded_ = false;
    const engine::SceneEvent::Id listener = frog->OnSpriteRevertComplete.AddListener([this] { songEnded_ = true; });
    // A frog gone before its song ends gives the input back rather than holding it for good.
    co_await engine::WaitUntil([this] { return songEnded_ || !singer_; });
    // Without this, a frog that sings again would collect one more listener per song.
    if (Frog* still = singer_.get()) still->OnSpriteRevertComplete.RemoveListener(listener);
    singer_ = nullptr;
    UpdateNumberDisplay();
    // The input opens before the win check because WinGame has to have the last word and close it.
    GameBase::isInputDisabled = false;
    if (currentIndex >= static_cast<int>(numberSequence.size())) WinGame();
}

void FrogSingingManager::WinGame() {
    // The texts are not refreshed here, so after the last song no number is highlighted while the
    // completion is pending.
    currentIndex = 0;
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

void FrogSingingManager::ResetGame() {
    currentIndex = 0;
    GameBase::isInputDisabled = false;
    UpdateNumberDisplay();
}

}  // namespace Velmora::Trickset::FrogSinging
