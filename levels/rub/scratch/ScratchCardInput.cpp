/*
 * Turns pointer samples into segments and hands them to the card's callbacks in two separate
 * steps. Update maps a sample and writes it to slot 0 through one of the TryScratch methods;
 * Scratch then reads the slots and raises the events. The isScratching flags link the two steps:
 * Scratch does not clear them, so a held slot is raised again at each call.
 */
#include "levels/rub/scratch/ScratchCardInput.h"

#include "engine/input/Input.h"
#include "framework/events/GameBase.h"
#include "levels/rub/scratch/ScratchCard.h"
#include "levels/rub/scratch/ScratchSources.h"

namespace Rubwick::Core {

ScratchCardInput::ScratchCardInput(ScratchCard* card) : scratchCard(card) { isStartPosition.fill(true); }

bool ScratchCardInput::IsScratching() const {
    for (bool s : isScratching)
        if (s) return true;
    return false;
}

void ScratchCardInput::Update() {
    if (Velmora::Trickset::GameBase::isInputDisabled) return;
    if (scratchCard && !scratchCard->InputEnabled) return;
    if (ScratchInputBlocked()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) {
        // Makes the first sample of a new stroke collapse to a point instead of joining it to the
        // previous stroke.
        isScratching[0] = false;
        isStartPosition[0] = true;
    }
    if (pointer.held) {
        if (const auto source = ActiveScratchSource()) TryScratch2(0, *source);
        else TryScratch(0, pointer.position);
    }
    if (pointer.up) isScratching[0] = false;
}

engine::Vector2 ScratchCardInput::Map(engine::Vector2 position) {
    // Without a mapper the last mapped position is returned unchanged.
    if (OnScratch) erasePosition = OnScratch(position);
    return erasePosition;
}

void ScratchCardInput::TryScratch(int fingerId, engine::Vector2 position) {
    if (fingerId < 0 || fingerId >= MaxTouchCount) return;
    const engine::Vector2 p = Map(position);
    const auto i = static_cast<size_t>(fingerId);
    // After a press, samples A, B, C, D give the segments A-A, A-B, C-A, C-D: every second sample
    // becomes the new start and is joined back to the old one.
    if (isStartPosition[i]) {
        eraseEndPositions[i] = eraseStartPositions[i];
        eraseStartPositions[i] = p;
    } else {
        eraseEndPositions[i] = p;
    }
    isStartPosition[i] = !isStartPosition[i];
    if (!isScratching[i]) {
        eraseEndPositions[i] = eraseStartPositions[i];
        isScratching[i] = true;
    }
}

void ScratchCardInput::TryScratch2(int fingerId, engine::Vector2 position) {
    if (fingerId < 0 || fingerId >= MaxTouchCount) return;
    const engine::Vector2 p = Map(position);
    const auto i = static_cast<size_t>(fingerId);
    if (isStartPosition[i]) {
        eraseStartPositions[i] = p;
        eraseEndPositions[i] = p;
        isStartPosition[i] = false;
    } else {
        // The old end becomes the new start, so samples A, B, C give A-A, A-B, B-C.
        eraseStartPositions[i] = eraseEndPositions[i];
        eraseEndPositions[i] = p;
    }
    if (!isScratching[i]) {
        eraseEndPositions[i] = eraseStartPositions[i];
        isScratching[i] = true;
    }
}

void ScratchCardInput::Scratch() {
    for (size_t i = 0; i < isScratching.size(); ++i) {
        if (!isScratching[i]) continue;
        if (OnScratchStart) OnScratchStart();
        const engine::Vector2 d = eraseEndPositions[i] - eraseStartPositions[i];
        // Shorter than 0.00001 pixels counts as a point. ScratchCardRenderer::ScratchLine makes no
        // stamp for such a length, so a still press needs the hole event.
        if (d.x * d.x + d.y * d.y < 1e-10f) {
            if (OnScratchHole) OnScratchHole(erasePosition);
        } else if (OnScratchLine) {
            OnScratchLine(eraseStartPositions[i], eraseEndPositions[i]);
        }
    }
}

}  // namespace Rubwick::Core
