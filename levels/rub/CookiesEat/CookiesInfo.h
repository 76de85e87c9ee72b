#pragma once
#include "levels/rub/templates/rub/BiteCard.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::CookiesEat {

/// A cookie on the plate: its own tap-mode card; at 70 % eaten it drops its collider, its card
/// stops and it fades out.
class CookiesInfo : public Rub::BitePiece {
public:
    static void Describe(engine::Schema<CookiesInfo>& s);

protected:
    bool Eaten(float progress) const override { return progress >= 0.7f; }
};

}  // namespace Velmora::Trickset::CookiesEat
