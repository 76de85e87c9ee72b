#pragma once
namespace Rubwick::Core { class ScratchCardInput; }

namespace Velmora::Omnibay::Puzzle::DishWashing {

/// Reads this frame's pointers into a card's input slots: every touch in slot finger id + 1
/// (finger ids 0..8; 9 and above have no slot), else the mouse's left button in slot 0. A touch
/// or press that begins starts a new stroke, a moved or stationary touch or a held button adds a
/// sample at its own screen position, a touch that ends or is cancelled or a released button
/// ends its stroke.
class TouchStrokes {
public:
    static constexpr int kSlots = 10;
    static void Read(Rubwick::Core::ScratchCardInput& input);
    /// Stamps every scratching slot's latest hole or segment, in slot order. A hole is stamped
    /// at its own slot's sample (not at the last sample of any finger), so two fingers that
    /// start together each stamp where they are.
    static void Stamp(Rubwick::Core::ScratchCardInput& input);
    /// Ends every stroke (the card's input was switched off).
    static void EndAll(Rubwick::Core::ScratchCardInput& input);
};

}  // namespace Velmora::Omnibay::Puzzle::DishWashing
