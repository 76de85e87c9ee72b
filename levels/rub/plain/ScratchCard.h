#pragma once
#include "levels/rub/scratch/ScratchCard.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Omnibay::Puzzle::DishWashing {

/// The plain form of the erasable surface: the first card's surface, mask and brush, scratched
/// every frame while any finger is down, each finger its own stroke (TouchStrokes). Its input
/// obeys only InputEnabled (and the no-network notice); there is no tap mode and no scratch-
/// position source. The mask is cleared on its first frame.
class ScratchCard : public ::ScratchCard {
public:
    static void Describe(engine::Schema<ScratchCard>& s);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Velmora::Omnibay::Puzzle::DishWashing
