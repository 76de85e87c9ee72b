/*
 * Drives the simulated fallback ad network through loading, showing and closing, and compares the
 * events it reports with the expected order. The network's worker thread delivers events to a sink
 * that stores them under a mutex. Step runs a frame, waits for the worker, then hands over and
 * empties the store, so an expectation covers just the events since the previous Step. Tests
 * change the simulation's config between calls to force a failure or a fill.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

#include "engine/ui/Button.h"
#include "sdk/ads/AdNetworkSimulation.h"
#include "tools/harness/Harness.h"

namespace {

using sdk::ads::AdEvent;
using sdk::ads::AdEventKind;
using sdk::ads::AdFormat;
using sdk::ads::AdNetworkSimulation;
using Net = AdNetworkSimulation::Network;

class AdNetworkSimulationTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& c = sim().config(Net::Fallback);
        // With no delay, a single Step is enough for a start or a load to report; the fill rate of
        // 1 makes loads succeed unless a test changes it.
        c.initSeconds = c.loadSeconds = 0;
        c.watchSeconds = 1;
        c.fillRate = 1;
        network->SetEventSink([this](const AdEvent& e) {
            std::lock_guard lock(mutex);
            events.push_back(e);
            // Once one event arrives on the main thread this stays false, so a single check at a
            // test's end covers the events before it.
            offMain = offMain && std::this_thread::get_id() != mainThread;
        });
    }
    void TearDown() override {
        // The worker may still hold reports for the sink, which writes into this fixture: stop
        // them before the fixture's members go.
        network->SetEventSink(nullptr);
        sim().WaitIdle();
    }
    AdNetworkSimulation& sim() { return h.engine().GetSystem<AdNetworkSimulation>(); }
    /// One frame, then every report the worker has.
    std::vector<AdEventKind> Step() {
        h.Step();
        // Wait before taking the mutex: the sink locks it on the worker, so waiting with it held
        // would deadlock.
        sim().WaitIdle();
        std::lock_guard lock(mutex);
        std::vector<AdEventKind> kinds;
        for (const auto& e : events) kinds.push_back(e.kind);
        events.clear();
        return kinds;
    }

    // Declared first, so it is built before the network and destroyed after it.
    harness::Harness h;
    std::shared_ptr<sdk::ads::FallbackAdNetwork> network = sdk::ads::CreateFallbackNetwork();
    std::mutex mutex;
    std::vector<AdEvent> events;
    std::thread::id mainThread = std::this_thread::get_id();
    bool offMain = true;
};

TEST_F(AdNetworkSimulationTest, LoadsFillByScriptAndRateAndReportOffTheMainThread) {
    network->Load(AdFormat::Rewarded, "unit");
    EXPECT_EQ(Step(), std::vector<AdEventKind>{AdEventKind::LoadFailed});  // not started yet
    network->Initialize();
    EXPECT_EQ(Step(), std::vector<AdEventKind>{AdEventKind::Initialized});

    // One entry fails one load even at fill rate 1. The last load below succeeds, so the entry has
    // been used up.
    sim().config(Net::Fallback).scriptedLoadFailures = {"Timeout"};
    network->Load(AdFormat::Rewarded, "unit");
    EXPECT_EQ(Step(), std::vector<AdEventKind>{AdEventKind::LoadFailed});
    sim().config(Net::Fallback).fillRate = 0;
    network->Load(AdFormat::Rewarded, "unit");
    EXPECT_EQ(Step(), std::vector<AdEventKind>{AdEventKind::LoadFailed});
    EXPECT_FALSE(network->IsReady(AdFormat::Rewarded));
    sim().config(Net::Fallback).fillRate = 1;
    network->Load(AdFormat::Rewarded, "unit");
    EXPECT_EQ(Step(), std::vector<AdEventKind>{AdEventKind::Loaded});
    EXPECT_TRUE(network->IsReady(AdFormat::Rewarded));
    EXPECT_TRUE(offMain);
}

TEST_F(AdNetworkSimulationTest, ARewardedCardRewardsOnlyWhenWatchedToTheEnd) {
    network->Initialize();
    Step();
    for (int watched = 0; watched < 2; ++watched) {
        network->Load(AdFormat::Rewarded, "unit");
        Step();
        ASSERT_TRUE(network->Show(AdFormat::Rewarded));
        EXPECT_FALSE(network->Show(AdFormat::Rewarded));  // shown once
        EXPECT_TRUE(sim().fullScreenShowing());
        ASSERT_NE(h.Find("SimulatedAds/Advertisement/Card/Close"), nullptr);
        EXPECT_EQ(Step(), (std::vector<AdEventKind>{AdEventKind::Shown, AdEventKind::PaidImpression}));
        // The first round closes at once and earns nothing; the second passes the 1-second watch
        // time first.
        if (watched) h.Advance(1.1f);
        h.Find("SimulatedAds/Advertisement/Card/Close")->GetComponent<engine::Button>()->Press();
        // The card goes as soon as Close is pressed, while its events arrive with the next Step,
        // the reward ahead of Closed.
        EXPECT_FALSE(sim().fullScreenShowing());
        const auto closing = Step();
        if (watched) EXPECT_EQ(closing, (std::vector<AdEventKind>{AdEventKind::RewardEarned, AdEventKind::Closed}));
        else EXPECT_EQ(closing, std::vector<AdEventKind>{AdEventKind::Closed});
    }
}

TEST_F(AdNetworkSimulationTest, BannersArePlaceholdersUntilHidden) {
    network->Initialize();
    Step();
    // Nothing is loaded yet, so Show refuses.
    EXPECT_FALSE(network->Show(AdFormat::Banner));
    network->Load(AdFormat::Banner, "unit");
    Step();
    EXPECT_TRUE(network->Show(AdFormat::Banner));
    EXPECT_TRUE(sim().placeholderVisible(Net::Fallback, AdFormat::Banner));
    EXPECT_NE(h.Find("SimulatedAds/Banner"), nullptr);
    network->Hide(AdFormat::Banner);
    EXPECT_FALSE(sim().placeholderVisible(Net::Fallback, AdFormat::Banner));
    EXPECT_TRUE(network->IsReady(AdFormat::Banner));  // still loaded
}

}  // namespace
