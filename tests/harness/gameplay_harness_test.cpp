// The gameplay harness: test assets laid over the project's, the service object, the private
// store, PlayLevel and its queries, and the stand-in ad facade.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/data/Resources.h"
#include "engine/data/TextAsset.h"
#include "engine/platform/KeyValueStore.h"
#include "framework/events/EventsManager.h"
#include "framework/gameplay/GameManager.h"
#include "framework/service/ServiceManager.h"
#include "tools/harness/GameplayHarness.h"

namespace {

using harness::GameplayConfig;
using harness::GameplayHarness;
using Velmora::Trickset::EventsManager;
using Velmora::Trickset::GameManager;

// Its Data/LevelCatalog (two levels of Prefabs/HarnessLevel) shadows the project's empty one.
GameplayConfig Overlay() {
    GameplayConfig c;
    c.overlayRoot = TRICKSET_TEST_DATA_DIR "/data/gameplay";
    return c;
}

// std::string cannot be built from the null that getenv returns for an unset variable, so a fixed
// word stands in. An unset variable therefore compares equal before and after a harness has lived.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "(unset)";
}

TEST(GameplayHarness, OverlayFilesWinAndTheProjectsStayVisible) {
    GameplayHarness h(Overlay());
    EXPECT_EQ(h.service()->LevelsCount(), 2);  // the overlay's catalog under the project's name
    EXPECT_TRUE(engine::Resources::Load<engine::TextAsset>("Prefabs/HarnessLevel"));
    EXPECT_TRUE(engine::Resources::Load<engine::TextAsset>("Prefabs/ServiceManager"));  // the project's
    EXPECT_TRUE(engine::Resources::Load<engine::TextAsset>("Data/ProjectSettings"));    // beside the overlay's Data
}

TEST(GameplayHarness, PlayLevelEntersTheLevelInTheRealScene) {
    GameplayHarness h(Overlay());
    ASSERT_TRUE(h.PlayLevel(1));
    EXPECT_EQ(h.activeScene(), "GamePlayScene");
    EXPECT_EQ(h.storedLevel(), 1);
    ASSERT_NE(h.gameManager(), nullptr);
    EXPECT_NE(h.uiManager(), nullptr);
    EXPECT_NE(h.Find("HarnessLevel/Box"), nullptr);
    EXPECT_EQ(h.levelObject(), h.gameManager()->levelObject());
    // The same report is counted twice, once by both of its strings and once by the second string
    // alone, so the two overloads have to agree.
    EXPECT_EQ(h.analyticsCount("Start", "L1_Start"), 1);
    EXPECT_EQ(h.analyticsCount("L1_Start"), 1);

    // The completion event is raised by hand instead of playing the level through. The hand shows
    // at once, while the end card is still absent and appears within the next half second.
    EventsManager::onLevelComplete();
    EXPECT_TRUE(h.handShown());
    EXPECT_FALSE(h.endCardShown());
    h.Advance(0.5f);
    EXPECT_TRUE(h.endCardShown());

    h.gameManager()->clickOnNextButton();
    // The click is followed by one frame before anything is read. After it the stored level has
    // gone from 1 to 2 and the old scene's end card is gone.
    h.Step();
    EXPECT_EQ(h.storedLevel(), 2);
    EXPECT_FALSE(h.endCardShown());  // a new scene
    h.ClearAnalytics();
    EXPECT_TRUE(h.analytics().empty());
}

TEST(GameplayHarness, WithoutTheOverlayTheProjectsOwnServiceObjectAndCatalogServe) {
    GameplayHarness h;
    ASSERT_NE(h.service(), nullptr);
    EXPECT_NE(h.service()->soundManager.get(), nullptr);
    EXPECT_NE(h.service()->gameConfigurationManager.get(), nullptr);
    ASSERT_GT(h.service()->LevelsCount(), 0);
    auto first = h.service()->GetLevelData(1);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->LevelNamePath.empty());
}

TEST(GameplayHarness, SetLevelsReplacesTheTable) {
    GameplayHarness h(Overlay());
    // Levels count from 1, so the empty path is level 1 and PlayLevel(3) takes the table's last
    // entry. An empty path makes PlayLevel return false, and the harness can still enter another
    // level afterwards.
    h.SetLevels({"", "Prefabs/HarnessLevel", "Prefabs/HarnessLevel"});
    EXPECT_EQ(h.service()->LevelsCount(), 3);
    EXPECT_FALSE(h.PlayLevel(1));
    EXPECT_TRUE(h.PlayLevel(3));
}

TEST(GameplayHarness, TheStoreIsPrivateAndTheEnvironmentComesBack) {
    const std::string before = Env("TRICKSET_DATA_DIR");
    {
        GameplayHarness h(Overlay());
        EXPECT_NE(Env("TRICKSET_DATA_DIR"), before);
        EXPECT_EQ(engine::Prefs::GetInt("SessionCount"), 1);  // one launch in a fresh store
        engine::Prefs::SetInt("levelNumber", 7);
    }
    EXPECT_EQ(Env("TRICKSET_DATA_DIR"), before);
    // A second harness starts with its own store, so the 7 written through the first one is not
    // found and GetInt gives 0.
    GameplayHarness again(Overlay());
    EXPECT_EQ(engine::Prefs::GetInt("levelNumber"), 0);
}

TEST(GameplayHarness, TestAdsStayAcrossScenesAndCloseTheirInterstitialOnce) {
    GameplayHarness h(Overlay());
    harness::TestAds* ads = h.InstallAds();
    EXPECT_EQ(h.InstallAds(), ads);
    EXPECT_EQ(AdsManager::instance.get(), ads);
    ASSERT_TRUE(h.PlayLevel(1));
    EXPECT_EQ(AdsManager::instance.get(), ads);

    int closed = 0;
    // While showInterstitials is false the request fails and its callback is dropped. It still
    // counts as a request, which is why two are expected below although only one interstitial
    // opened.
    EXPECT_FALSE(ads->ShowInterstitial([&] { ++closed; }));
    ads->showInterstitials = true;
    EXPECT_TRUE(ads->ShowInterstitial([&] { ++closed; }));
    EXPECT_TRUE(ads->interstitialOpen());
    EXPECT_TRUE(ads->CloseInterstitial());
    // The second close finds nothing open, returns false and does not run the callback again, so
    // closed stays at 1.
    EXPECT_FALSE(ads->CloseInterstitial());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ads->interstitialRequests, 2);

    int rewards = 0;
    ads->ShowRewardedVideo([&] { ++rewards; });
    ads->grantRewards = false;
    ads->ShowRewardedVideo([&] { ++rewards; });
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(ads->rewardedRequests, 2);
}

TEST(GameplayHarness, PlayLevelWithDontPlayReturnsOnceTheSceneStarted) {
    GameplayHarness h(Overlay());
    // The hook sets dontPlay as soon as the scene has loaded. The signal is reached through a
    // static function and outlives this test, so the hook is removed again below.
    auto hook = engine::SceneManager::sceneLoaded().Add([](engine::Scene&) {
        if (GameManager* m = GameManager::instance.get()) m->dontPlay = true;
    });
    const int start = h.frame();
    EXPECT_FALSE(h.PlayLevel(1));
    engine::SceneManager::sceneLoaded().Remove(hook);
    // PlayLevel has to notice that the level will not start. At most three frames may pass, so
    // waiting for a time-out would fail here.
    EXPECT_LE(h.frame() - start, 3);
    EXPECT_EQ(h.analyticsCount("L1_Start"), 0);
}

}  // namespace
