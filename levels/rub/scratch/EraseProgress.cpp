/*
 * Turns the card's mask into a progress value and events. LateUpdate re-arms the meter on a mode
 * change, then calls Measure while the card reports a change and the end has not been reached.
 */
#include "levels/rub/scratch/EraseProgress.h"

#include "engine/data/Schema.h"
#include "engine/render/ScratchMask.h"
#include "levels/rub/scratch/ScratchCard.h"

void EraseProgress::Start() {
    if (ScratchCard* card = Card.get()) scratchMode = card->Mode;
}

// After the cards' Update, so a frame's stamps are measured in that frame.
void EraseProgress::LateUpdate() {
    ScratchCard* card = Card.get();
    if (!card) return;
    if (card->Mode != scratchMode) {
        scratchMode = card->Mode;
        isCompleted = false;
    }
    if (card->IsScratched() && !isCompleted) Measure();
}

void EraseProgress::Measure() {
    const engine::ScratchMask* mask = Card ? Card->mask() : nullptr;
    if (!mask) return;
    currentProgress = mask->Mean();
    // The end test below is also skipped without an OnProgress listener, so OnCompleted depends on
    // one being attached.
    if (!OnProgress.HasListeners()) return;
    OnProgress.Raise(currentProgress);
    // Compares whole bytes, so the end test needs no float tolerance.
    const bool end = scratchMode == Rubwick::Core::ScratchMode::Erase ? mask->MeanByte() == 255 : mask->MeanByte() == 0;
    if (end) {
        OnCompleted.Raise(currentProgress);
        isCompleted = true;
    }
}

void EraseProgress::Describe(engine::Schema<EraseProgress>& s) {
    s.Base<engine::Behaviour>();
    s.Field("Card", &EraseProgress::Card);
    s.Field("currentProgress", &EraseProgress::currentProgress);
}
