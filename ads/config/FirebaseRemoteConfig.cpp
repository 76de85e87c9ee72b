/*
 * Fetches remote settings once at start-up and hands them to the rest of the game. StartUp waits
 * for analytics, registers defaults and starts the fetch; OnFetched reads the result and, on
 * success, activates the values; OnActivated passes them to the host, the ads manager and the ad
 * policy. Two flags report progress: RemoteDataDone means the waiting is over, by answer or by
 * timeout, while isInitialized means the activated values have been applied.
 */
#include "ads/config/FirebaseRemoteConfig.h"

#include <map>

#include "ads/AdsHost.h"
#include "ads/AdsManager.h"
#include "ads/config/GameConfigurationManager.h"
#include "ads/config/RemoteValues.h"
#include "analytics/FirebaseAnalyticsManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Schema.h"
#include "engine/platform/Application.h"
#include "engine/platform/WallClock.h"

using sdk::remoteconfig::FetchFailureReason;
using sdk::remoteconfig::LastFetchStatus;
using sdk::remoteconfig::TaskOutcome;

void FirebaseRemoteConfig::Start() {
    // StartUp uses this id as a key when it registers defaults, so it must be set before the
    // coroutine starts.
    id = "ABTEST_ANDROID";
    appOpenId = "ShowAppOpenOnStartUp";
    client_ = sdk::remoteconfig::CreateRemoteConfigClient();
    StartCoroutine(StartUp());
}

void FirebaseRemoteConfig::Update() {
    if (!StartRemoteData || RemoteDataDone) return;
    timeLeftToFetch -= engine::Time::deltaTime();
    if (timeLeftToFetch < 0) {
        RemoteDataDone = true;
        StartRemoteData = false;
    }
}

engine::Routine FirebaseRemoteConfig::StartUp() {
    while (!FirebaseAnalyticsManager::initialized()) co_await engine::NextFrame{};
    const std::string version = engine::Application::version();
    auto parsed = remote_values::ParseFloat(version);
    // A version that does not parse ends the coroutine before any default is registered or fetch
    // started. isInitialized then stays false, and only the countdown in Update can still set
    // RemoteDataDone.
    if (!parsed) {
        engine::Log::Error("FirebaseRemoteConfig stops: the application version '" + version + "' is not a number.");
        co_return;
    }
    androidVersion = iOSVersion = *parsed;
    // One version key ("androidVersion", the key both components read), and no default that
    // another component registered first is replaced.
    const std::map<std::string, std::string> wanted = {{id, "0"},
                                                       {"iOSVersion", version},
                                                       {"androidVersion", version},
                                                       {"ShowAppOpenOnStartUp", "0"}};
    std::map<std::string, std::string> defaults;
    for (const auto& [key, value] : wanted)
        if (!client_->HasDefault(key)) defaults.emplace(key, value);
    engine::Ref<FirebaseRemoteConfig> self(this);
    // The fetch starts from the completion of the defaults, so they are in place before any
    // fetched value is activated. Both callbacks hold a reference and test it, because this
    // component may be destroyed while the client is working.
    client_->SetDefaultsAsync(std::move(defaults), [self] {
        FirebaseRemoteConfig* c = self.get();
        if (!c) return;
        engine::Log::Info("RemoteConfig configured and ready!");
        engine::Log::Info("Fetching data...");
        // A cache age of zero asks for fresh values instead of accepting ones fetched earlier.
        c->client_->FetchAsync(std::chrono::seconds(0), [self](TaskOutcome outcome) {
            if (FirebaseRemoteConfig* c2 = self.get()) c2->OnFetched(outcome);
        });
    });
}

void FirebaseRemoteConfig::OnFetched(TaskOutcome outcome) {
    // The task outcome is only logged; whether values get activated depends on the client's last
    // fetch status below.
    if (outcome == TaskOutcome::Cancelled) engine::Log::Info("Fetch canceled.");
    else if (outcome == TaskOutcome::Faulted) engine::Log::Info("Fetch encountered an error.");
    else engine::Log::Info("Fetch completed successfully!");
    const auto info = client_->info();
    switch (info.lastFetchStatus) {
        case LastFetchStatus::Pending: engine::Log::Info("Latest Fetch call still pending."); break;
        case LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
                engine::Log::Info("Fetch throttled until " + engine::WallClock::FormatUtc(info.throttledEndTime));
            else if (info.lastFetchFailureReason == FetchFailureReason::Error)
                engine::Log::Info("Fetch failed for unknown reason");
            break;
        case LastFetchStatus::Success: {
            engine::Ref<FirebaseRemoteConfig> self(this);
            // The bool result is ignored: OnActivated runs whatever it says, as long as this
            // component still exists.
            client_->ActivateAsync([self](bool) {
                if (FirebaseRemoteConfig* c = self.get()) c->OnActivated();
            });
            break;
        }
    }
    // Reached for every status, failures included, so nobody waits for the countdown after an
    // answer. Activation may still be running at this point; code that needs the new values has to
    // go by isInitialized.
    RemoteDataDone = true;
    StartRemoteData = false;
}

void FirebaseRemoteConfig::OnActivated() {
    engine::LogInfo("Remote data loaded and ready (last fetch time {0}).", engine::WallClock::FormatUtc(client_->info().fetchTime));
    // Kept as text because the host receives the string itself, even when it does not parse as a
    // number. In that case androidVersion keeps the value StartUp took from the application
    // version.
    const std::string version = client_->GetString("androidVersion");
    if (auto v = remote_values::ParseFloat(version)) androidVersion = *v;
    if (auto v = remote_values::ParseFloat(client_->GetString("iOSVersion"))) iOSVersion = *v;
    AdsHost* host = AdsHost::installed();
    if (host) host->ForcefullyUpdate(version);
    // StartUp registers no default for this key or for "rateFrequency". A value that does not
    // parse leaves the current setting untouched; "30" is passed on as 30.0f.
    if (auto delay = remote_values::ParseInt(client_->GetString("AdDelay")))
        if (AdsManager* ads = AdsManager::instance) ads->SetUpAdDelay(static_cast<float>(*delay));
    // The policy comes from the host, so without a host or a policy the parsed frequency is
    // dropped.
    if (auto frequency = remote_values::ParseInt(client_->GetString("rateFrequency")))
        if (GameConfigurationManager* policy = host ? host->AdPolicy() : nullptr) policy->rateUsPopupAfterLevels = *frequency;
    // Set last, so whoever sees it true finds the values above already handed out.
    isInitialized = true;
}

void FirebaseRemoteConfig::Describe(engine::Schema<FirebaseRemoteConfig>& s) {
    s.Base<engine::Behaviour>();
    s.Field("timeLeftToFetch", &FirebaseRemoteConfig::timeLeftToFetch);
}
