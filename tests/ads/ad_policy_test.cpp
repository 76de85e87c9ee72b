// The remotely configured ad policy: the delay per level range, the decision table of the
// interstitial gate it drives, and the applied values with their reports.
#include <gtest/gtest.h>

#include <cctype>

#include "ads/config/GameConfigurationManager.h"
#include "analytics/AdRevenueReports.h"
#include "tests/ads/AdsFixture.h"

namespace {

using testutil::Settle;

using testutil::Net;

class AdPolicyTest : public testutil::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        policy = engine::GameObject::Create("GameConfiguration")->AddComponent<GameConfigurationManager>();
        host.policy = policy;
    }
    // Both thresholds live outside the engine and outlast the test, so the values a test applied
    // are put back before the next one reads them.
    void TearDown() override {
        AdEvents::remoteValue = 0.1;
        AdEvents::remoteValueForTaichi2 = 30;
        AdsFixture::TearDown();
    }
    /// The Extras custom events the policy reported, as "name=value".
    std::vector<std::string> Reports() {
        std::vector<std::string> out;
        // Lines are read in the order the service returns them, so a test can compare the sequence
        // of reports as well as their content. Each parameter has to be a JSON string, or
        // get<std::string> throws.
        for (const auto& l : analytics.Lines(sdk::analytics::AnalyticsSimulation::kMobileAnalytics, "Extras")) {
            for (const auto& [k, v] : l["parameters"].items()) out.push_back(k + "=" + v.get<std::string>());
        }
        return out;
    }
    GameConfigurationManager* policy = nullptr;
};

// Of the seven records, {0, 5} goes for its level and {20, -1} for its negative delay, which
// leaves five: 10, 50, two for 60, and 70. Level 59 still takes the 20 s of record 50, level 60
// takes 14 from the later of its two records, and levels 1 to 9 lie below the first record and
// take the fallback of 45.
TEST_F(AdPolicyTest, LevelRangesPickTheDelayOfTheLastRecordAtOrBelowTheLevel) {
    policy->fallbackAdDelay = 45;
    // Unsorted, with invalid records dropped and a zero delay kept; of two records for one level
    // the later one applies (a stable sort).
    policy->ApplyLevelBasedAdDelays({{50, 20}, {10, 30}, {0, 5}, {20, -1}, {70, 0}, {60, 12}, {60, 14}});
    ASSERT_EQ(policy->levelBasedAdDelays.size(), 5u);
    EXPECT_EQ(Logged("Loaded 5 level-based ad delay ranges."), 1);
    struct Case { int level; float delay; };
    for (Case c : {Case{1, 45}, {9, 45}, {10, 30}, {49, 30}, {50, 20}, {59, 20}, {60, 14}, {69, 14}, {70, 0}, {500, 0}})
        EXPECT_FLOAT_EQ(policy->AdDelayForLevel(c.level), c.delay) << c.level;
    // An empty list replaces the earlier ranges instead of keeping them: level 70 goes from 0 back
    // to the fallback of 45.
    policy->ApplyLevelBasedAdDelays({});
    EXPECT_FLOAT_EQ(policy->AdDelayForLevel(70), 45);
}

// One row of the decision table: the two first-ad limits go through the policy, the session count
// through the host, and the memory figures through the device overrides.
struct PolicyCase {
    const char* what;
    int level;
    int firstAdLevel, firstAdSessions, session;
    float sinceLastAd;  // s
    int totalMb, freeMb;
    bool shown;
};

class PolicyTable : public AdPolicyTest, public ::testing::WithParamInterface<PolicyCase> {};

TEST_P(PolicyTable, DecidesTheInterstitial) {
    const PolicyCase& c = GetParam();
    // The facade is made before the values are applied, so that there is one for the policy to
    // forward them to.
    AdsManager* ads = Make(true, c.totalMb);
    policy->ApplyLevelBasedAdDelays({{10, 30}, {50, 20}});
    policy->ApplyAdsDelay(45);
    policy->ApplyInterstitialStartLevel(c.firstAdLevel);
    policy->ApplyFirstAdMaxSessionCount(c.firstAdSessions);
    host.sessions = c.session;
    engine::SystemInfo::SetFreeMemoryOverride(c.freeMb);
    // Game time is moved past sinceLastAd first, so the timer set on the next line stays positive:
    // with 100 s it is at least 1.
    h.Advance(c.sinceLastAd + 1);
    // Pretends the last ad ended sinceLastAd seconds ago. At level 5, with the fallback of 45 s,
    // 44 is refused and 46 is let through.
    AdsManager::adTimer = engine::Time::time() - c.sinceLastAd;
    int closed = 0;
    EXPECT_EQ(policy->TryShowInterstitial(c.level, [&] { ++closed; }), c.shown);
    Settle(h, sim());
    EXPECT_EQ(closed, c.shown ? 1 : 0);
    // Holds for refused rows too: the policy hands the level's delay to the facade whatever the
    // outcome, 45 for level 5 and 30 for level 10.
    EXPECT_FLOAT_EQ(ads->adDelay, policy->AdDelayForLevel(c.level));
}

// In each row one rule decides and the others are met. Below first-ad level 3 with a session limit
// of 2, session 2 is refused and session 3 passes. The memory rows use 2000 MB, a low-end device,
// and the cut lies between 13.3% (266 MB) and 13.35% (267 MB) free.
INSTANTIATE_TEST_SUITE_P(
    Table, PolicyTable,
    ::testing::Values(
        PolicyCase{"level 5 inside its 45 s delay", 5, 1, -1, 1, 44, 4096, 1000, false},
        PolicyCase{"level 5 after 45 s", 5, 1, -1, 1, 46, 4096, 1000, true},
        PolicyCase{"level 10 after 31 s of its 30", 10, 1, -1, 1, 31, 4096, 1000, true},
        PolicyCase{"level 49 inside 30 s", 49, 1, -1, 1, 29, 4096, 1000, false},
        PolicyCase{"level 50 after 21 s of its 20", 50, 1, -1, 1, 21, 4096, 1000, true},
        PolicyCase{"below the first-ad level in session 2", 2, 3, 2, 2, 100, 4096, 1000, false},
        PolicyCase{"below the first-ad level from session 3", 2, 3, 2, 3, 100, 4096, 1000, true},
        PolicyCase{"first-ad level 0 counts as 1", 1, 0, -1, 1, 100, 4096, 1000, true},
        PolicyCase{"low memory, 266 of 2000 MB free", 20, 1, -1, 1, 100, 2000, 266, false},
        PolicyCase{"low memory, 267 of 2000 MB free", 20, 1, -1, 1, 100, 2000, 267, true}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, and they must be
        // unique, so two descriptions may not differ in punctuation alone. The cast matters
        // because isalnum is undefined for negative char values.
        std::string n = info.param.what;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(AdPolicyTest, BeforeAdsStartNoInterstitialShowsAndTheCallbackNeverRuns) {
    Make(false);
    int closed = 0;
    EXPECT_FALSE(policy->TryShowInterstitial(5, [&] { ++closed; }));
    Run(1);
    EXPECT_EQ(closed, 0);
    engine::Destroy(AdsManager::instance->gameObject());
    h.Step();
    EXPECT_FALSE(policy->TryShowInterstitial(5, [&] { ++closed; }));  // no facade at all
}

// Facade and policy both start at 20 s, and with no ranges loaded level 7 gets that same fallback.
// Applying -5 is clamped to 0 on both sides.
TEST_F(AdPolicyTest, TheDelayIsTwentySecondsUntilRemoteConfigurationSaysOtherwise) {
    AdsManager* ads = Make(false);
    EXPECT_FLOAT_EQ(ads->adDelay, 20);
    EXPECT_FLOAT_EQ(policy->fallbackAdDelay, 20);
    EXPECT_FLOAT_EQ(policy->AdDelayForLevel(7), 20);
    policy->ApplyAdsDelay(-5);
    EXPECT_FLOAT_EQ(policy->fallbackAdDelay, 0);
    EXPECT_FLOAT_EQ(ads->adDelay, 0);
}

// Clamping happens before forwarding and reporting: start level 0 is stored, passed on and
// reported as 1. The thresholds 0 and -1 leave the earlier 0.25 and 12 in place.
TEST_F(AdPolicyTest, AppliedValuesAreForwardedClampedAndReported) {
    AdsManager* ads = Make(false);
    policy->ApplyAdsDelay(-5);
    policy->ApplyInterstitialStartLevel(0);
    policy->ApplyFirstAdMaxSessionCount(4);
    policy->ApplyMRecEnabled(true);
    policy->ApplyMRecEnabled(false);  // stays enabled for the run
    policy->ApplyAppOpenEnabled(true);
    policy->ApplyTaichiThreshold(0.25);
    policy->ApplyTaichiThreshold(0);  // ignored without log or report
    policy->ApplyTaichiThresholdTwo(12);
    policy->ApplyTaichiThresholdTwo(-1);
    EXPECT_EQ(policy->interstitialStartLevel, 1);
    EXPECT_EQ(ads->firstAdLevel, 1);
    EXPECT_EQ(ads->firstAdMaxSessionCount, 4);
    EXPECT_TRUE(ads->showMrec);
    EXPECT_TRUE(ads->IsAppOpenEnabled);
    EXPECT_DOUBLE_EQ(AdEvents::remoteValue, 0.25);
    EXPECT_EQ(AdEvents::remoteValueForTaichi2, 12);
    EXPECT_EQ(Logged("[MREC][GameConfig] Remote Config disabled. MREC load skipped."), 1);
    // The ten calls give seven reports in call order; the second MRec call and the two refused
    // thresholds add none. The comparison is exact, including the different spellings "true" and
    // "True".
    EXPECT_EQ(Reports(), (std::vector<std::string>{"AdDelay=0", "InterstitialStartLevel=1", "FirstAdSessions=4",
                                                   "MRecEnabled=true", "AppOpenEnabled=True", "TaichiThreshold=0.25",
                                                   "TaichiThreshold2.0=12"}));
}

}  // namespace
