// The reward levels: the offer card in the gameplay scene, the rotation through the stored index,
// the reward scene's reduced life cycle, its hint bulb with the time scale held at 0 while the
// paper is open, and the missing or empty set, played through the real scene files.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/AppmetricaAnalytics.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/platform/AdaptiveBanner.h"
#include "engine/platform/Application.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/camera/RewardSceneCameras.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "framework/gameplay/UIManager.h"
#include "framework/hints/RewardedLvlHintBulbHandler.h"
#include "framework/rewarded/GameManagerRewardedLevel.h"
#include "framework/rewarded/RewardedLevelCardManager.h"
#include "framework/rewarded/RewardedLevelManager.h"
#include "framework/rewarded/RewardedLevelSet.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/AudioSources.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/PlayerPrefsManager.h"
#include "tools/harness/GameplayHarness.h"

namespace rewardedtest {
namespace {

using engine::GameObject;
using harness::GameplayHarness;
using Velmora::Trickset::EventsManager;
using Velmora::Trickset::GameBase;
using Velmora::Trickset::GameManager;
using Velmora::Trickset::GameManagerRewardedLevel;
using Velmora::Trickset::GameState;
using Velmora::Trickset::PlayerPrefsManager;
using Velmora::Trickset::RewardedLevelCardManager;
using Velmora::Trickset::RewardedLevelManager;
using Velmora::Trickset::RewardedLevelSet;
using Velmora::Trickset::RewardedLvlHintBulbHandler;
using Velmora::Trickset::RewardSceneCameras;

// The build list and the activeScene() checks both use this name, so the two have to stay the
// same.
constexpr const char* kRewardScene = "RewardLevelGamePlay";
constexpr const char* kBulb = "Canvas/HintHolder/HintButton";
// Thirteen levels give both ends of the advance: leaving after level 12 stores 13, and leaving
// after level 13 wraps to level 1.
constexpr int kLevels = 13;

// Shared by the fixture and by the layout test, which adds a screen size before it builds a
// harness of its own.
harness::GameplayConfig Config() {
    harness::GameplayConfig c;
    c.overlayRoot = TRICKSET_TEST_DATA_DIR "/data/rewarded";  // a set of three: Alpha, Beta, Gamma
    return c;
}

// ---- fixture ----

class RewardedTest : public ::testing::Test {
protected:
    // The harness is built in the initialiser list, so it is running before the build list, the
    // levels and the set are touched. The first two scenes get empty builders because the tests
    // need just their names and positions in the list.
    RewardedTest() : h(Config()) {
        // The project's build order, so that build index 1 is level selection.
        engine::SceneManager::SetBuildList({{"Bootstrap", "", [](engine::Scene&) {}},
                                            {"LevelSelection", "", [](engine::Scene&) {}},
                                            {"GamePlayScene", "Scenes/GamePlayScene", nullptr},
                                            {kRewardScene, "Scenes/RewardLevelGamePlay", nullptr}});
        // One prefab serves as every numbered level: these tests look at the level number, not at
        // what the level contains.
        h.SetLevels(std::vector<std::string>(kLevels, "Prefabs/RewardedTest/Numbered"));
        set = engine::Resources::Load<RewardedLevelSet>("Data/RewardedLevelSet");
    }
    // The time scale is static and outlives a test. One that stops early with the paper open would
    // hand a scale of 0 to the next test, whose timers would then stand still.
    ~RewardedTest() override { engine::Time::SetTimeScale(1.0f); }

    GameManagerRewardedLevel* rgm() const { return GameManagerRewardedLevel::instance.get(); }
    // Gives null when there is no reward manager, so that a test can assert on the result instead
    // of dereferencing a null instance.
    RewardedLevelManager* spawner() const { return rgm() ? rgm()->rewardedlevelManager.get() : nullptr; }
    RewardedLvlHintBulbHandler* bulb() const { return engine::FindObjectOfType<RewardedLvlHintBulbHandler>(true); }

    /// Enters the reward scene from numbered level n as a completed level does (input held).
    void Enter(int n) {
        // The level has to be stored before the load, because the scene's manager takes its
        // current level, and with it the names it reports, from this value.
        PlayerPrefsManager::SetLevelPrefs(n);
        GameBase::isInputDisabled = true;
        engine::SceneManager::LoadScene(kRewardScene);
        h.Step(2);  // the load, then the scene's Start
        // A failed ASSERT returns from this helper and not from the test that called it, which is
        // why callers check the objects they go on to use.
        ASSERT_EQ(h.activeScene(), kRewardScene);
        ASSERT_NE(rgm(), nullptr);
    }
    /// Enters the reward scene and lets its bulb drop in.
    void EnterAndShowBulb(int n = 5) {
        // The bulb is due 5 s after the start, so 6 s is enough to see isChangingPos, which marks
        // the beginning of the drop. The further 0.8 s gives the movement time to end before a
        // test presses the bulb.
        Enter(n);
        ASSERT_NE(bulb(), nullptr);
        ASSERT_TRUE(h.AdvanceUntil([&] { return bulb()->isChangingPos; }, 6.0f));
        h.Advance(0.8f);
    }
    // Finds the button by its path and presses the component directly, without a pointer position.
    // What is tested is the handler's reaction, not whether a finger could reach the button.
    void Press(std::string_view path) {
        GameObject* go = h.Find(path);
        ASSERT_NE(go, nullptr) << path;
        ASSERT_NE(go->GetComponent<engine::Button>(), nullptr) << path;
        go->GetComponent<engine::Button>()->Press();
    }
    /// The offer card placed on the gameplay scene's interface (enabled at once).
    RewardedLevelCardManager* PlaceCard() {
        // Needs the gameplay scene to be open, since the card becomes a child of its interface;
        // call it after PlayLevel. That parent is also why the card's buttons are found under
        // Canvas/OfferCard. A missing prefab or interface gives null.
        auto prefab = engine::Resources::Load<GameObject>("Prefabs/RewardedTest/OfferCard");
        Velmora::Trickset::UIManager* ui = h.uiManager();
        if (!prefab || !ui) return nullptr;
        return engine::Instantiate(prefab.get(), ui->transform())->GetComponent<RewardedLevelCardManager>();
    }
    /// Expects one report of each kind for a reward moment: the event-analytics event, the mobile
    /// analytics' GameData payload and the game-analytics call of `gaKind`.
    void ExpectReported(const std::string& event, const std::vector<std::string>& parts, const char* gaKind) {
        // Both counts are exact, so a moment reported twice fails just as a missing one does.
        EXPECT_EQ(h.analyticsCount("Firebase", event), 1) << event;
        EXPECT_EQ(h.analyticsCount(gaKind, event), 1) << event;
        // The GameData payloads share one event name, so they are told apart by their first
        // parameter. The expected text comes from the same BuildPayload the game code has
        // available, so this checks the parts and their order rather than the payload's format.
        int payloads = 0;
        for (const auto& r : h.analytics())
            if (r.kind == "Custom" && r.name == "GameData" && !r.parameters.empty() &&
                r.parameters[0].value == AppmetricaAnalytics::BuildPayload(parts))
                ++payloads;
        EXPECT_EQ(payloads, 1) << event;
    }
    // Compares the whole message, so a changed word or full stop in the logged text makes the
    // search fail.
    bool HasError(std::string_view text) const {
        for (const auto& e : h.errors())
            if (e == text) return true;
        return false;
    }

    // Declared before the set, so the harness is built first and destroyed last, and the set's
    // reference is released while the harness still exists.
    GameplayHarness h;
    engine::AssetRef<RewardedLevelSet> set;  // the cached set the scenes read; tests may edit it
};

// ---- the rotation ----

struct RotationCase {
    const char* name;
    // The index in the preferences before the scene opens; it may lie outside the set.
    int stored;
    // The entry that is spawned, after the stored index is clamped to 0..2.
    int played;
    // The index stored afterwards: one past the entry played, back to 0 after the last.
    int next;
};

class RewardRotationTest : public RewardedTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(RewardRotationTest, SpawnsTheStoredEntryAndStoresTheNext) {
    const RotationCase& c = GetParam();
    const char* names[] = {"Alpha", "Beta", "Gamma"};
    // Has to come before Enter, because the spawner reads the index and replaces it while the
    // scene starts.
    PlayerPrefsManager::SetRewardLevelPrefs(c.stored);
    Enter(5);
    ASSERT_NE(spawner(), nullptr);
    EXPECT_EQ(spawner()->currentRewardLevelIndex, c.played);
    // The rotation has already moved on here, although the level was not completed: spawning it is
    // what stores the next index.
    EXPECT_EQ(PlayerPrefsManager::rewardLevelPrefs(), c.next);
    ASSERT_EQ(spawner()->rewardLevels.size(), 3u);

    // The template's own position, no rotation, under the spawner.
    GameObject* level = spawner()->currentSpawnedLevel.get();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->transform()->parent(), spawner()->transform());
    // The height of 2 comes from the template. A level reset to the origin when it is put under
    // the spawner would fail here.
    EXPECT_EQ(level->transform()->position(), engine::Vector3(0, 2, 0));
    EXPECT_NEAR(engine::math::ToEuler(level->transform()->rotation()).z, 0.0f, 1e-4f);

    // The two reports spell the level differently. For entry 2 the event is L5_Rew_Gamma_Start,
    // while the payload's parts are L_5_Rew_Gamma and _Start.
    const std::string name = std::string("L5_Rew_") + names[c.played];
    ExpectReported(name + "_Start", {"L_5_Rew_" + std::string(names[c.played]), "_Start"}, "GAStart");
}

// The cases tell clamping from wrapping. A stored 7 is clamped to 2 and plays Gamma, where 7
// modulo 3 would give 1 and play Beta. The wrap applies just to the step after it: 2 is followed
// by 0. Likewise -3 plays entry 0 and stores 1.
INSTANTIATE_TEST_SUITE_P(Rewarded, RewardRotationTest,
                         ::testing::Values(RotationCase{"First", 0, 0, 1}, RotationCase{"Middle", 1, 1, 2},
                                           RotationCase{"LastWrapsToTheFirst", 2, 2, 0},
                                           RotationCase{"AboveTheSetIsClamped", 7, 2, 0},
                                           RotationCase{"NegativeIsClamped", -3, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the offer card ----

TEST_F(RewardedTest, CardOffersTheStoredEntryAndItsVideoOpensTheRewardScene) {
    // The test ads grant the reward during the press unless told otherwise, so the click and the
    // grant can both be checked before the next frame.
    harness::TestAds* ads = h.InstallAds();
    PlayerPrefsManager::SetRewardLevelPrefs(2);
    ASSERT_TRUE(h.PlayLevel(4));
    const auto picturesMade = [&] {
        std::vector<bool> made;
        for (const auto& entry : set->rewardedLevels) made.insert(made.end(), {entry.cardImg.loaded(), entry.hint.loaded()});
        return made;
    };
    const std::size_t entries = set->rewardedLevels.size();
    EXPECT_EQ(picturesMade(), std::vector<bool>(2 * entries, false));  // a level makes none of the set's pictures
    RewardedLevelCardManager* card = PlaceCard();
    ASSERT_NE(card, nullptr);
    // picturesMade lists two flags per entry, the card and then the hint. Index 4 is therefore 2 *
    // 2 + 0, the card of entry 2, and index 5 would be its hint.
    std::vector<bool> cardOnly(2 * entries, false);
    cardOnly[4] = true;  // the offered entry's card, and nothing else
    EXPECT_EQ(picturesMade(), cardOnly);
    EXPECT_EQ(card->level, 2);
    EXPECT_EQ(card->currentLevel, 4);
    ASSERT_NE(card->cardImage.get(), nullptr);
    EXPECT_EQ(card->cardImage->sprite.get(), set->rewardedLevels[2].cardImg.get());

    const int taps = h.soundsPlayed("Tap");
    Press("Canvas/OfferCard/Card");
    EXPECT_EQ(h.soundsPlayed("Tap"), taps + 1);
    EXPECT_EQ(ads->rewardedRequests, 1);
    ExpectReported("L4_Rew_Click", {"L_4_Rew", "_Click"}, "GAEvent");
    ExpectReported("L4_Rew_Grant", {"L_4_Rew", "_Grant"}, "GAEvent");
    // The card hides within the press, but the scene changes on the following step, so the order
    // of these checks matters.
    EXPECT_FALSE(card->gameObject()->activeSelf());
    h.Step();
    EXPECT_EQ(h.activeScene(), kRewardScene);
    // The offer leaves the stored level at 4. The reward scene moves on from it when it ends;
    // advancing here as well would skip level 5.
    EXPECT_EQ(h.storedLevel(), 4);
}

TEST_F(RewardedTest, CardThenCrossOnlyTheCardActs) {
    harness::TestAds* ads = h.InstallAds();
    ads->grantRewards = false;  // the video is still showing when the cross is pressed
    ASSERT_TRUE(h.PlayLevel(4));
    RewardedLevelCardManager* card = PlaceCard();
    ASSERT_NE(card, nullptr);
    Press("Canvas/OfferCard/Card");
    // The first choice wins. With the video requested, the cross must neither report a skip nor
    // move the level on, and the card stays up because no reward has come.
    Press("Canvas/OfferCard/Cross");
    EXPECT_EQ(ads->rewardedRequests, 1);
    EXPECT_EQ(h.analyticsCount("L4_Rew_Skip"), 0);
    EXPECT_EQ(h.storedLevel(), 4);
    EXPECT_TRUE(card->gameObject()->activeSelf());
}

TEST_F(RewardedTest, CrossSkipsTheOfferAndContinuesWithTheNextLevel) {
    harness::TestAds* ads = h.InstallAds();
    ASSERT_TRUE(h.PlayLevel(4));
    RewardedLevelCardManager* card = PlaceCard();
    ASSERT_NE(card, nullptr);
    Press("Canvas/OfferCard/Cross");
    // The card's object is already inactive, so its handler is called directly. This checks that
    // the handler itself refuses a second choice, with no request and no click report.
    card->OnClickCard();  // too late
    EXPECT_FALSE(card->gameObject()->activeSelf());
    EXPECT_EQ(ads->rewardedRequests, 0);
    ExpectReported("L4_Rew_Skip", {"L_4_Rew", "_Skip"}, "GAEvent");
    EXPECT_EQ(h.analyticsCount("L4_Rew_Click"), 0);
    // Skipping counts as leaving the end card: the level goes from 4 to 5 and the close is
    // reported once. The scene name below is the same before and after, so the stored level is the
    // real sign of the advance.
    EXPECT_EQ(h.storedLevel(), 5);
    EXPECT_EQ(h.analyticsCount("L4_EndCardClose"), 1);
    h.Step();
    EXPECT_EQ(h.activeScene(), "GamePlayScene");
}

// No ads are installed here. The click is still reported, but nothing is granted, and the card
// stays so that the player can use the cross.
TEST_F(RewardedTest, CardWithoutAVideoServiceOnlyReportsTheClick) {
    ASSERT_TRUE(h.PlayLevel(4));
    RewardedLevelCardManager* card = PlaceCard();
    ASSERT_NE(card, nullptr);
    Press("Canvas/OfferCard/Card");
    h.Step();
    EXPECT_EQ(h.analyticsCount("Firebase", "L4_Rew_Click"), 1);
    EXPECT_EQ(h.analyticsCount("L4_Rew_Grant"), 0);
    EXPECT_TRUE(card->gameObject()->activeSelf());
    EXPECT_EQ(h.activeScene(), "GamePlayScene");
}

// The end card's own offer, pressed inside the 3 s window: the automatic advance must not reload
// the scene under the video (it would drop the reward, or skip a level once the reward came).
struct HeldVideoCase {
    const char* name;
    // Whether the video is watched to its reward or closed before it.
    bool earned;
};

class RewardHeldVideoTest : public RewardedTest, public ::testing::WithParamInterface<HeldVideoCase> {};

TEST_P(RewardHeldVideoTest, TheEndCardWaitsForTheOfferVideo) {
    harness::TestAds* ads = h.InstallAds();
    // Keeps the video open until FinishRewardedVideo is called, so that time can pass underneath
    // it.
    ads->holdRewardedVideos = true;
    ASSERT_TRUE(h.PlayLevel(4));
    EventsManager::onLevelComplete();
    constexpr const char* kCard = "Canvas/EndCard/RewardedLevelPanel/Card";
    ASSERT_TRUE(h.AdvanceUntil([&] {
        GameObject* card = h.Find(kCard);
        return card && card->activeInHierarchy();
    }, 2.5f));
    Press(kCard);
    ASSERT_TRUE(ads->rewardedVideoOpen());
    // The 5 s exceed the 3 s window, so an advance that ignored the video would already have
    // stored level 5 and reported the end card's close.
    h.Advance(5.0f);  // well past the automatic advance
    EXPECT_EQ(h.activeScene(), "GamePlayScene");
    EXPECT_EQ(h.storedLevel(), 4);
    EXPECT_EQ(h.analyticsCount("L4_EndCardClose"), 0);

    ASSERT_TRUE(ads->FinishRewardedVideo(GetParam().earned));
    h.Step(2);
    if (GetParam().earned) {
        EXPECT_EQ(h.activeScene(), kRewardScene);
        EXPECT_EQ(h.storedLevel(), 4);  // the reward scene advances from the level just won
        return;
    }
    // Closed early: the player stays on the end card and leaves with Next.
    EXPECT_EQ(h.activeScene(), "GamePlayScene");
    EXPECT_EQ(h.storedLevel(), 4);
    // Closing the video early must give the end card back in working order: one press of Next
    // stores 5 and makes the one close report.
    Press("Canvas/EndCard/Card/NextButton");
    EXPECT_EQ(h.storedLevel(), 5);
    EXPECT_EQ(h.analyticsCount("L4_EndCardClose"), 1);
}

INSTANTIATE_TEST_SUITE_P(Rewarded, RewardHeldVideoTest,
                         ::testing::Values(HeldVideoCase{"Earned", true}, HeldVideoCase{"ClosedEarly", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The end card's offer stands between the card and the banner on every screen: none of it is
// under the banner (as tall as the ad networks make it there), and it covers none of the card.
struct OfferScreen {
    const char* name;
    int width, height;
    // Part of each case because the banner's height in pixels depends on the screen, not just on
    // its width and height in pixels.
    float dpi;
};

// Not derived from RewardedTest: that fixture builds its harness with the default screen, and here
// the size and density have to be in the configuration before the harness exists.
class RewardOfferLayoutTest : public ::testing::TestWithParam<OfferScreen> {};

TEST_P(RewardOfferLayoutTest, TheOfferIsClearOfTheBannerAndTheCard) {
    harness::GameplayConfig c = Config();
    c.harness.screenWidth = GetParam().width;
    c.harness.screenHeight = GetParam().height;
    c.harness.dpi = GetParam().dpi;
    GameplayHarness h(c);
    engine::SceneManager::SetBuildList({{"Bootstrap", "", [](engine::Scene&) {}},
                                        {"LevelSelection", "", [](engine::Scene&) {}},
                                        {"GamePlayScene", "Scenes/GamePlayScene", nullptr},
                                        {kRewardScene, "Scenes/RewardLevelGamePlay", nullptr}});
    h.SetLevels(std::vector<std::string>(kLevels, "Prefabs/RewardedTest/Numbered"));
    h.InstallAds();
    ASSERT_TRUE(h.PlayLevel(4));
    EventsManager::onLevelComplete();
    ASSERT_TRUE(h.AdvanceUntil([&] {
        GameObject* card = h.Find("Canvas/EndCard/RewardedLevelPanel/Card");
        return card && card->activeInHierarchy();
    }, 2.5f));
    // Corners measured while the card is still moving or growing would not be those of the final
    // layout.
    h.Step(60);  // the end card's entrance
    // Corner 0 is at the lower edge and corner 1 at the upper one. A path that is not found leaves
    // the corners at zero, which fails the checks below instead of crashing.
    const auto corners = [&](const char* path) {
        std::array<engine::Vector3, 4> out{};
        GameObject* go = h.Find(path);
        if (go) go->GetComponent<engine::RectTransform>()->GetWorldCorners(out.data());
        return out;
    };
    const auto offer = corners("Canvas/EndCard/RewardedLevelPanel");
    const auto card = corners("Canvas/EndCard/Card");
    // Heights count upwards from the bottom of the screen, so the banner reaches from 0 to this
    // height and the offer has to begin at or above it.
    EXPECT_GE(offer[0].y, engine::AdaptiveBanner::HeightPixelsForScreen()) << "the offer's lower edge, screen px";
    EXPECT_LE(offer[1].y, card[0].y) << "the offer's top against the card's lower edge, screen px";
}

// Window is Phone at half the size and about half the density, so the two have the same shape but
// different pixel counts; the others vary the shape.
INSTANTIATE_TEST_SUITE_P(Screens, RewardOfferLayoutTest,
                         ::testing::Values(OfferScreen{"Phone", 1080, 1920, 367.15f}, OfferScreen{"TallPhone", 1080, 2340, 400.0f},
                                           OfferScreen{"Tablet", 1536, 2048, 264.0f}, OfferScreen{"Window", 540, 960, 183.58f}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the reward scene's life cycle ----

TEST_F(RewardedTest, RewardSceneStartClearsTheGateAndShowsTheBanner) {
    harness::TestAds* ads = h.InstallAds();
    Enter(5);
    EXPECT_FALSE(GameBase::isInputDisabled);  // left set by the completed level
    EXPECT_EQ(engine::Application::targetFrameRate(), 90);
    EXPECT_EQ(rgm()->currentLevel, 5);
    // The reward scene runs on its own manager, so code used there cannot count on
    // GameManager::instance.
    EXPECT_EQ(GameManager::instance.get(), nullptr);
    EXPECT_EQ(RewardSceneCameras::mainCamera.get(), rgm()->mainCamera.get());
    EXPECT_EQ(rgm()->mainCamera.get(), engine::Camera::main());
    EXPECT_EQ(RewardSceneCameras::renderTextureCamera.get(), rgm()->renderTextureCamera.get());
    ASSERT_NE(rgm()->_uiManager.get(), nullptr);
    // The banner is not expected at once on entry; these frames give the scene time to hide the
    // larger ad and ask for the banner, once each.
    h.Step(3);
    EXPECT_EQ(ads->mrecHides, 1);
    EXPECT_EQ(ads->bannerShows, 1);
    for (const auto& w : h.warnings())  // the gate is expected to be set here: no warning
        EXPECT_EQ(w.find("[ScratchStateResetter]"), std::string::npos) << w;
}

struct AdvanceCase {
    const char* name;
    int from;
    bool pressNext;
    // The level number expected in the preferences after leaving.
    int stored;
    const char* scene;
};

class RewardAdvanceTest : public RewardedTest, public ::testing::WithParamInterface<AdvanceCase> {};

TEST_P(RewardAdvanceTest, CompletionShowsTheEndCardThenLeavesForTheNextLevel) {
    const AdvanceCase& c = GetParam();
    harness::TestAds* ads = h.InstallAds();
    Enter(c.from);
    // No index is stored in this test, so the scene plays the first entry, Alpha.
    const std::string name = "L" + std::to_string(c.from) + "_Rew_Alpha";
    EventsManager::onLevelComplete();
    EventsManager::onLevelComplete();  // acts once
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_EQ(rgm()->gameState, GameState::GameCompleted);
    EXPECT_TRUE(rgm()->winParticles->activeSelf());
    GameObject* hand = rgm()->_uiManager->handAnimation.get();
    EXPECT_TRUE(hand->activeSelf());
    ExpectReported(name + "_Completed", {"L_" + std::to_string(c.from) + "_Rew_Alpha", "Complete"}, "GAComplete");
    h.Advance(0.5f);
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_TRUE(h.Find("Canvas/EndCard")->activeSelf());
    EXPECT_EQ(ads->mrecShows, 1);

    if (c.pressNext) {
        // Two presses in the same frame must count as one: a second advance would store 14 or 2
        // and request another interstitial.
        Press("Canvas/EndCard/Card/NextButton");
        Press("Canvas/EndCard/Card/NextButton");
    } else {
        // Together with the 0.5 s above this makes 3.1 s, just past the automatic advance.
        h.Advance(2.6f);  // 3 s (scaled) after completion
    }
    EXPECT_EQ(h.storedLevel(), c.stored);
    EXPECT_EQ(ads->interstitialRequests, 1);
    // The close report belongs to the gameplay scene's end card; leaving the reward scene's card
    // makes none.
    EXPECT_EQ(h.analyticsCount("L" + std::to_string(c.from) + "_EndCardClose"), 0);
    h.Step();
    EXPECT_EQ(h.activeScene(), c.scene);
    h.Advance(3.5f);  // a pending automatic advance must not run a second time
    EXPECT_EQ(h.storedLevel(), c.stored);
}

// From level 12 both ways out store 13 and open the gameplay scene. From 13, the last level, they
// store 1 and open level selection instead.
INSTANTIATE_TEST_SUITE_P(Rewarded, RewardAdvanceTest,
                         ::testing::Values(AdvanceCase{"AutomaticAfterLevel12", 12, false, 13, "GamePlayScene"},
                                           AdvanceCase{"NextAfterLevel12", 12, true, 13, "GamePlayScene"},
                                           AdvanceCase{"AutomaticAfterTheLastLevel", kLevels, false, 1, "LevelSelection"},
                                           AdvanceCase{"NextAfterTheLastLevel", kLevels, true, 1, "LevelSelection"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardedTest, HomeLeavesForLevelSelectionOnceWithoutAnAd) {
    harness::TestAds* ads = h.InstallAds();
    // An interstitial is ready to show, so zero requests means that Home does not ask for one, not
    // that none was to be had.
    ads->showInterstitials = true;
    Enter(5);
    Press("Canvas/HomeAndSkip/HomeButton");
    // The second call arrives before the scene has changed. The single tap sound below shows that
    // it was ignored.
    rgm()->clickOnHomeButton();
    EXPECT_EQ(ads->interstitialRequests, 0);
    h.Step();
    EXPECT_EQ(h.activeScene(), "LevelSelection");
    EXPECT_EQ(h.storedLevel(), 5);
    EXPECT_EQ(h.soundsPlayed("Tap"), 1);
    // Level selection suppresses its automatic entry when this flag is set. Home from the reward
    // scene leaves it clear.
    EXPECT_FALSE(PlayerPrefsManager::LevelSelectionOpenedFromGameplayHome());
    EXPECT_EQ(h.analyticsCount("LevelQuit", "5"), 0);
}

// A reward level that faded a gameplay channel, even one still fading, leaves every gameplay
// channel at full volume for the next scene.
TEST_F(RewardedTest, LeavingTheRewardSceneRestoresTheGameplayChannels) {
    using Velmora::Core::AudioSources;
    Enter(5);
    Velmora::Core::SoundManager* sounds = h.service()->soundManager.get();
    ASSERT_NE(sounds, nullptr);
    const AudioSources gameplay[] = {AudioSources::gameplaySounds, AudioSources::gameplaySounds2,
                                     AudioSources::vocalAppreicate};
    for (AudioSources ch : gameplay) sounds->PlaySound(ch, "Sounds/Gameplay/", "Tap", true);
    // One channel is silenced at once, one is given a fade that outlasts the scene, and the third
    // keeps its volume, so the final check covers a finished, a running and an absent fade.
    sounds->SetupAudioSourceVolume(AudioSources::gameplaySounds, 0.0f, 0.0f);
    sounds->SetupAudioSourceVolume(AudioSources::vocalAppreicate, 0.0f, 5.0f);  // still fading at the end
    h.Advance(0.5f);
    // Makes sure a volume really has dropped; otherwise the final check would pass without
    // anything being restored.
    ASSERT_LT(sounds->GetAudioSource(AudioSources::gameplaySounds)->volume, 1.0f);

    Press("Canvas/HomeAndSkip/HomeButton");
    h.Step();
    ASSERT_EQ(h.activeScene(), "LevelSelection");
    h.Advance(1.0f);  // a fade left running would go on lowering the volume
    for (AudioSources ch : gameplay)
        EXPECT_FLOAT_EQ(sounds->GetAudioSource(ch)->volume, 1.0f) << static_cast<int>(ch);
}

// ---- the reward bulb ----

TEST_F(RewardedTest, BulbDropsInAfterFiveSeconds) {
    Enter(5);
    ASSERT_NE(bulb(), nullptr);
    EXPECT_FLOAT_EQ(bulb()->timeToShowHint, 5.0f);
    // 4.9 s is just short of the 5 s delay, and the next 0.15 s carries the clock to 5.05 s, so
    // the bulb can be neither early nor late by much.
    h.Advance(4.9f);
    EXPECT_FALSE(bulb()->isChangingPos);
    h.Advance(0.15f);
    EXPECT_TRUE(bulb()->isChangingPos);
    h.Advance(0.5f);
    EXPECT_EQ(h.soundsPlayed("hintAppear"), 1);
}

TEST_F(RewardedTest, BulbVideoOpensThePaperWithTimeStoppedUntilItCloses) {
    harness::TestAds* ads = h.InstallAds();
    PlayerPrefsManager::SetRewardLevelPrefs(1);
    EnterAndShowBulb();
    // Counted after entering, so the level's own start reports are left out of the comparison.
    const size_t reports = h.analytics().size();
    const int taps = h.soundsPlayed("Tap");
    Press(kBulb);
    EXPECT_EQ(h.soundsPlayed("Tap"), taps + 1);
    EXPECT_EQ(ads->rewardedRequests, 1);
    EXPECT_EQ(h.analytics().size(), reports);  // the reward bulb reports nothing
    // The grant takes effect 0.1 s after the reward, so 0.12 s is just enough to see the paper
    // open.
    h.Advance(0.12f);
    EXPECT_TRUE(bulb()->isHintAppeared);
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(h.Find(std::string(kBulb) + "/AdMark")->activeSelf());  // the bulb's first child
    EXPECT_TRUE(h.Find("Canvas/HintPanel")->activeSelf());
    // The hint follows the level being played. Spawning entry 1 has already stored 2 as the next
    // index, so reading the preferences here would show Gamma's hint.
    EXPECT_EQ(bulb()->levelHint->sprite.get(), set->rewardedLevels[1].hint.get());  // Beta's
    h.Advance(0.8f);  // unscaled slide while time stands
    EXPECT_NEAR(bulb()->hintPaper->anchoredPosition().x, 0.0f, 0.01f);
    EXPECT_NEAR(bulb()->hintPaper->anchoredPosition().y, 0.0f, 0.01f);

    Press(kBulb);  // granted: toggles without a video
    EXPECT_EQ(ads->rewardedRequests, 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(GameBase::isInputDisabled);
    Press(kBulb);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    // The paper's own button has to restore the time scale just as the bulb's second press does.
    Press("Canvas/HintPaper/CloseButton");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

enum class Leave { DisableTheBulb, DeactivateItsObject, Home, Next };

struct LeaveCase {
    const char* name;
    Leave how;
};

class RewardBulbLeaveTest : public RewardedTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(RewardBulbLeaveTest, OpenPaperDoesNotLeaveTimeStopped) {
    h.InstallAds();
    EnterAndShowBulb();
    Press(kBulb);
    h.Advance(0.2f);
    // Without stopped time the checks below would pass trivially, so the test ends here if the
    // paper did not open.
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    switch (GetParam().how) {
        case Leave::DisableTheBulb: bulb()->SetEnabled(false); break;
        case Leave::DeactivateItsObject: bulb()->gameObject()->SetActive(false); break;
        case Leave::Home: Press("Canvas/HomeAndSkip/HomeButton"); break;
        case Leave::Next: rgm()->clickOnNextButton(); break;
    }
    // Next waits the few frames the next level's art takes; the others leave at once.
    if (GetParam().how == Leave::Next) ASSERT_TRUE(h.AdvanceUntil([&] { return h.activeScene() == "GamePlayScene"; }, 0.5f));
    else h.Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // A second look half a second later catches a delayed call that would stop time again after
    // the way out had restored it.
    h.Advance(0.5f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Rewarded, RewardBulbLeaveTest,
                         ::testing::Values(LeaveCase{"DisablingTheBulb", Leave::DisableTheBulb},
                                           LeaveCase{"DeactivatingItsObject", Leave::DeactivateItsObject},
                                           LeaveCase{"HomeToLevelSelection", Leave::Home},
                                           LeaveCase{"NextLevel", Leave::Next}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardedTest, GrantLandingOnADisabledBulbDoesNotStopTime) {
    h.InstallAds();
    EnterAndShowBulb();
    Press(kBulb);
    bulb()->SetEnabled(false);  // before the grant's 0.1 s delay has passed
    // Waits well past the 0.1 s delay, so the grant has had its chance to open the paper and stop
    // time.
    h.Advance(0.3f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// ---- a missing or empty set ----

enum class Damage { EmptySet, MissingTemplate };

struct DamageCase {
    const char* name;
    Damage damage;
    const char* error;
};

class RewardDamagedSetTest : public RewardedTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(RewardDamagedSetTest, SceneRunsWithoutALevelAfterOneError) {
    const DamageCase& c = GetParam();
    harness::TestAds* ads = h.InstallAds();
    // Index 1 points at the entry whose template is removed, and differs from 0, so a rotation
    // that was reset would show as well as one that moved on.
    PlayerPrefsManager::SetRewardLevelPrefs(1);
    // Edits the shared set in place. This has to happen before Enter, as the scene reads the set
    // while it starts.
    if (c.damage == Damage::EmptySet) set->rewardedLevels.clear();
    else set->rewardedLevels[1].rewardLvlTemplate.reset();
    Enter(5);
    EXPECT_TRUE(HasError(c.error)) << c.error;
    EXPECT_EQ(spawner()->currentSpawnedLevel.get(), nullptr);
    EXPECT_EQ(PlayerPrefsManager::rewardLevelPrefs(), 1);  // the rotation does not move on
    h.Step(3);
    EXPECT_EQ(ads->bannerShows, 1);

    // The bulb still works: an empty set gives an empty picture and one error.
    ASSERT_TRUE(h.AdvanceUntil([&] { return bulb()->isChangingPos; }, 6.0f));
    Press(kBulb);
    h.Advance(0.2f);
    EXPECT_TRUE(bulb()->isChangePos);
    // Compares two truths at once: the picture is missing with the empty set, but with just the
    // template gone entry 1 still supplies its hint.
    EXPECT_EQ(bulb()->levelHint->sprite.get() == nullptr, c.damage == Damage::EmptySet);

    // Completion and the buttons still lead on.
    EventsManager::onLevelComplete();
    EXPECT_EQ(rgm()->gameState, GameState::GameCompleted);
    rgm()->clickOnNextButton();
    // Advancing does not depend on a spawned level: 5 still becomes 6.
    EXPECT_EQ(h.storedLevel(), 6);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);  // the paper is still open until the scene goes
    // The gameplay scene opens once the next level's art is made (a few frames at most).
    EXPECT_TRUE(h.AdvanceUntil([&] { return h.activeScene() == "GamePlayScene"; }, 0.5f));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// The number in the second message is the zero-based index, so it names the second entry of the
// set.
INSTANTIATE_TEST_SUITE_P(Rewarded, RewardDamagedSetTest,
                         ::testing::Values(DamageCase{"EmptySet", Damage::EmptySet, "Reward level data missing or empty!"},
                                           DamageCase{"MissingTemplate", Damage::MissingTemplate,
                                                      "Reward level template is missing for reward level 1."}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardedTest, EmptySetCardOffersNothingButTheCrossStillLeadsOn) {
    harness::TestAds* ads = h.InstallAds();
    // Cleared before the card is placed, because the card looks up its entry as soon as it is
    // enabled.
    set->rewardedLevels.clear();
    ASSERT_TRUE(h.PlayLevel(4));
    RewardedLevelCardManager* card = PlaceCard();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(HasError("Reward level data missing or empty!"));
    EXPECT_FALSE(card->HasOffer());
    const int taps = h.soundsPlayed("Tap");
    Press("Canvas/OfferCard/Card");
    // Without an offer the press is dropped before its tap sound, the video request and the click
    // report.
    EXPECT_EQ(h.soundsPlayed("Tap"), taps);
    EXPECT_EQ(ads->rewardedRequests, 0);
    EXPECT_EQ(h.analyticsCount("L4_Rew_Click"), 0);
    // The cross needs no entry from the set, so the player can still go on from level 4 to 5.
    Press("Canvas/OfferCard/Cross");
    EXPECT_EQ(h.analyticsCount("Firebase", "L4_Rew_Skip"), 1);
    EXPECT_EQ(h.storedLevel(), 5);
}

}  // namespace
}  // namespace rewardedtest
