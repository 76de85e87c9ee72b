#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Math.h"

namespace Velmora::Trickset::DiscoveringItem {

class RaycastController;

/// One pointer sample.
struct ScratchCardInputData {
    /// Mask position (surface-picture pixels).
    engine::Vector2 Position{0.0f, 0.0f};
    /// Always 1: brush size never follows touch pressure.
    float Pressure = 1.0f;
    /// Seconds since start when the sample was taken.
    float Time = 0.0f;
};

/// Where a card stamps: every touch (finger ids 0..9) or the mouse as finger 0, each finger its
/// own stroke, stamped once a frame after its touch is read; a stroke may not start over a blocking interface element; while the butter tool's
/// flag is up every sample is the published tool position instead. Owned by its card.
class ScratchCardInput {
public:
    static constexpr int MaxTouchCount = 10;
    static constexpr int ReserveTouchCount = 1;
    static constexpr int SlotCount = MaxTouchCount + ReserveTouchCount;
    template <typename T> using Slots = std::array<T, SlotCount>;

    /// Screen point (pixels) to mask position; the card's mapping object.
    std::function<engine::Vector2(engine::Vector2)> OnScratch;
    /// Stamp one brush (mask position, pressure).
    std::function<void(engine::Vector2, float)> OnScratchHole;
    std::function<void(const ScratchCardInputData&)> OnScratchHoleExtended;
    /// Stamp a segment (start, start pressure, end, end pressure).
    std::function<void(engine::Vector2, float, engine::Vector2, float)> OnScratchLine;
    std::function<void(const ScratchCardInputData&, const ScratchCardInputData&)> OnScratchLineExtended;
    /// The card's renderer reported a stamp (for the extended events).
    std::function<bool()> isScratched;

    Slots<ScratchCardInputData> startInputData{};
    Slots<ScratchCardInputData> endInputData{};
    Slots<std::optional<engine::Vector2>> previousScratchPosition{};
    Slots<bool> isScratching{};
    Slots<bool> isStartPosition{};
    /// The last mapped position.
    engine::Vector2 scratchPosition{0.0f, 0.0f};
    /// Strokes may not start over the raycast controller's interface elements.
    bool CheckCanvasRaycasts = true;
    /// Kept for the manager's setting; pressure is always 1.
    bool UsePressure = false;
    /// What blocks a stroke's start (null: nothing does).
    std::unique_ptr<RaycastController> raycastController;

    ScratchCardInput();
    ~ScratchCardInput();

    /// The per-frame step; true when any finger is scratching afterwards.
    bool TryUpdate();
    /// A sample for a finger at a screen point; ignored when it would start a stroke over a
    /// blocking element.
    void SetInputData(int finger, engine::Vector2 screenPoint, float pressure);
    /// The same without the blocking check (the tool position).
    void SetInputData2(int finger, engine::Vector2 screenPoint, float pressure);
    /// Stamps every scratching finger's latest hole or segment, in finger order.
    void Scratch();
    /// Stamps one finger's latest hole or segment when it is scratching (after its touch).
    void ScratchFinger(int finger);
    /// Every finger stops and awaits a new stroke.
    void ResetData();
    /// Any finger is scratching.
    bool IsScratching() const;

private:
    void Sample(int finger, engine::Vector2 screenPoint, float pressure);
    void StopFinger(int finger, bool forget);
};

}  // namespace Velmora::Trickset::DiscoveringItem
