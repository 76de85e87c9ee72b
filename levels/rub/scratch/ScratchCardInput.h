#pragma once
#include <array>
#include <functional>

#include "engine/core/Math.h"

class ScratchCard;

namespace Rubwick::Core {

/// Where a card stamps: reads the primary pointer (slot 0) or, while a scratch-position source is
/// set, that source's position, maps it onto the card's mask and raises a hole or a segment.
/// Owned by its card; the other slots stay idle.
class ScratchCardInput {
public:
    static constexpr int MaxTouchCount = 10;

    /// Screen point (pixels) to mask position (surface-picture pixels); the card's mapper.
    std::function<engine::Vector2(engine::Vector2)> OnScratch;
    /// Raised once per scratching slot before it stamps.
    std::function<void()> OnScratchStart;
    /// Stamp a segment from start to end (mask positions).
    std::function<void(engine::Vector2, engine::Vector2)> OnScratchLine;
    /// Stamp one brush at a mask position.
    std::function<void(engine::Vector2)> OnScratchHole;
    /// The owning card.
    ScratchCard* scratchCard = nullptr;
    /// Start and end of each slot's current segment (mask positions).
    std::array<engine::Vector2, MaxTouchCount> eraseStartPositions{};
    std::array<engine::Vector2, MaxTouchCount> eraseEndPositions{};
    /// The last mapped position.
    engine::Vector2 erasePosition{0.0f, 0.0f};
    /// The slot has a segment to stamp.
    std::array<bool, MaxTouchCount> isScratching{};
    /// The slot's next sample starts a new segment pair.
    std::array<bool, MaxTouchCount> isStartPosition{};

    explicit ScratchCardInput(ScratchCard* card);

    /// True when any slot is scratching.
    bool IsScratching() const;
    /// The per-frame step: pointer press, hold (source or pointer sample) and release of slot 0.
    void Update();
    /// Adds a pointer sample (screen pixels) to a slot: each new sample is joined to the latest
    /// one that started a pair.
    void TryScratch(int fingerId, engine::Vector2 position);
    /// Adds a source sample (screen pixels) to a slot: a polyline through every sample.
    void TryScratch2(int fingerId, engine::Vector2 position);
    /// Raises the stamp events of every scratching slot, in slot order.
    void Scratch();

private:
    engine::Vector2 Map(engine::Vector2 position);
};

}  // namespace Rubwick::Core
