/*
 * Checks how ad revenue is added up and when it is reported. Each paid impression goes into sums
 * kept as text in the preferences, and an event is sent once a sum or an impression count reaches
 * its threshold, after which the round starts again from zero. The fixture brings analytics up
 * first, because the accumulators behave differently while events cannot be sent. Tests then feed
 * amounts and compare both the recorded events and the stored values.
 */
#include <gtest/gtest.h>

#include "analytics/AdRevenueReports.h"
#include "analytics/Analytics.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/analytics/EventLines.h"
#include "tools/harness/Harness.h"

namespace {

using sdk::analytics::AnalyticsSimulation;

class RevenueTest : public ::testing::Test {
protected:
    void SetUp() override {
        AdEvents::remoteValue = 0.1;
        AdEvents::remoteValueForTaichi2 = 30;
        auto& sim = h.engine().GetSystem<AnalyticsSimulation>();
        // Must be set before Initialize, which would otherwise wait for the dependency check. The
        // single frame and WaitIdle then let the start-up finish, so the tests begin with events
        // enabled.
        sim.dependencyCheckSeconds = 0;
        Analytics::Initialize();
        h.Step();
        sim.WaitIdle();
    }
    // The thresholds are static and outlive the fixture, so they are put back for whichever test
    // runs next in the process.
    void TearDown() override {
        AdEvents::remoteValue = 0.1;
        AdEvents::remoteValueForTaichi2 = 30;
    }
    std::vector<nlohmann::json> Events(const std::string& name) {
        return files.Lines(AnalyticsSimulation::kEventAnalytics, name);
    }
    testutil::FreshAnalytics files;
    harness::Harness h;
};

// With a threshold of 0.1, 0.04 + 0.04 = 0.08 stays silent and another 0.03 makes 0.11, which
// fires. The event carries the whole sum, and the 0.01 above the threshold is not carried into the
// next round.
TEST_F(RevenueTest, TheRevenueSumFiresAtItsThresholdAndStartsAgain) {
    for (double r : {0.04, 0.04}) AdEvents::TaichiCampaignEvent(r);
    EXPECT_TRUE(Events("custom_ad_impression").empty());
    EXPECT_NEAR(AdEvents::ParseRevenue(engine::Prefs::GetString("revenue_add")), 0.08, 1e-9);
    AdEvents::TaichiCampaignEvent(0.03);
    const auto fired = Events("custom_ad_impression");
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_NEAR(fired[0]["parameters"]["value"].get<double>(), 0.11, 1e-9);
    EXPECT_EQ(fired[0]["parameters"]["currency"], "USD");
    EXPECT_EQ(engine::Prefs::GetString("revenue_add"), "0");
}

TEST_F(RevenueTest, StoredTextThatIsNotANumberCountsAsZero) {
    engine::Prefs::SetString("revenue_add", "garbage");
    // The unreadable text counts as 0, so 0 + 0.02 is stored and the bad value is gone after one
    // impression.
    AdEvents::TaichiCampaignEvent(0.02);
    EXPECT_EQ(engine::Prefs::GetString("revenue_add"), "0.02");
}

TEST_F(RevenueTest, EveryThirtiethPaidImpressionIsCountedAndReported) {
    for (int i = 0; i < 29; ++i) AdEvents::TaichiTwo(0.01);
    // A zero amount leaves the count at 29. If it counted, the event would fire here, one paid
    // impression early.
    AdEvents::TaichiTwo(0);  // not counted
    EXPECT_EQ(engine::Prefs::GetInt("ImpressionCount"), 29);
    EXPECT_TRUE(Events("count_ad_impression").empty());
    AdEvents::TaichiTwo(0.01);
    const auto fired = Events("count_ad_impression");
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_NEAR(fired[0]["parameters"]["value"].get<double>(), 0.30, 1e-9);
    const auto extras = files.Lines(AnalyticsSimulation::kEventAnalytics);
    // Searching backwards from position 0 is a starts-with test. The name contains the sum 0.3
    // written as 0_3, and whatever follows it is left open.
    EXPECT_EQ(extras.back()["name"].get<std::string>().rfind("countAdImpression_0_3", 0), 0u);
    EXPECT_EQ(engine::Prefs::GetInt("ImpressionCount"), 0);
    EXPECT_EQ(engine::Prefs::GetString("revenue_add_OnImpression"), "0");
    AdEvents::TaichiTwo(0.01);
    EXPECT_EQ(engine::Prefs::GetInt("ImpressionCount"), 1);
}

TEST_F(RevenueTest, WithTheGateClosedNothingCrossesTheThresholdOrIsCounted) {
    // Undoes the fixture's start-up. From here 0.09 + 0.02 = 0.11 would cross the threshold with
    // no way to report it, so the stored sum stays at 0.09 and can still fire later.
    FirebaseAnalyticsManager::Reset();
    engine::Prefs::SetString("revenue_add", "0.09");
    AdEvents::TaichiCampaignEvent(0.02);
    EXPECT_EQ(engine::Prefs::GetString("revenue_add"), "0.09");  // this impression is dropped
    AdEvents::TaichiCampaignEvent(0.005);
    EXPECT_EQ(engine::Prefs::GetString("revenue_add"), "0.095");  // below the threshold it adds up
    AdEvents::TaichiTwo(0.01);
    EXPECT_EQ(engine::Prefs::GetInt("ImpressionCount"), 0);
}

TEST_F(RevenueTest, AFallbackReportIsMillionthsInTheAttributionRecordAndBothAccumulators) {
    // The amount is in millionths: 2500 / 1,000,000 = 0.0025. SendMaxRevEvent below takes its
    // amount directly in whole units.
    AdEvents::SendAdmobRevEvent(2500, AppmetricaAnalytics::AdFormat::Banner, "unit");
    const auto records = files.Lines(AnalyticsSimulation::kAttribution);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["parameters"]["source"], "admob_sdk");
    EXPECT_NEAR(records[0]["parameters"]["revenue"].get<double>(), 0.0025, 1e-9);
    EXPECT_NEAR(AdEvents::ParseRevenue(engine::Prefs::GetString("revenue_add")), 0.0025, 1e-9);
    EXPECT_NEAR(AdEvents::ParseRevenue(engine::Prefs::GetString("revenue_add_OnImpression")), 0.0025, 1e-9);

    AdEvents::SendMaxRevEvent(0.01, "NetX", "REWARDED", "u1");
    // The ad unit is the format and the unit id joined by an underscore; back() picks this second
    // record.
    EXPECT_EQ(files.Lines(AnalyticsSimulation::kAttribution).back()["parameters"]["adUnit"], "REWARDED_u1");
}

}  // namespace
