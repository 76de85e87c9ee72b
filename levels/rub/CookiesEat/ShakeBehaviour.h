#pragma once
#include "levels/rub/templates/rub/BiteCard.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::CookiesEat {

/// The cookie level's controller: each tap on a cookie bites, shakes the camera for 2 s and
/// sounds; the level completes at once when the first three cookies are each 70 % eaten.
class ShakeBehaviour : public Rub::BiteController {
public:
    /// Cookies the completion test reads.
    static constexpr int kCookies = 3;

    static void Describe(engine::Schema<ShakeBehaviour>& s);

protected:
    void Start() override;
    bool AllEaten() const override;
    void Complete() override;
};

}  // namespace Velmora::Trickset::CookiesEat
