#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "sdk/remoteconfig/RemoteConfigClient.h"

namespace engine { template <typename T> class Schema; }

/// The older, simpler remote-configuration component, for a scene that carries it: once the
/// event-analytics service has started it registers its defaults (only for keys no other
/// component registered, so it never replaces their defaults), fetches once without retry and,
/// on success, applies the version check, the ad delay and the rate frequency.
class FirebaseRemoteConfig : public engine::Behaviour {
public:
    std::string id;
    std::string appOpenId;
    /// The fetch attempt is over (answered or timed out).
    bool RemoteDataDone = false;
    /// A fetch countdown is running (nothing sets it in code).
    bool StartRemoteData = false;
    /// Countdown (s) while StartRemoteData is set.
    float timeLeftToFetch = 10;
    float androidVersion = 0, iOSVersion = 0;
    bool isInitialized = false;

    float currentVersion() const { return androidVersion; }

    static void Describe(engine::Schema<FirebaseRemoteConfig>& s);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine StartUp();
    void OnFetched(sdk::remoteconfig::TaskOutcome outcome);
    void OnActivated();

    std::shared_ptr<sdk::remoteconfig::RemoteConfigClient> client_;
};
