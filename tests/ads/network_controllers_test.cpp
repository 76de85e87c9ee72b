// The two network controllers over the simulated networks: the fallback behind the primary,
// low-memory devices on the fallback alone, retry budgets and delays, the banner refresh, and
// rewards granted whichever of close and reward is reported first.
#include <gtest/gtest.h>

#include "ads/ApplovinMaxController.h"
#include "ads/GoogleAdMobController.h"
#include "ads/CrossButtonController.h"
#include "engine/core/Invocations.h"
#include "engine/platform/AdaptiveBanner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/ads/AdsFixture.h"

namespace {

using testutil::Settle;

using sdk::ads::AdFormat;
using testutil::Net;
using ControllersTest = testutil::AdsFixture;

TEST_F(ControllersTest, WhenThePrimaryNetworkHasNothingTheFallbackServes) {
    // Set before Make, whose start already loads ads; a primary ad loaded then would be served
    // instead of the fallback's.
    sim().config(Net::Primary).fillRate = 0;
    AdsManager* ads = Make();
    // Removes the wait between full-screen ads, which could otherwise refuse the first request.
    ads->SetUpAdDelay(0);
    int closed = 0, grants = 0;
    // The facade returns true whichever network serves the ad. The callback belongs to the close,
    // so it is checked after Settle and must have run exactly once.
    EXPECT_TRUE(ads->ShowInterstitial(0, [&] { ++closed; }));
    EXPECT_EQ(sim().shows(Net::Primary), 0);
    EXPECT_EQ(sim().shows(Net::Fallback), 1);
    Settle(h, sim());
    EXPECT_EQ(closed, 1);

    ads->ShowRewardedVideo([&] { ++grants; });
    Settle(h, sim());
    EXPECT_EQ(grants, 1);

    ads->ShowBanner(BannerPosition::Bottom, true);
    Settle(h, sim());
    EXPECT_FALSE(sim().placeholderVisible(Net::Primary, AdFormat::Banner));
    EXPECT_TRUE(sim().placeholderVisible(Net::Fallback, AdFormat::Banner));
    EXPECT_GE(analytics.Lines(sdk::analytics::AnalyticsSimulation::kLiveOps, "adImpression").size(), 1u);
}

TEST_F(ControllersTest, ALowMemoryDeviceUsesTheFallbackNetworkAloneWithItsLighterUnits) {
    // 2048 MB counts as low memory, so the primary network is never started. Other tests pass 1024
    // for the same effect when they need the fallback controller on its own.
    AdsManager* ads = Make(true, 2048);
    EXPECT_FALSE(ads->MaxController->initialized());
    EXPECT_EQ(sim().loads(Net::Primary), 0);
    EXPECT_TRUE(ads->AdMobController->initialized());
    EXPECT_EQ(ads->AdMobController->bannerID(), "test-fallback-banner-low-memory");
    EXPECT_EQ(ads->AdMobController->interstitialID(), "test-fallback-interstitial-low-memory");
    EXPECT_EQ(ads->AdMobController->rewardedID(), "test-fallback-rewarded");  // not switched
    EXPECT_EQ(ads->appOpenAdController->_adUnitId, "test-fallback-app-open-low-memory");
    ads->SetUpAdDelay(0);
    // Asked directly, the primary controller declines instead of waiting for a start that does not
    // come; the facade, asked for the same thing, goes on to the fallback.
    EXPECT_FALSE(ads->MaxController->ShowInterstitial());
    EXPECT_TRUE(ads->ShowInterstitial(0, nullptr));
    EXPECT_EQ(sim().shows(Net::Fallback), 1);
}

// The delay after failure n is 2^min(n, 6) seconds: failure 3 waits 8 s, failures 6 and 7 both
// wait 64 s. Unlike the fallback's retries, these do not end at a limit.
TEST_F(ControllersTest, ThePrimaryNetworkRetriesInterstitialsWithACappedDoublingDelay) {
    sim().config(Net::Primary).fillRate = 0;
    AdsManager* ads = Make(false);
    ads->Initialize();
    Settle(h, sim());
    ApplovinMaxController* max = ads->MaxController.get();
    std::vector<float> delays;
    for (int failure = 1; failure <= 7; ++failure) {
        // Confirms that the round starts right after failure number n, before its retry is due; a
        // retry already made would shorten the measured delay.
        ASSERT_EQ(max->retryAttempt, failure);
        const float t = SecondsUntil([&] { return max->retryAttempt == failure + 1; });
        delays.push_back(std::round(t));  // the delay, give or take the few frames an answer takes
    }
    EXPECT_EQ(delays, (std::vector<float>{2, 4, 8, 16, 32, 64, 64}));
    sim().config(Net::Primary).fillRate = 1;
    // The loop ends just after the eighth failure, whose delay is capped at 64 s too. The run
    // therefore reaches that one retry, which now fills.
    Run(64.1f);
    EXPECT_EQ(max->retryAttempt, 0);  // a load resets the count
    EXPECT_TRUE(max->IsInterstitialAvailable());
}

TEST_F(ControllersTest, TheBannerRefreshesEveryTenSecondsAtLeastAndOnlyWhileWanted) {
    // One rate below the 10 s floor and one above it: 5 is raised to 10, 30 is kept.
    for (float rate : {5.0f, 30.0f}) {
        SCOPED_TRACE(rate);
        AdsManager* ads = Make(false);
        ads->MaxController->manualBannerRefreshRateSeconds = rate;
        ads->Initialize();
        Run(4.5f);
        ads->ShowBanner(BannerPosition::Bottom, true);
        EXPECT_TRUE(sim().placeholderVisible(Net::Primary, AdFormat::Banner));
        const float period = std::max(rate, 10.0f);
        // The counter covers all formats of the network, so these checks also rely on no other
        // primary ad being loaded during the measured time.
        const int before = sim().loads(Net::Primary);
        // Brackets the refresh to within a second: at a period of 10 s there is no load by 9.5 s
        // after the show and exactly one by 10.5 s.
        Run(period - 0.5f);
        EXPECT_EQ(sim().loads(Net::Primary), before);
        Run(1.0f);
        EXPECT_EQ(sim().loads(Net::Primary), before + 1);

        // Hidden (an interstitial is up, or the screen wants none): no reload and no re-show.
        ads->HideBanner();
        // Three whole periods, so a refresh that was merely delayed by the hiding would be noticed
        // as well.
        Run(3 * period);
        EXPECT_EQ(sim().loads(Net::Primary), before + 1);
        EXPECT_FALSE(sim().placeholderVisible(Net::Primary, AdFormat::Banner));
        ads->ShowBanner(BannerPosition::Bottom, true);
        EXPECT_TRUE(sim().placeholderVisible(Net::Primary, AdFormat::Banner));
        // The refresh resumes within one period of the new show, and the periods spent hidden are
        // not made up for: one more load, not four.
        Run(period + 0.5f);
        EXPECT_EQ(sim().loads(Net::Primary), before + 2);  // the refresh goes on again
        engine::Destroy(ads->gameObject());
        h.Step();
    }
}

TEST_F(ControllersTest, BannerFailuresAreLoggedByKindAndTheFallbackBannerStandsIn) {
    // The banner is the primary network's first load.
    sim().config(Net::Primary).scriptedLoadFailures = {"No fill"};
    AdsManager* ads = Make(false);
    ads->Initialize();
    // Asked for before any banner has loaded. The request is remembered, which is why the fallback
    // banner is visible once the primary's load has failed.
    ads->ShowBanner(BannerPosition::Bottom, true);
    Run(4.5f);
    // Picks out the primary banner's warnings, since other parts of the game may warn too. The two
    // failure kinds differ here: a no-fill is logged without a warning, a timeout produces one.
    auto maxWarnings = [&] {
        std::vector<std::string> out;
        for (const auto& w : h.warnings())
            if (w.find("[MAX][Banner]") != std::string::npos) out.push_back(w);
        return out;
    };
    EXPECT_EQ(Logged("Type: InitialLoadCallback"), 1);
    EXPECT_EQ(Logged("| Classification: NoFillExpected"), 1);
    EXPECT_TRUE(maxWarnings().empty());  // a no-fill is expected, not a warning
    EXPECT_TRUE(sim().placeholderVisible(Net::Fallback, AdFormat::Banner));
    sim().config(Net::Primary).scriptedLoadFailures = {"Timeout"};
    // Long enough for one refresh at 10 s but not for a second, so the single scripted timeout
    // meets exactly one load.
    Run(10.5f);
    EXPECT_EQ(Logged("Type: RefreshCallback"), 1);
    ASSERT_EQ(maxWarnings().size(), 1u);
    EXPECT_NE(maxWarnings()[0].find("Code: -1 | Message: Timeout"), std::string::npos);
    Run(10.5f);  // the third load fills: the primary banner replaces the fallback one
    EXPECT_TRUE(sim().placeholderVisible(Net::Primary, AdFormat::Banner));
    EXPECT_FALSE(sim().placeholderVisible(Net::Fallback, AdFormat::Banner));
}

TEST_F(ControllersTest, AnInterstitialThatFailsToDisplayReleasesTheCallerAndReloadsAtOnce) {
    for (Net net : {Net::Primary, Net::Fallback}) {
        SCOPED_TRACE(net == Net::Primary ? "primary" : "fallback");
        // The device memory chooses the network under test: 4096 MB lets the primary serve, 1024
        // MB leaves the fallback alone.
        AdsManager* ads = Make(true, net == Net::Primary ? 4096 : 1024);
        ads->SetUpAdDelay(0);
        sim().config(net).scriptedShowFailures = {"display failed"};
        const int loads = sim().loads(net);
        int closed = 0;
        // Still true, because the display failure is reported later. The caller must then get its
        // close callback exactly once, or a game waiting for the ad to end would stay stuck.
        EXPECT_TRUE(ads->ShowInterstitial(0, [&] { ++closed; }));
        Settle(h, sim());
        EXPECT_EQ(closed, 1);
        // The failed ad is spent, so one replacement is requested without the delay that follows a
        // failed load.
        EXPECT_EQ(sim().loads(net), loads + 1);
        engine::Destroy(ads->gameObject());
        h.Step();
    }
}

TEST_F(ControllersTest, ARewardReportedAfterTheCloseIsStillGranted) {
    for (Net net : {Net::Primary, Net::Fallback}) {
        SCOPED_TRACE(net == Net::Primary ? "primary" : "fallback");
        AdsManager* ads = Make(true, net == Net::Primary ? 4096 : 1024);
        // The close arrives first, so a controller that dropped the pending callback on close
        // would lose the player's reward.
        sim().config(net).rewardAfterClose = true;
        int grants = 0;
        ads->ShowRewardedVideo([&] { ++grants; });
        // Show counts are kept per network and each round uses a different one, so 1 is right in
        // both rounds.
        ASSERT_EQ(sim().shows(net), 1);
        Settle(h, sim());
        EXPECT_EQ(grants, 1);
        // A second wait gives a duplicate grant the chance to appear.
        Settle(h, sim());
        EXPECT_EQ(grants, 1);  // once
        engine::Destroy(ads->gameObject());
        h.Step();
    }
}

TEST_F(ControllersTest, TheFallbackNetworksRetryBudgetsPerRun) {
    // Banner: two immediate re-requests, then nothing more for the run.
    sim().config(Net::Fallback).scriptedLoadFailures = {"Timeout", "Timeout", "Timeout"};
    AdsManager* ads = Make(true, 1024);
    GoogleAdMobController* admob = ads->AdMobController.get();
    EXPECT_EQ(admob->bannerFailedCount, 3);
    Run(30);
    EXPECT_EQ(admob->bannerFailedCount, 3);

    // Interstitial: two immediate retries, then none until a close or show failure.
    sim().config(Net::Fallback).fillRate = 0;
    // Again one request plus two immediate retries, so three failures are counted and three
    // failure events sent.
    admob->RequestAndLoadInterstitialAd();
    Settle(h, sim(), 8);
    EXPECT_EQ(admob->interstitialFailedCount, 3);
    EXPECT_EQ(analytics.Lines(sdk::analytics::AnalyticsSimulation::kEventAnalytics,
                              "Monetization_AdMob_interstitial_loadfailed").size(), 3u);

    // Rewarded: retries after 5, 10 and 15 s of unscaled time, then none.
    engine::Time::SetTimeScale(0);  // unscaled: the retries go on while the game is paused
    double start = engine::Time::unscaledTimeAsDouble();
    admob->RequestAndLoadRewardedAd();
    Settle(h, sim());
    // Taken after the first request has failed, so the loads counted from here on are retries
    // alone.
    const int before = sim().loads(Net::Fallback);
    std::vector<float> waits;
    for (int retry = 1; retry <= 3; ++retry) {
        // WaitIdle makes each frame wait for the simulated network, so a slow machine cannot
        // stretch the measured waits. The 20 s limit leaves room for the longest wait, 15 s.
        ASSERT_TRUE(h.AdvanceUntil([&] {
            sim().WaitIdle();
            return sim().loads(Net::Fallback) == before + retry;
        }, 20));
        // Each wait runs from the previous request, so it includes the short time the answer took;
        // floor removes that, turning 5.1 into 5.
        waits.push_back(static_cast<float>(std::floor(engine::Time::unscaledTimeAsDouble() - start)));
        start = engine::Time::unscaledTimeAsDouble();
    }
    EXPECT_EQ(waits, (std::vector<float>{5, 10, 15}));
    Run(40);
    EXPECT_EQ(sim().loads(Net::Fallback), before + 3);
    // Four requests have failed by now, the first and three retries, yet the count stays at 3: the
    // last failure finds the budget spent and schedules nothing.
    EXPECT_EQ(admob->RewardedFailedCount, 3);
    // The time scale belongs to the engine and not to this facade, so it is put back before the
    // test ends.
    engine::Time::SetTimeScale(1);
}

TEST_F(ControllersTest, TheFallbackMediumRectangleRetriesSixTimesThenStops) {
    AdsManager* ads = Make(true, 1024);
    GoogleAdMobController* admob = ads->AdMobController.get();
    sim().config(Net::Fallback).fillRate = 0;
    admob->RequestMRecBannerAd();
    Settle(h, sim());
    std::vector<float> delays;
    // The failure above left the counter at 1, so round n ends at n + 1 after 2^n seconds. The
    // seventh failure passes the limit, which the checks below see as a count of 7 with no pending
    // call.
    for (int n = 1; n <= 6; ++n)
        delays.push_back(std::round(SecondsUntil([&] { return admob->MRECbannerFailTries == n + 1; })));
    EXPECT_EQ(delays, (std::vector<float>{2, 4, 8, 16, 32, 64}));
    EXPECT_EQ(admob->MRECbannerFailTries, 7);
    EXPECT_FALSE(engine::Invocations::IsInvoking(admob, "RequestMRecBannerAd"));
    EXPECT_EQ(Logged("MREC banner ad load retry limit reached. No more retries will be scheduled."), 1);

    // A success in between resets the count; a rectangle loaded while the end card is not up
    // stays hidden, one loaded while it is up shows.
    sim().config(Net::Fallback).fillRate = 1;
    admob->RequestMRecBannerAd();
    Settle(h, sim());
    EXPECT_EQ(admob->MRECbannerFailTries, 0);
    EXPECT_FALSE(sim().placeholderVisible(Net::Fallback, AdFormat::MRec));
    // Set directly to stand for an end card that is up. The controller reads this flag when a load
    // finishes, to decide whether the new rectangle appears or stays hidden.
    ads->isMrecBannerShowing = true;
    admob->RequestMRecBannerAd();
    Settle(h, sim());
    EXPECT_TRUE(sim().placeholderVisible(Net::Fallback, AdFormat::MRec));
}

TEST_F(ControllersTest, AFailedPrimaryMediumRectangleIsRefilledByTheNetworksRefresh) {
    AdsManager* ads = Make();
    ApplovinMaxController* max = ads->MaxController.get();
    // The network's own refresh is the sole source of a second load here. With one scripted
    // failure, the refresh after 30 s is the load that fills.
    sim().config(Net::Primary).refreshSeconds = 30;
    sim().config(Net::Primary).scriptedLoadFailures = {"No fill"};
    sim().config(Net::Fallback).fillRate = 0;  // nothing stands in for it on the end card
    ads->ApplyMrecEnabled(true);
    Settle(h, sim());
    EXPECT_FALSE(max->MrecLoaded);
    // Stops short of the 30 s refresh. Retries on the fallback's schedule would have come after 2,
    // 6 and 14 s, so a rectangle still not loaded shows that the primary controller makes none.
    Run(28);
    EXPECT_FALSE(max->MrecLoaded);  // no reload of the controller's own
    Run(3);
    EXPECT_TRUE(max->MrecLoaded);
    ads->ShowMrecBanner();  // as the end card asks
    EXPECT_TRUE(sim().placeholderVisible(Net::Primary, AdFormat::MRec));
}

// A tapped view opens its full-screen content (a card like an ad's).
void TapView(harness::Harness& h, const char* view) {
    engine::GameObject* go = h.Find(std::string("SimulatedAds/") + view);
    // A missing view records a failure and leaves this helper before the press, so no null object
    // is used; the calling test itself continues.
    ASSERT_NE(go, nullptr) << view;
    go->GetComponent<engine::Button>()->Press();
}

TEST_F(ControllersTest, TheFallbackBannersOpenedContentIsReported) {
    AdsManager* ads = Make(true, 1024);
    ads->ShowBanner(BannerPosition::Bottom, true);
    Settle(h, sim());
    TapView(h, "Banner");
    Settle(h, sim());
    // Content opened by a tap stays up through Settle, unlike an interstitial, which closes by
    // itself there. The next test therefore has to close it explicitly.
    EXPECT_TRUE(sim().fullScreenShowing());
    EXPECT_EQ(analytics.Lines(sdk::analytics::AnalyticsSimulation::kEventAnalytics, "Monetization_AdMob_banner_shown").size(),
              1u);
}

TEST_F(ControllersTest, TheFallbackBannersClosedContentShowsItAgainAtTheBottomWhileTheGameWantsIt) {
    // The two rounds hide the same view in different ways. Through the facade the game withdraws
    // its wish for a banner; through the controller just the view goes and the wish remains.
    for (bool gameHidBanner : {false, true}) {
        SCOPED_TRACE(gameHidBanner);
        AdsManager* ads = Make(true, 1024);
        ads->ShowBanner(BannerPosition::Bottom, true);
        Settle(h, sim());
        TapView(h, "Banner");
        Settle(h, sim());
        ASSERT_TRUE(sim().fullScreenShowing());
        if (gameHidBanner) ads->HideBanner();
        else ads->AdMobController->HideBanner();  // the view went away under its content
        h.Step();
        ASSERT_FALSE(sim().placeholderVisible(Net::Fallback, AdFormat::Banner));
        ASSERT_TRUE(sim().CloseFullScreen());
        Settle(h, sim());
        // The close restores the banner when the wish still stands, so visibility is the opposite
        // of gameHidBanner.
        EXPECT_EQ(sim().placeholderVisible(Net::Fallback, AdFormat::Banner), !gameHidBanner);
        ads->gameObject()->SetActive(false);
    }
    // The log adds up over both rounds: the first round gives an ask and a re-show, the second an
    // ask alone.
    EXPECT_EQ(Logged("[AdMob][Banner] Show | Position: Bottom | Adaptive: True"), 3);  // two asks, one re-show
}

TEST_F(ControllersTest, TheFallbackMediumRectanglesOpenedContentIsReported) {
    AdsManager* ads = Make(true, 1024);
    ads->ApplyMrecEnabled(true);
    Settle(h, sim());
    h.Advance(0.2f);
    ads->ShowMrecBanner();
    TapView(h, "MRec");
    Settle(h, sim());
    EXPECT_TRUE(sim().fullScreenShowing());
    EXPECT_EQ(Logged("Admob: Banner view full screen content opened."), 1);
    EXPECT_EQ(
        analytics.Lines(sdk::analytics::AnalyticsSimulation::kEventAnalytics, "Monetization_AdMob_mrecbanner_shown").size(),
        1u);
}

TEST_F(ControllersTest, TheFallbackBannerShowsOnlyWithTheLayoutItWasCreatedWith) {
    AdsManager* ads = Make(true, 1024);
    GoogleAdMobController* admob = ads->AdMobController.get();
    // Creates the view with the fixed layout. The later request differs in nothing but the
    // adaptive flag, so that flag alone causes the refusal.
    admob->RequestBannerAd(BannerPosition::Bottom, false);
    Settle(h, sim());
    // Hidden first, so that the final check can tell a skipped show from a banner that was simply
    // still up.
    ads->HideBanner();
    admob->ShowBanner(BannerPosition::Bottom, true);
    EXPECT_EQ(Logged("[AdMob][Banner] Show Skipped | HasView: True | RequestedPosition: Bottom | CurrentPosition: "
                     "Bottom | RequestedAdaptive: True | CurrentAdaptive: False"),
              1);
    EXPECT_FALSE(sim().placeholderVisible(Net::Fallback, AdFormat::Banner));
}

TEST_F(ControllersTest, PaidImpressionsOfTheFallbackNetworkReachTheLiveOpsServiceInDollars) {
    // A thousandth and a half of a dollar, a value that exposes a wrong unit: left in millionths
    // it would arrive as 1500.
    sim().config(Net::Fallback).revenue = 0.0015;
    AdsManager* ads = Make(true, 1024);
    ads->SetUpAdDelay(0);
    ASSERT_TRUE(ads->ShowInterstitial(0, nullptr));
    Settle(h, sim());
    // Other formats may report impressions too, so the loop keeps the last interstitial one.
    // Without a match this stays null, and the assertion below stops the test before its fields
    // are read.
    nlohmann::json last;
    for (const auto& l : analytics.Lines(sdk::analytics::AnalyticsSimulation::kLiveOps, "adImpression"))
        if (l["parameters"]["type"] == "Interstitial") last = l["parameters"];
    ASSERT_TRUE(last.is_object());
    EXPECT_DOUBLE_EQ(last["value"].get<double>(), 0.0015);
    EXPECT_EQ(last["type"], "Interstitial");
    EXPECT_EQ(last["mediator"], "AdmobNative");
}

}  // namespace

namespace {

TEST(CrossButton, SitsOneButtonHeightAboveTheAdaptiveBannerAtNinetyPercentOfTheWidth) {
    harness::Harness h;
    engine::GameObject* canvasObject = engine::GameObject::Create("Canvas");
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    // A factor other than 1 is needed to tell pixels from canvas units: at 2, each canvas unit
    // covers two pixels.
    canvas->SetScaleFactor(2.0f);
    engine::GameObject* button = engine::GameObject::Create("Close", canvasObject->transform());
    auto* rect = button->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({80, 40});
    auto* cross = canvasObject->AddComponent<CrossButtonController>();
    cross->crossButton = rect;
    cross->UpdatePosition();
    const float bannerPx = engine::AdaptiveBanner::HeightPixelsForScreen();
    ASSERT_GT(bannerPx, 0.0f);
    EXPECT_EQ(rect->anchorMin(), engine::Vector2(0.9f, 0.0f));
    // The pivot at the bottom centre makes anchoredPosition().y the height of the button's lower
    // edge, so the gap above the banner can be checked directly.
    EXPECT_EQ(rect->pivot(), engine::Vector2(0.5f, 0.0f));
    // The banner height is in pixels and is divided by the scale factor, while the button's 40 is
    // already in canvas units. A banner of 100 px would give 100 / 2 + 40 = 90.
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, bannerPx / 2.0f + 40.0f);  // canvas units
    // The controller sits on the canvas object, but the toggle must switch off the button's own
    // object.
    cross->ToggleCrossButton(false);
    EXPECT_FALSE(button->activeSelf());
}

}  // namespace
