#pragma once
#include "sdk/common/HostSlot.h"

namespace engine { class GameObject; }

/// What the ad policy reads from the game it serves. The game's service object implements it and
/// installs itself when it wakes; the ads library knows nothing else of the game.
class AdsHost : public sdk::HostSlot<AdsHost> {
public:
    /// Number of launches so far.
    virtual int SessionCount() const = 0;
    /// The player accepted the privacy notice.
    virtual bool PrivacyAccepted() const = 0;
    /// The rate-us popup may be offered at `level`: not rated yet and not offered there before.
    virtual bool MayOfferRateUs(int level) const = 0;
    /// Records the offer at `level` and opens the rate-us popup.
    virtual void OfferRateUs(int level) = 0;
    /// `object` belongs to a second service object, which removes itself at once.
    virtual bool IsSpareServiceObject(const engine::GameObject& object) const = 0;

protected:
    ~AdsHost() = default;
};
