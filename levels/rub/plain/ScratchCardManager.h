#pragma once
#include "levels/rub/scratch/ScratchCardManager.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Omnibay::Puzzle::DishWashing {

/// Sets up a plain-form card the first time its object is active, as the first card's manager
/// does (camera, brush, mode, progress cut-off, the chosen surface object).
class ScratchCardManager : public ::ScratchCardManager {
public:
    static void Describe(engine::Schema<ScratchCardManager>& s);
};

}  // namespace Velmora::Omnibay::Puzzle::DishWashing
