/*
 * Checks the ads facade against simulated networks, from the gate that lets an interstitial
 * through to the callbacks, banners and revenue reports that follow a show. Tests on the shared
 * fixture build a facade with Make, set its limits, ask for an ad and then call Settle, which
 * alternates frames with waits for the network worker so that its reports arrive before the
 * checks. AdsManager::instance, adTimer and the rate-us levels are static, so tests set or clear
 * them with care. The last two tests use the facade that comes with the game's own service object.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <optional>

#include "ads/AdsHost.h"
#include "ads/AdsManager.h"
#include "ads/AppOpenAdController.h"
#include "ads/ApplovinMaxController.h"
#include "ads/GoogleAdMobController.h"
#include "ads/ThreadDispatcher.h"
#include "ads/config/GameConfigurationManager.h"
#include "ads/config/RemoteConfigurationManager.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/Button.h"
#include "framework/gameplay/GameManager.h"
#include "framework/hints/HintBulbHandler.h"
#include "framework/service/ServiceManager.h"
#include "sdk/ads/AdNetworkSimulation.h"
#include "sdk/consent/ConsentSimulation.h"
#include "tests/analytics/EventLines.h"
#include "tests/ads/AdsFixture.h"
#include "tools/harness/GameplayHarness.h"
#include "tools/harness/Harness.h"

namespace {

using testutil::Instant;
using testutil::Settle;
using sdk::ads::AdNetworkSimulation;
using Net = AdNetworkSimulation::Network;
using AdsManagerTest = testutil::AdsFixture;

// The limit itself belongs to the low-end class: 2048 MB is low end, 2049 MB is not. A low-end
// device starts AdMob alone and checks free memory before a show; the other class starts both
// networks.
TEST_F(AdsManagerTest, DeviceClassIsFixedByTotalMemoryAt2048Mb) {
    for (auto [mb, lowEnd] : {std::pair{2048, true}, {2049, false}}) {
        AdsManager* ads = Make(true, mb);
        EXPECT_EQ(ads->isLowEndDevice, lowEnd) << mb;
        EXPECT_EQ(ads->checkFreeMemory, lowEnd) << mb;
        EXPECT_TRUE(ads->isAdMobInitialized) << mb;
        EXPECT_EQ(ads->isApplovinInitialized, !lowEnd) << mb;
        // The facade is removed before the next pass makes one for the other device class, so the
        // two never run side by side.
        engine::Destroy(ads->gameObject());
        h.Step();
    }
}

// One row of the gate's table. totalMb picks the device class at start, and freeMb is what the
// free memory reading returns, where -1 stands for a failed reading.
struct GateCase {
    const char* what;
    bool initialised;
    int level;
    int sessions;
    float sinceLastAd;  // seconds of game time
    int totalMb;
    int freeMb;
    bool shown;
};

class InterstitialGate : public AdsManagerTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(InterstitialGate, ShowsOrRefuses) {
    const GateCase& c = GetParam();
    AdsManager* ads = Make(c.initialised, c.totalMb);
    engine::SystemInfo::SetFreeMemoryOverride(c.freeMb);
    // The limits are the same for every row: first-ad level 3, session limit 2 and a delay of 40
    // s. The rows vary what is measured against them.
    ads->SetUpFirstAdLevel(3);
    ads->SetUpFirstAdMaxSessionCount(2);
    ads->SetUpAdDelay(40);
    host.sessions = c.sessions;
    // Advancing beyond sinceLastAd keeps the timer set below positive; with 39 s it is at least 1,
    // as if an ad had ended 39 s ago.
    h.Advance(c.sinceLastAd + 1);
    AdsManager::adTimer = engine::Time::time() - c.sinceLastAd;

    int closed = 0;
    EXPECT_EQ(ads->ShowInterstitial(c.level, [&] { ++closed; }), c.shown);
    // Has to be read before Settle, because the simulated ads have no watch time and close
    // themselves as soon as frames run.
    EXPECT_EQ(sim().fullScreenShowing(), c.shown);
    Settle(h, sim());
    EXPECT_EQ(closed, c.shown ? 1 : 0);  // a refused request never calls back
    // A second round would bring out a callback delivered twice.
    Settle(h, sim());
    EXPECT_EQ(closed, c.shown ? 1 : 0);
}

// Levels 1 and 2 are held back through session 2 and pass from session 3, while level 0 passes
// even in session 1. With a 40 s delay, 39 is refused and 41 passes. On the 2000 MB device 266 MB
// free refuses and 267 passes, but readings of -1 and 0 let the ad through, so a broken reading
// does not stop ads. At 4096 MB even 10 MB free is ignored.
INSTANTIATE_TEST_SUITE_P(
    Table, InterstitialGate,
    ::testing::Values(GateCase{"not initialised", false, 5, 5, 100, 4096, 2000, false},
                      GateCase{"level 1 in session 1", true, 1, 1, 100, 4096, 2000, false},
                      GateCase{"level 2 in session 2", true, 2, 2, 100, 4096, 2000, false},
                      GateCase{"level 2 from session 3", true, 2, 3, 100, 4096, 2000, true},
                      GateCase{"level 0 is never blocked", true, 0, 1, 100, 4096, 2000, true},
                      GateCase{"level 3 reaches the first ad level", true, 3, 1, 100, 4096, 2000, true},
                      GateCase{"inside the delay", true, 3, 3, 39, 4096, 2000, false},
                      GateCase{"after the delay", true, 3, 3, 41, 4096, 2000, true},
                      GateCase{"low end, 266 MB free of 2000", true, 3, 3, 100, 2000, 266, false},
                      GateCase{"low end, 267 MB free of 2000", true, 3, 3, 100, 2000, 267, true},
                      GateCase{"low end, failed reading", true, 3, 3, 100, 2000, -1, true},
                      GateCase{"low end, zero reading", true, 3, 3, 100, 2000, 0, true},
                      GateCase{"high end ignores free memory", true, 3, 3, 100, 4096, 10, true}),
    [](const auto& info) {
        std::string n = info.param.what;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(AdsManagerTest, TheHostDecidesConsentRateUsOffersAndSpareCopies) {
    AdsManager* ads = Make(false);
    auto* consent = ads->gameObject()->AddComponent<GoogleAdMobController>();
    host.privacy = false;
    // Without accepted privacy the call leaves the ads unstarted, and the same call can be made
    // again once the answer has changed.
    consent->InitializeGoogleMobileAdsConsent();
    EXPECT_FALSE(ads->isInitialized);
    host.privacy = true;
    consent->InitializeGoogleMobileAdsConsent();
    EXPECT_TRUE(ads->isInitialized);

    // The levels are reached through a static accessor and would leak into later tests, hence the
    // clear() further down.
    RemoteConfigurationManager::RateUsLevels() = {4};
    EXPECT_FALSE(RemoteConfigurationManager::TryShowRateUsPanel(3));  // not a rate-us level
    host.mayOffer = false;
    EXPECT_FALSE(RemoteConfigurationManager::TryShowRateUsPanel(4));
    host.mayOffer = true;
    EXPECT_TRUE(RemoteConfigurationManager::TryShowRateUsPanel(4));
    // The single entry shows that neither level 3, which is not in the list, nor level 4 while the
    // host refused, reached OfferRateUs.
    EXPECT_EQ(host.offers, std::vector<int>{4});
    RemoteConfigurationManager::RateUsLevels().clear();

    // A facade on an object the host calls spare must not take over AdsManager::instance.
    host.spare = true;
    engine::GameObject::Create("Spare")->AddComponent<AdsManager>();
    EXPECT_EQ(AdsManager::instance.get(), ads);
    EXPECT_TRUE(h.errors().empty());
}

TEST(AdsWithoutAHost, EachReadLogsAnErrorAndTakesTheCautiousAnswer) {
    testutil::FreshAnalytics analytics;
    harness::Harness h;
    // Guards the premise: a host left installed by an earlier test would make the rest
    // meaningless.
    ASSERT_EQ(AdsHost::installed(), nullptr);
    engine::GameObject* go = engine::GameObject::Create("Ads");
    go->AddComponent<ThreadDispatcher>();
    AdsManager* ads = go->AddComponent<AdsManager>();
    EXPECT_EQ(AdsManager::instance.get(), ads);  // no host: not a spare copy

    go->AddComponent<GoogleAdMobController>()->InitializeGoogleMobileAdsConsent();
    EXPECT_FALSE(ads->isInitialized);  // consent unknown: the ads do not start

    RemoteConfigurationManager::RateUsLevels() = {4};
    EXPECT_FALSE(RemoteConfigurationManager::TryShowRateUsPanel(4));
    RemoteConfigurationManager::RateUsLevels().clear();

    // Starts the ads directly, past the consent that was just refused, so that the show below gets
    // as far as asking for the session count.
    ads->Initialize();
    ads->SetUpFirstAdLevel(3);
    ads->SetUpFirstAdMaxSessionCount(2);
    // With no delay to wait for, the refusal can be put down to the first-ad rule: level 1 is
    // below 3 and the first session is within the limit of 2.
    ads->SetUpAdDelay(0);
    EXPECT_FALSE(ads->ShowInterstitial(1, [] {}));  // read as the first session: before the first-ad level

    int hostErrors = 0;
    for (const auto& line : h.errors()) hostErrors += line.find("no game host installed") != std::string::npos;
    // An exact count, so a read that logs twice fails as well. Creating the facade without a host
    // adds no such line.
    EXPECT_EQ(hostErrors, 3);  // consent, rate-us offer, session count
}

// Covers both ends of a video: watched through, which grants once, and closed early, which grants
// nothing and leaves the count at 1.
TEST_F(AdsManagerTest, RewardedGrantsOnceOnlyWhenWatchedAndRestartsTheDelay) {
    AdsManager* ads = Make();
    int grants = 0;
    ads->ShowRewardedVideo([&] { ++grants; });
    EXPECT_TRUE(sim().fullScreenShowing());
    Settle(h, sim());
    EXPECT_EQ(grants, 1);
    EXPECT_FALSE(sim().fullScreenShowing());
    // The rewarded show restarted the delay: an interstitial right after is refused.
    EXPECT_FALSE(ads->ShowInterstitial(5, [] {}));

    // Closed before its end: no reward, and the caller is free to ask again (the primary network
    // loads its next video 2 s after a close).
    h.Advance(2.1f);
    Settle(h, sim());
    // A video of 5 s closed after 1 s is an early close; the zero watch time used so far would
    // count as watched.
    sim().config(Net::Primary).watchSeconds = 5;
    ads->ShowRewardedVideo([&] { ++grants; });
    ASSERT_TRUE(sim().fullScreenShowing());
    h.Advance(1);
    EXPECT_TRUE(sim().CloseFullScreen());
    Settle(h, sim());
    EXPECT_EQ(grants, 1);
}

TEST_F(AdsManagerTest, WithoutAnyVideoTheCallerIsNeverCalledBackAndCanAskAgain) {
    // Fill is cut before Make, so the loads made at start already fail on both networks and there
    // is nothing to show.
    for (Net n : {Net::Primary, Net::Fallback}) sim().config(n).fillRate = 0;
    AdsManager* ads = Make();
    int grants = 0;
    ads->ShowRewardedVideo([&] { ++grants; });
    EXPECT_FALSE(sim().fullScreenShowing());
    Settle(h, sim());
    EXPECT_EQ(grants, 0);
    // The failed loads are retried after 2 s; with fill back, the next ask plays and grants.
    for (Net n : {Net::Primary, Net::Fallback}) sim().config(n).fillRate = 1;
    h.Advance(2.5f);
    Settle(h, sim());
    // The count ends at 1, not 2: the callback of the unanswered ask was dropped instead of being
    // kept for the next video.
    ads->ShowRewardedVideo([&] { ++grants; });
    Settle(h, sim());
    EXPECT_EQ(grants, 1);
}

TEST_F(AdsManagerTest, PaidImpressionsReachRevenueReportsOnTheMainThread) {
    AdsManager* ads = Make();
    ads->ShowRewardedVideo([] {});
    Settle(h, sim());
    const auto attribution = analytics.Lines(sdk::analytics::AnalyticsSimulation::kAttribution);
    // Stops the test here if nothing was written, since back() on an empty list is undefined.
    ASSERT_FALSE(attribution.empty());
    EXPECT_EQ(attribution.back()["parameters"]["source"], "applovin_max_sdk");
    const auto revenue = analytics.Lines(sdk::analytics::AnalyticsSimulation::kMobileAnalytics, "adRevenue");
    ASSERT_FALSE(revenue.empty());
    EXPECT_EQ(revenue.back()["parameters"]["adType"], "rewarded");
}

// Shows the banner on each network in turn: the primary one on the default 4096 MB device, then
// the fallback on a 1024 MB device, where the primary network is not started.
TEST_F(AdsManagerTest, BannerFallsBackAndHidesOnBothNetworks) {
    AdsManager* ads = Make();
    ads->ShowBanner(BannerPosition::Bottom, true);
    EXPECT_TRUE(sim().placeholderVisible(Net::Primary, sdk::ads::AdFormat::Banner));
    ads->HideBanner();
    h.Step();
    EXPECT_FALSE(sim().placeholderVisible(Net::Primary, sdk::ads::AdFormat::Banner));

    AdsManager* lowEnd = Make(true, 1024);
    // The first facade shares the engine and its simulated networks with the second, so it is
    // switched off before the low-end one is asked.
    ads->gameObject()->SetActive(false);
    lowEnd->ShowBanner(BannerPosition::Bottom, true);
    EXPECT_TRUE(sim().placeholderVisible(Net::Fallback, sdk::ads::AdFormat::Banner));
}

TEST_F(AdsManagerTest, MediumRectangleLoadsStartOncePerRun) {
    AdsManager* ads = Make();
    // Make has already caused loads on this network, so the check is on the difference: two calls
    // to ApplyMrecEnabled may add one load.
    const int before = sim().loads(Net::Primary);
    ads->ApplyMrecEnabled(true);
    ads->ApplyMrecEnabled(true);
    Settle(h, sim());
    EXPECT_EQ(sim().loads(Net::Primary), before + 1);
    h.Advance(0.2f);  // loaded, then hidden until the end card asks
    ads->ShowMrecBanner();
    EXPECT_TRUE(sim().placeholderVisible(Net::Primary, sdk::ads::AdFormat::MRec));
}

TEST_F(AdsManagerTest, TheFirstDelayCountsFromLaunchNotFromInitialisation) {
    h.Advance(30.0f);  // consent took a while
    AdsManager* ads = Make();
    EXPECT_NEAR(AdsManager::adTimer, 0.0f, 0.05f);  // game time minus real time since launch
    // The 30 s wait and the 11 s below pass this 40 s limit by themselves. Counted from
    // initialisation, the 5.25 s advanced in Make plus 11 s would fall short, so the show proves
    // where counting starts.
    ads->SetUpAdDelay(40);
    h.Advance(11.0f);
    // Level 0 is exempt from the first-ad rule, which leaves the delay to decide. A null callback
    // is accepted.
    EXPECT_TRUE(ads->ShowInterstitial(0, nullptr));  // 41 s after launch, 11 s after initialisation
}

TEST_F(AdsManagerTest, TheMediumRectangleWaitTakesThePrimaryNetworkAsReadyWithoutWaiting) {
    // Set before the ads start, so that the two frames run below end long before the network could
    // have answered.
    sim().config(Net::Primary).initSeconds = 10;
    AdsManager* ads = Make(false);
    ads->Initialize();
    ads->ApplyMrecEnabled(true);
    h.Step(2);
    EXPECT_TRUE(ads->isApplovinInitialized);  // as the flow has it, though the network is not ready
    EXPECT_TRUE(ads->mrecLoadRequested);
}

TEST_F(AdsManagerTest, BannerInsetIsSixtyPixelsPlusTheExtraInWorldUnits) {
    AdsManager* ads = Make(false);
    EXPECT_FLOAT_EQ(ads->GetBottomGameplayInsetWorld(nullptr, 16), 0.0f);
    engine::Camera* cam = h.camera();
    // The 76 pixels are the 60 of the banner plus the extra 16. Dividing by the screen height
    // gives a share of the view, and an orthographic camera sees twice its size in world units: at
    // a height of 1520 and a size of 5 that is 76 / 1520 * 10 = 0.5. Without a camera the inset is
    // 0.
    const float expected = 76.0f / static_cast<float>(engine::Screen::height()) * 2.0f * cam->orthographicSize;
    EXPECT_FLOAT_EQ(ads->GetBottomGameplayInsetWorld(cam, 16), expected);
}

// ---- in the game ----

TEST(AdsInTheGame, TheServiceObjectCarriesTheFacadeAndAWatchedVideoGrantsTheHint) {
    testutil::FreshAnalytics analytics;
    harness::GameplayConfig config;
    config.overlayRoot = TRICKSET_TEST_DATA_DIR "/../framework/data/hints";
    config.catalogPath = "Data/HintsTestCatalog";
    harness::GameplayHarness h(config);
    AdsManager* ads = AdsManager::instance.get();
    ASSERT_NE(ads, nullptr);
    EXPECT_NE(ads->gameObject()->GetComponentInParent<Velmora::Core::ServiceManager>(), nullptr);
    ASSERT_NE(ads->AdMobController.get(), nullptr);

    auto& sim = h.engine().GetSystem<AdNetworkSimulation>();
    Instant(sim);
    // The test closes the ads itself, so it decides whether a video was watched: of its 2 s,
    // closing after 1.0 is early and closing after 2.2 is complete.
    sim.config(Net::Primary).autoClose = false;
    sim.config(Net::Primary).watchSeconds = 2;
    Velmora::Core::ServiceManager::SetPrivacyPolicyStatus(true);
    ads->AdMobController->InitializeGoogleMobileAdsConsent();
    // The consent service answers (outside the consent region: not required) on its worker thread,
    // waited for each frame, then the ads start.
    auto& consent = h.engine().GetSystem<sdk::consent::ConsentSimulation>();
    EXPECT_TRUE(h.AdvanceUntil([&] { consent.WaitIdle(); return ads->isInitialized; }, 2.0f));
    Settle(h, sim);

    ASSERT_TRUE(h.PlayLevel(1));
    auto* gm = h.gameManager();
    ASSERT_NE(gm, nullptr);
    auto* bulb = gm->hintBulbHandler.get();
    ASSERT_NE(bulb, nullptr);
    ASSERT_TRUE(h.AdvanceUntil([&] { return bulb->isChangingPos; }, 5.0f));
    h.Advance(0.8f);
    // Finds the button again at each press, so no pointer to it is kept across the frames in
    // between.
    auto press = [&] { h.Find("Canvas/HintHolder/HintButton")->GetComponent<engine::Button>()->Press(); };

    // Closed before the end: no hint, and the bulb still answers.
    press();
    ASSERT_TRUE(sim.fullScreenShowing());
    EXPECT_NE(h.Find("SimulatedAds/Advertisement"), nullptr);
    h.Advance(1.0f);
    EXPECT_TRUE(sim.CloseFullScreen());
    Settle(h, sim);
    h.Advance(0.3f);
    EXPECT_FALSE(bulb->IsHintUnlocked());

    h.Advance(2.1f);  // the primary network loads its next video 2 s after a close
    Settle(h, sim);
    press();
    ASSERT_TRUE(sim.fullScreenShowing());
    h.Advance(2.2f);  // watched to the end; the player presses Close
    EXPECT_TRUE(sim.CloseFullScreen());
    Settle(h, sim);
    h.Advance(0.3f);
    EXPECT_TRUE(bulb->IsHintUnlocked());
    // Exactly one grant after two presses: the video that was closed early must not have reported
    // one.
    EXPECT_EQ(h.analyticsCount("Extra", "Gameplay_L1_HintGrant"), 1);
    EXPECT_FALSE(analytics.Lines(sdk::analytics::AnalyticsSimulation::kAttribution).empty());

    // Skip: the watched video moves on to the next level; the interstitial right after the
    // rewarded one is refused by the delay, so nothing else waits.
    h.Advance(2.1f);  // the primary network's next video
    Settle(h, sim);
    gm->clickOnSkipButton();
    ASSERT_TRUE(sim.fullScreenShowing());
    h.Advance(2.2f);
    EXPECT_TRUE(sim.CloseFullScreen());
    Settle(h, sim);
    // Leaving level 1 through a skip stores level 2. The wait is bounded to 1 s, so a second ad
    // holding things up would fail here.
    EXPECT_TRUE(h.AdvanceUntil([&] { return h.storedLevel() == 2; }, 1.0f));
    EXPECT_EQ(h.analyticsCount("Extra", "Gameplay_L1_SkipGranted"), 1);
    EXPECT_FALSE(sim.fullScreenShowing());
}

TEST(AdsInTheGame, ASecondServiceObjectLeavesTheRunsFacadeInPlace) {
    testutil::FreshAnalytics analytics;
    harness::GameplayHarness h;
    AdsManager* ads = AdsManager::instance.get();
    ASSERT_NE(ads, nullptr);
    // The start screen loaded again brings a second service object, which removes itself.
    auto prefab = engine::Resources::Load<engine::GameObject>("Prefabs/ServiceManager");
    ASSERT_TRUE(prefab);
    engine::Instantiate(prefab.get());
    // Gives the copy frames in which to start and remove itself before the facade is compared with
    // the one noted at the start.
    h.Step(2);
    EXPECT_EQ(AdsManager::instance.get(), ads);
}

}  // namespace
