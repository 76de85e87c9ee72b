#pragma once
#include "levels/rub/scratch/EraseProgress.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Omnibay::Puzzle::DishWashing {

/// The erased fraction of a plain-form card (0..1), measured as the first card's meter does;
/// OnProgress hears each new value.
class EraseProgress : public ::EraseProgress {
public:
    static void Describe(engine::Schema<EraseProgress>& s);
};

}  // namespace Velmora::Omnibay::Puzzle::DishWashing
