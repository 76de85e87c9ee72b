// App-open ads: held for 4 hours of wall-clock time, shown on a return to the foreground through
// the facade's gate, retried after 2 to 64 s, and replaced when expired or dropped.
#include <gtest/gtest.h>

#include <chrono>

#include "ads/AppOpenAdController.h"
#include "engine/core/Invocations.h"
#include "engine/platform/Application.h"
#include "engine/platform/WallClock.h"
#include "tests/ads/AdsFixture.h"

namespace {

using testutil::Settle;

using sdk::ads::AdFormat;
using testutil::Net;
using namespace std::chrono;

// Two clocks matter here. The age of a held ad is judged by engine::WallClock, while the gap since
// the last full-screen ad is engine::Time::time() minus the static AdsManager::adTimer. Each test
// moves the one it needs and leaves the other alone.
class AppOpenTest : public testutil::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        // Pinned so that expiry can be compared exactly: the expiry test expects expireTime() to
        // equal Now() + 4 h, which holds only if the clock stands still between the load and the
        // check.
        engine::WallClock::SetFixed(sys_days{year{2026} / 3 / 1} + hours{9});
    }
    /// A started facade with app-open ads switched on and one ad loaded; the game time is past
    /// the 5 s after the last full-screen ad.
    AdsManager* Ready() {
        AdsManager* ads = Make();
        ads->ApplyAppOpenEnabled(true);
        Settle(h, sim());
        AdsManager::adTimer = engine::Time::time() - 10;
        return ads;
    }
    /// The player switches away and comes back.
    void SwitchAwayAndBack() {
        // Both calls are needed, because the controller reacts to a change of state: a false
        // without a true before it does nothing. Settle then lets a shown ad close and its
        // successor load.
        engine::Application::NotifyPause(true);
        engine::Application::NotifyPause(false);
        Settle(h, sim());
    }
    // Counts over the whole test, so a test with several rounds has to compare differences.
    int AppOpenShows() { return static_cast<int>(analytics.Lines(sdk::analytics::AnalyticsSimulation::kEventAnalytics, "Ads_AppOpen_shown").size()); }
};

TEST_F(AppOpenTest, AReturnToTheForegroundShowsTheHeldAdAndTheNextOneLoadsAfterItsClose) {
    AdsManager* ads = Ready();
    ASSERT_TRUE(ads->appOpenAdController->CanShowAd());
    SwitchAwayAndBack();
    EXPECT_EQ(AppOpenShows(), 1);
    EXPECT_NEAR(AdsManager::adTimer, engine::Time::time(), 0.2f);  // restarts the ad delay
    EXPECT_TRUE(ads->appOpenAdController->CanShowAd());  // closed (auto) and loaded again
    engine::Application::NotifyPause(false);  // no change of state: nothing
    Settle(h, sim());
    EXPECT_EQ(AppOpenShows(), 1);
}

TEST_F(AppOpenTest, TheFacadesGateDecides) {
    // sinceLastAd is in seconds and totalMb is the device memory given to Make. The rows sit on
    // both sides of each limit: 4.9 and 5.1 s around the 5 s delay, 200 MB refused and 201 MB
    // accepted.
    struct Case { const char* what; bool enabled; float sinceLastAd; int totalMb, freeMb; bool shown; };
    const Case cases[] = {
        {"disabled", false, 10, 4096, 1000, false},
        {"4.9 s after a full-screen ad", true, 4.9f, 4096, 1000, false},
        {"5.1 s after", true, 5.1f, 4096, 1000, true},
        {"low end with 200 MB free", true, 10, 2000, 200, false},
        {"low end with 201 MB free", true, 10, 2000, 201, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AdsManager* ads = Make(true, c.totalMb);
        ads->ApplyAppOpenEnabled(true);
        Settle(h, sim());
        // The ad must be held before the conditions are applied; otherwise a row expecting no show
        // would pass merely because nothing had loaded.
        ASSERT_TRUE(ads->appOpenAdController->hasAd());
        ads->IsAppOpenEnabled = c.enabled;
        engine::SystemInfo::SetFreeMemoryOverride(c.freeMb);
        // Set last, right before the switch: Settle advances the game time, so a 4.9 s gap set
        // before it could grow past 5 s.
        AdsManager::adTimer = engine::Time::time() - c.sinceLastAd;
        const int before = AppOpenShows();
        SwitchAwayAndBack();
        EXPECT_EQ(AppOpenShows() - before, c.shown ? 1 : 0);
        if (!c.shown) EXPECT_TRUE(ads->appOpenAdController->hasAd());  // a refusal leaves the ad held
        // Each row makes its own facade. One left alive could also answer the next row's pause and
        // spoil the count.
        engine::Destroy(ads->gameObject());
        h.Step();
    }
}

TEST_F(AppOpenTest, AnAdOlderThanFourHoursIsNotShownAndAFreshOneIsLoaded) {
    AdsManager* ads = Ready();
    AppOpenAdController* appOpen = ads->appOpenAdController.get();
    // One second past the limit: loaded at 09:00:00, the ad expires at 13:00:00 and the clock now
    // reads 13:00:01.
    engine::WallClock::Advance(hours{4} + seconds{1});
    EXPECT_FALSE(appOpen->CanShowAd());
    const int loads = sim().loads(Net::Fallback);
    SwitchAwayAndBack();
    EXPECT_EQ(AppOpenShows(), 0);
    EXPECT_EQ(sim().loads(Net::Fallback), loads + 1);
    EXPECT_TRUE(appOpen->CanShowAd());
    // The new ad's four hours count from its own load: 13:00:01 gives 17:00:01.
    EXPECT_EQ(*appOpen->expireTime(), engine::WallClock::Now() + hours{4});
    AdsManager::adTimer = engine::Time::time() - 10;
    SwitchAwayAndBack();
    EXPECT_EQ(AppOpenShows(), 1);
}

TEST_F(AppOpenTest, AnAdDroppedUnderMemoryPressureIsReplacedAtTheNextReturn) {
    AdsManager* ads = Ready();
    engine::SystemInfo::RaiseMemoryLevel(engine::MemoryLevel::Critical);
    h.Step();
    EXPECT_FALSE(ads->appOpenAdController->hasAd());
    // A return that finds no ad loads one but does not show it when it arrives; that takes the
    // second return below.
    SwitchAwayAndBack();
    EXPECT_EQ(AppOpenShows(), 0);
    EXPECT_TRUE(ads->appOpenAdController->CanShowAd());
    AdsManager::adTimer = engine::Time::time() - 10;
    SwitchAwayAndBack();
    EXPECT_EQ(AppOpenShows(), 1);
}

TEST_F(AppOpenTest, LoadFailuresRetryAfterTwoToSixtyFourSecondsThenStop) {
    AdsManager* ads = Make();
    AppOpenAdController* appOpen = ads->appOpenAdController.get();
    // Must come before enabling, which starts the first load.
    sim().config(Net::Fallback).fillRate = 0;
    ads->ApplyAppOpenEnabled(true);
    Settle(h, sim());
    std::vector<float> delays;
    // The first failure has already set failTries to 1, so round n waits for n + 1 and measures a
    // delay of 2^n seconds: 2 for n = 1, 64 for n = 6. Rounding drops the few frames an answer
    // takes.
    for (int n = 1; n <= 6; ++n)
        delays.push_back(std::round(SecondsUntil([&] { return appOpen->failTries == n + 1; })));
    EXPECT_EQ(delays, (std::vector<float>{2, 4, 8, 16, 32, 64}));
    EXPECT_EQ(appOpen->failTries, 7);
    EXPECT_EQ(Logged("App open ad load retry limit reached. No more retries will be scheduled."), 1);
    EXPECT_FALSE(engine::Invocations::IsInvoking(appOpen, "LoadAd"));
    sim().config(Net::Fallback).fillRate = 1;
    // The limit ends the scheduled retries, not loading itself: a direct call still loads, and its
    // success clears the count.
    appOpen->LoadAd();
    Settle(h, sim());
    EXPECT_EQ(appOpen->failTries, 0);
    EXPECT_TRUE(appOpen->CanShowAd());
}

TEST_F(AppOpenTest, AppOpenAdsLoadOnlyOnceEnabledAndTheFallbackNetworkIsUp) {
    AdsManager* ads = Make(false);
    ads->ApplyAppOpenEnabled(true);  // before the networks: waits
    EXPECT_FALSE(ads->appOpenAdController->isLoading());
    // Nothing enables app-open ads again after this, so the load below shows that the earlier
    // request was remembered.
    ads->Initialize();
    Run(3);
    EXPECT_TRUE(ads->appOpenAdController->hasAd());  // the fallback network's start loads it
}

}  // namespace
