#pragma once
#include <string>

#include "sdk/common/HostSlot.h"

namespace engine { class GameObject; }
class GameConfigurationManager;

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
    /// Number of levels in the level table.
    virtual int LevelsCount() = 0;
    /// The forced-update check: the update popup shows when `remoteVersion` (dotted numbers) is
    /// above the application's version.
    virtual void ForcefullyUpdate(const std::string& remoteVersion) = 0;
    /// The ad policy held by the service object, or null.
    virtual GameConfigurationManager* AdPolicy() = 0;

protected:
    ~AdsHost() = default;
};
