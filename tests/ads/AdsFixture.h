#pragma once
// The ads suites' shared pieces: instant simulated networks, a stand-in game host, and a facade
// with its three controllers on one object.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ads/AdsHost.h"
#include "analytics/AnalyticsHost.h"
#include "analytics/HGMeticaAnalytics.h"
#include "ads/AdsManager.h"
#include "ads/AppOpenAdController.h"
#include "ads/ApplovinMaxController.h"
#include "ads/GoogleAdMobController.h"
#include "ads/ThreadDispatcher.h"
#include "ads/config/GameConfigurationManager.h"
#include "engine/core/Time.h"
#include "engine/platform/SystemInfo.h"
#include "sdk/ads/AdNetworkSimulation.h"
#include "tests/analytics/EventLines.h"
#include "tools/harness/Harness.h"

namespace testutil {

using sdk::ads::AdNetworkSimulation;
using Net = AdNetworkSimulation::Network;

/// Zero delays, full fill and ads that close once watched.
inline void Instant(AdNetworkSimulation& sim) {
    for (Net n : {Net::Primary, Net::Fallback}) {
        auto& c = sim.config(n);
        c.initSeconds = c.loadSeconds = c.watchSeconds = 0;
        c.fillRate = 1;
        c.autoClose = true;
    }
}

/// Lets the networks answer: frames, with the worker's reports delivered in between.
template <typename H> void Settle(H& h, AdNetworkSimulation& sim, int rounds = 4) {
    for (int i = 0; i < rounds; ++i) {
        h.Step();
        sim.WaitIdle();
    }
    h.Step();
}

/// Answers the ad policy as the test says, in place of the game's service object; installed while
/// it lives.
struct StandInHost final : AdsHost {
    StandInHost() { Install(this); }
    ~StandInHost() { Uninstall(this); }
    int SessionCount() const override { return sessions; }
    bool PrivacyAccepted() const override { return privacy; }
    bool MayOfferRateUs(int) const override { return mayOffer; }
    void OfferRateUs(int level) override { offers.push_back(level); }
    bool IsSpareServiceObject(const engine::GameObject&) const override { return spare; }
    int LevelsCount() override { return levels; }
    void ForcefullyUpdate(const std::string& version) override { versionChecks.push_back(version); }
    GameConfigurationManager* AdPolicy() override { return policy; }

    int sessions = 0;
    bool privacy = false;  // a fixture facade starts only when a test says so
    bool mayOffer = true;
    bool spare = false;
    int levels = 35;
    GameConfigurationManager* policy = nullptr;
    std::vector<int> offers;
    std::vector<std::string> versionChecks;
};

/// Answers the level reports in place of the game's service object; installed while it lives.
struct StandInAnalyticsHost final : AnalyticsHost {
    StandInAnalyticsHost() { Install(this); }
    ~StandInAnalyticsHost() { Uninstall(this); }
    int CurrentLevel() const override { return 3; }
    int SequenceId() const override { return 1; }
    std::string LevelArtPath(int) override { return {}; }
};

class AdsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Instant(sim());
        // The analytics services start as the game starts them, so the reports are written.
        Analytics::Initialize();
        Harbourgate::MeticaAnalytics::HGMeticaAnalytics::Initialize();
        h.Advance(0.5f);
        h.engine().GetSystem<sdk::analytics::AnalyticsSimulation>().WaitIdle();
        h.Step();
    }
    void TearDown() override {
        engine::SystemInfo::SetSystemMemoryOverride(std::nullopt);
        engine::SystemInfo::SetFreeMemoryOverride(std::nullopt);
    }
    AdNetworkSimulation& sim() { return h.engine().GetSystem<AdNetworkSimulation>(); }

    /// A facade with its three controllers on a fresh object (with the dispatcher), initialised
    /// unless told otherwise, on a device of `memoryMb`, both networks started and loaded.
    AdsManager* Make(bool initialise = true, int memoryMb = 4096) {
        engine::SystemInfo::SetSystemMemoryOverride(memoryMb);
        engine::GameObject* go = engine::GameObject::Create("Ads");
        go->AddComponent<ThreadDispatcher>();
        AdsManager* ads = go->AddComponent<AdsManager>();
        ads->AdMobController = go->AddComponent<GoogleAdMobController>();
        ads->MaxController = go->AddComponent<ApplovinMaxController>();
        ads->appOpenAdController = go->AddComponent<AppOpenAdController>();
        ads->AdMobController->appOpenAdController = ads->appOpenAdController;
        if (initialise) {
            ads->Initialize();
            // The fallback network starts 1 s after the primary one and staggers its loads by 1 s.
            for (int i = 0; i < 5; ++i) {
                Settle(h, sim());
                h.Advance(1.05f);
            }
            Settle(h, sim());
        }
        return ads;
    }

    /// Runs `seconds` of frames, delivering the networks' reports as they come.
    void Run(float seconds, float step = 0.1f) {
        for (float t = 0; t < seconds - 1e-4f; t += step) {
            h.Advance(step);
            sim().WaitIdle();
        }
        Settle(h, sim());
    }
    /// Game seconds until `done` holds, stepping 0.05 s and delivering reports (limit: -1).
    float SecondsUntil(const std::function<bool()>& done, float limit = 120) {
        const float start = engine::Time::time();
        while (!done()) {
            if (engine::Time::time() - start > limit) return -1;
            h.Advance(0.05f);
            sim().WaitIdle();
        }
        return engine::Time::time() - start;
    }
    /// Log lines (any level) that contain `text`.
    int Logged(const std::string& text) const {
        int n = 0;
        for (const auto& line : h.logs()) n += line.text.find(text) != std::string::npos;
        return n;
    }

    testutil::FreshAnalytics analytics;
    harness::Harness h;
    StandInHost host;
    StandInAnalyticsHost analyticsHost;
};

}  // namespace testutil
