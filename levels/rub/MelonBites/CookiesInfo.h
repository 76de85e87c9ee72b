#pragma once
#include "levels/rub/templates/rub/BiteCard.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::MelonBites {

/// A melon slice: the cookie of the cookie level, eaten at requiredProgress in its card's mode.
class CookiesInfo : public Rub::BitePiece {
public:
    /// Eaten fraction needed (at least it in Erase mode, at most 1 - it in Restore mode).
    float requiredProgress = 0.7f;

    static void Describe(engine::Schema<CookiesInfo>& s);

protected:
    bool Eaten(float progress) const override;
    bool Listens() const override;
};

}  // namespace Velmora::Trickset::MelonBites
