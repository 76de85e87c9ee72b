/*
 * Measures how much of a scratch card is scratched and reports it through OnProgress and
 * OnCompleted. LateUpdate first collects a finished read-back, then starts a new measurement if
 * the card was stamped or one is still owed. Default accuracy reports within the same call, while
 * High requests the texels and reports from FinishReadback; isCalculating keeps the two halves
 * from overlapping.
 */
#include "levels/rub/discovering/EraseProgress.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Schema.h"
#include "engine/render/ScratchMask.h"
#include "levels/rub/discovering/ScratchCard.h"

namespace Velmora::Trickset::DiscoveringItem {

engine::ScratchMask* EraseProgress::Mask() const {
    const ScratchCard* c = card.get();
    return c ? c->mask() : nullptr;
}

void EraseProgress::Start() {
    if (!card) {
        engine::LogError("Card field is not assigned!");
        SetEnabled(false);
        return;
    }
    scratchMode = card->Mode();
}

void EraseProgress::SetSpritePixels(std::vector<std::uint8_t> alpha, int width, int height) {
    sourceSpritePixels = std::move(alpha);
    sourceWidth = width;
    sourceHeight = height;
    // Forgetting the mask makes Reweigh rebuild the weights even though the mask is the same. If
    // there is no mask yet, the next UpdateProgress that finds one does it.
    weighedMask_ = nullptr;
    Reweigh(Mask());
}

void EraseProgress::SetSampleSourceTexture(bool value) {
    sampleSourceTexture = value;
    weighedMask_ = nullptr;
    Reweigh(Mask());
}

void EraseProgress::SetProgressAccuracy(ProgressAccuracy value) {
    progressAccuracy = value;
    if (value == ProgressAccuracy::Default) {
        // The dropped read-back will never reach Report, so the flag is cleared here; left set, it
        // would block every later measurement.
        if (readback_.pending()) isCalculating = false;
        readback_.Reset();
        std::vector<std::uint8_t>().swap(pixelsBuffer);
    }
}

// Weights follow the card's current mask: a new mask (quality change, reset) gets its own.
void EraseProgress::Reweigh(engine::ScratchMask* mask) {
    if (!mask || mask == weighedMask_) return;
    weighedMask_ = mask;
    bitsPerPixel = card ? card->maskTexelBytes() : 1;
    weights_ = sampleSourceTexture ? ProgressWeights::ForMask(sourceSpritePixels, sourceWidth, sourceHeight,
                                                              mask->width(), mask->height())
                                   : ProgressWeights{};
    // The mask gets the same weighting, since Default accuracy takes its mean from there and not
    // from weights_.
    mask->SetCounted(weights_.Counted());
}

void EraseProgress::LateUpdate() {
    ScratchCard* c = card.get();
    if (!c) return;
    if (readback_.pending()) FinishReadback();
    if (c->Mode() != scratchMode) {
        scratchMode = c->Mode();
        isCompleted = false;
    }
    if ((c->IsScratched() || updateProgress) && !isCompleted) UpdateProgress();
}

void EraseProgress::UpdateProgress() {
    engine::ScratchMask* mask = Mask();
    if (!mask) return;
    Reweigh(mask);
    if (gameObject()->activeInHierarchy()) CalculateProgress();
}

void EraseProgress::CalculateProgress() {
    const int frame = engine::Time::frameCount();
    if (isCompleted || isCalculating) {
        // A stamp during a read-back is missing from its result, so another measurement is noted.
        // Requested in frame 10 and stamped in 11, the note survives the finish because 11 >= 10;
        // after the next request in 12 it is dropped, which ends the repeats.
        if (progressAccuracy == ProgressAccuracy::High && card && card->IsScratched()) {
            updateProgress = true;
            updateProgressFrame = frame;
        }
        return;
    }
    engine::ScratchMask* mask = Mask();
    if (!mask) return;
    isCalculating = true;
    if (progressAccuracy == ProgressAccuracy::Default) {
        progress = mask->Mean();
        updateProgress = false;
        Report();
        return;
    }
    asyncGPUReadbackFrame = frame;
    readback_.Request(*mask, card->maskGeneration(), pixelsBuffer, bitsPerPixel, frame);
}

void EraseProgress::FinishReadback() {
    const MaskReadback::State state = readback_.Poll(Mask(), card ? card->maskGeneration() : 0, engine::Time::frameCount());
    if (state == MaskReadback::State::Pending) return;
    readback_.Reset();
    // On an error the last progress stays and nothing is raised.
    if (state == MaskReadback::State::Error) {
        engine::LogError("GPU readback error detected.");
        isCalculating = false;
        updateProgress = false;
        return;
    }
    progress = weights_.Mean(pixelsBuffer, bitsPerPixel);
    // Stamps are noted only while the read-back runs, so a note from its own frame on came after
    // the texels were taken.
    updateProgress = updateProgress && updateProgressFrame >= asyncGPUReadbackFrame;
    Report();
}

void EraseProgress::Report() {
    OnProgress.Raise(progress);
    const float target = scratchMode == ScratchMode::Erase ? 1.0f : 0.0f;
    // No difference but zero is below the smallest denormal, so progress must hit the target
    // exactly. Without listeners isCompleted stays false and measuring goes on.
    if (OnCompleted.HasListeners() && std::fabs(progress - target) < std::numeric_limits<float>::denorm_min()) {
        OnCompleted.Raise(progress);
        isCompleted = true;
    }
    // Cleared after the events, so a listener that calls UpdateProgress cannot start a nested
    // measurement.
    isCalculating = false;
}

void EraseProgress::OnDestroy() {
    readback_.Reset();
    std::vector<std::uint8_t>().swap(pixelsBuffer);
}

void EraseProgress::Describe(engine::Schema<EraseProgress>& s) {
    s.Base<engine::Behaviour>();
    s.Field("card", &EraseProgress::card);
    // Bound as a property so that a loaded value passes through the setter and its clean-up.
    s.Property("ProgressAccuracy", &EraseProgress::GetProgressAccuracy, &EraseProgress::SetProgressAccuracy);
}

}  // namespace Velmora::Trickset::DiscoveringItem
