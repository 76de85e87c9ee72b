#pragma once
#include <string>

#include "ads/AdsHost.h"
#include "analytics/AnalyticsHost.h"

namespace Velmora::Core {

/// The service object's answers to the ad policy and the level reports: the stored state they
/// read, the rate-us popup and the level table. The service object owns it, installs it when it
/// wakes, and it clears both slots when it goes.
class ServiceHost final : public AdsHost, public AnalyticsHost {
public:
    ServiceHost() = default;
    ~ServiceHost();
    ServiceHost(const ServiceHost&) = delete;
    ServiceHost& operator=(const ServiceHost&) = delete;

    /// Makes this the host of both libraries.
    void Install();

    int SessionCount() const override;
    bool PrivacyAccepted() const override;
    bool MayOfferRateUs(int level) const override;
    void OfferRateUs(int level) override;
    bool IsSpareServiceObject(const engine::GameObject& object) const override;
    int LevelsCount() override;
    void ForcefullyUpdate(const std::string& remoteVersion) override;
    ::GameConfigurationManager* AdPolicy() override;

    int CurrentLevel() const override;
    int SequenceId() const override;
    std::string LevelArtPath(int level) override;
};

}  // namespace Velmora::Core
