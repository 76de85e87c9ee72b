// The gameplay scene: a level's start, its completion and end card, Next / Replay / Home / Skip /
// Hint, the stored progress they write and the clean-up at scene end, played through the real
// scene file with small test levels.
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ads/config/RemoteConfigurationManager.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneEvent.h"
#include "engine/data/Schema.h"
#include "engine/input/ColliderPointer.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/Sprite.h"
#include "engine/render/gl/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/catalog/LevelCatalog.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "framework/state/SettingsState.h"
#include "framework/gameplay/UIManager.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/PlayerPrefsManager.h"
#include "tests/common/temp_env.h"
#include "tools/harness/GameplayHarness.h"

namespace gameplaytest {
namespace {

using engine::GameObject;
using harness::GameplayHarness;
using Velmora::Core::AudioSources;
using Velmora::Core::ServiceManager;
using Velmora::Trickset::EventsManager;
using Velmora::Trickset::GameBase;
using Velmora::Trickset::GameManager;
using Velmora::Trickset::GameState;
using Velmora::Trickset::PlayerPrefsManager;
using Velmora::Trickset::UIManager;

// ---- the test level's components ----

/// The test level's controller: Win() hides the buttons and asks for completion after
/// `completeDelay` seconds, as a level does at its goal.
class LevelProbe : public engine::Behaviour {
public:
    // Seconds from the win to the completion event. Complete() waits at most 2 seconds for that
    // event, so a value near or above 2 would make it return false.
    float completeDelay = 1.0f;
    void Win() {
        // Only the first call counts. Without this guard a second tap on the goal would schedule a
        // second completion.
        if (won_) return;
        won_ = true;
        // The buttons go at once and the completion follows later, so between the two the game
        // state is still GamePlaying while the controls are already hidden.
        EventsManager::onDisableUI();
        EventsManager::ScheduleLevelComplete(this, completeDelay);
    }
    // The strings are the names the engine knows these members by. Renaming one here breaks
    // whatever level data refers to it, and the compiler cannot notice.
    static void Describe(engine::Schema<LevelProbe>& s) {
        s.Base<engine::Behaviour>();
        s.Field("completeDelay", &LevelProbe::completeDelay);
        s.Method("Win", &LevelProbe::Win);
    }

private:
    bool won_ = false;
};

/// Raises `onTapped` when its collider is tapped, behind the level input gate.
class TapRelay : public engine::Behaviour, public engine::IPointerCallbacks {
public:
    // Nothing in this class adds a listener. What a tap leads to is decided by whoever wires the
    // event.
    engine::SceneEvent onTapped;
    void OnMouseUpAsButton() override {
        // A tap that arrives while one of these holds is dropped, not queued for later. That is
        // why Play() lets the fade-in pass before a test taps anything.
        if (GameBase::isInputDisabled || GameBase::isInternetPanel || EventsManager::IsPointerOverUI()) return;
        onTapped.Invoke();
    }
    static void Describe(engine::Schema<TapRelay>& s) {
        s.Base<engine::Behaviour>();
        s.Field("onTapped", &TapRelay::onTapped);
    }
};

// The margin of 0.05 s puts the end of the fade inside the advance, whatever frame it falls on.
constexpr float kFade = 0.3f;  // a little over the 0.25 s fade-in
constexpr const char* kTapLevel = "Prefabs/GameplayTest/TapLevel";

harness::GameplayConfig Config() {
    harness::GameplayConfig c;
    // The two pieces are joined as adjacent string literals, so the macro has to expand to a
    // quoted literal and not to a variable.
    c.overlayRoot = TRICKSET_TEST_DATA_DIR "/data/gameplay";
    c.catalogPath = "Data/GameplayTestCatalog";  // levels 1, 2, 5 play; 3 has a blank path; 4 is missing
    return c;
}

// ---- fixture ----

class GameplayTest : public ::testing::Test {
protected:
    // Delegates to the constructor below, which lets a derived fixture pass a changed
    // configuration while plain tests get the standard one.
    GameplayTest() : GameplayTest(Config()) {}
    explicit GameplayTest(harness::GameplayConfig config) : h(std::move(config)) {
        // The harness is already built when this body runs, and no test has played a level yet.
        // Both types are therefore registered before a level that uses them can be placed.
        engine::RegisterComponent<LevelProbe>("GameplayTest.LevelProbe");
        engine::RegisterComponent<TapRelay>("GameplayTest.TapRelay");
    }
    // The time scale is global and some tests set it to zero. Resetting it here instead of at the
    // end of those tests also covers a failed ASSERT, which leaves the test body early.
    ~GameplayTest() override { engine::Time::SetTimeScale(1.0f); }

    // Ask again after each scene change and don't keep the pointer: loading the scene replaces the
    // controller, and in LevelSelection there is none, so the result is null.
    GameManager* gm() const { return h.gameManager(); }
    UIManager* ui() const { return h.uiManager(); }

    /// Plays level n and lets the fade-in pass, so the level takes taps.
    bool Play(int n) {
        // The result is taken before the fade, so it says whether PlayLevel placed the level and
        // nothing about what happens during the 0.3 s that follow.
        const bool placed = h.PlayLevel(n);
        h.Advance(kFade);
        return placed;
    }
    /// Taps the goal and steps until the controller has handled the completion.
    bool Complete() {
        // IsFirstTime turning true is the sign that the controller has handled the completion. The
        // 2 s limit leaves room for the probe's default delay of 1 s. A missed tap returns false
        // at once without waiting.
        return h.tap("Goal") && h.AdvanceUntil([&] { return gm() && gm()->IsFirstTime; }, 2.0f);
    }
    /// Clicks an interface button from code, through its scene-wired listeners.
    void Press(std::string_view path) {
        // ASSERT macros need a function returning void, and on failure they leave only this
        // function. The calling test carries on with its next line.
        GameObject* go = h.Find(path);
        ASSERT_NE(go, nullptr) << path;
        auto* button = go->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        button->Press();
    }
    // False covers two cases: an object that is hidden, itself or through a parent, and a path
    // that finds nothing.
    bool Active(std::string_view path) const {
        GameObject* go = h.Find(path);
        return go && go->activeInHierarchy();
    }
    // Tests compare these numbers to tell one controller from the next. Comparing pointers would
    // not do, since a new object may be given the address of a freed one. Null gives 0.
    int Id(const GameManager* m) const { return m ? m->GetInstanceID() : 0; }
    // The whole line has to match, down to spaces and full stops. ErrorContains below accepts a
    // part of the text instead.
    bool Logged(std::string_view text) const {
        for (const auto& line : h.logs())
            if (line.text == text) return true;
        return false;
    }
    bool ErrorContains(std::string_view text) const {
        for (const auto& e : h.errors())
            if (e.find(text) != std::string::npos) return true;
        return false;
    }

    GameplayHarness h;
};

// ---- scene start ----

TEST_F(GameplayTest, SceneStartPlacesTheLevelAndOpensTheInterface) {
    // The ads double goes in before the level starts, because the banner and hide counts checked
    // further down are made during the start itself.
    harness::TestAds* ads = h.InstallAds();
    // This flag and multi-touch are set to the opposite of what the scene should leave, so the
    // checks below show that the start resets them and did not merely find them right.
    GameBase::isInputDisabled = true;  // left set by an earlier level
    engine::Input::SetMultiTouchEnabled(true);

    ASSERT_TRUE(h.PlayLevel(2));
    GameObject* level = h.levelObject();
    EXPECT_EQ(level->transform()->position(), engine::Vector3(0, 1, 0));  // the template's own pose
    EXPECT_NE(level->GetComponent<LevelProbe>(), nullptr);
    EXPECT_TRUE(Logged("Level loaded and instantiated successfully."));
    // With two arguments the count is for one kind of report and one name. Other tests pass the
    // name alone, to count it whatever its kind.
    EXPECT_EQ(h.analyticsCount("Start", "L2_Start"), 1);
    EXPECT_EQ(h.analyticsCount("LevelStarted", "2"), 1);
    EXPECT_EQ(GameManager::instance.get(), gm());
    EXPECT_EQ(gm()->gameState, GameState::GamePlaying);
    EXPECT_FALSE(GameBase::isInputDisabled);
    EXPECT_FALSE(engine::Input::multiTouchEnabled());
    EXPECT_EQ(engine::Application::targetFrameRate(), 90);
    EXPECT_FALSE(GameManager::lastLevelPlayed);
    EXPECT_TRUE(h.service()->soundManager->GetAudioSource(AudioSources::bgMusic)->mute);
    EXPECT_EQ(gm()->mainCamera.get(), engine::Camera::main());
    EXPECT_NE(gm()->renderTextureCamera.get(), nullptr);

    // The interface fades in over 0.25 s and the banner comes two frames in.
    engine::Image* fade = ui()->fadeImage.get();
    ASSERT_NE(fade, nullptr);
    EXPECT_TRUE(fade->gameObject()->activeSelf());
    h.Advance(kFade);
    EXPECT_FALSE(fade->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(fade->color.a, 0.0f);
    EXPECT_EQ(ads->mrecHides, 2);
    EXPECT_EQ(ads->bannerShows, 1);
    EXPECT_TRUE(Active("Canvas/HomeAndSkip/HomeButton"));
    EXPECT_TRUE(Active("Canvas/HintHolder/HintButton"));
    EXPECT_FALSE(h.endCardShown());
    EXPECT_FALSE(h.handShown());
}

TEST_F(GameplayTest, CachedTemplateIsPlacedAtOnceOtherwiseLoadedOnALaterFrame) {
    // The service hands out its own record, not a private copy, so a template stored in it here is
    // what the scene finds when it starts.
    auto record = h.service()->GetLevelData(1);
    ASSERT_NE(record, nullptr);
    record->LevelTemplate = engine::Resources::Load<GameObject>(kTapLevel);

    // The level is stored and the scene loaded by hand, without PlayLevel, because this test is
    // about the exact number of frames before the level appears.
    PlayerPrefsManager::SetLevelPrefs(1);
    engine::SceneManager::LoadScene("GamePlayScene");
    h.Step(2);  // the load, then the scene's Start
    EXPECT_NE(h.levelObject(), nullptr);

    // With the cached template gone, the same two frames are no longer enough: the level is absent
    // after the second and present after the third.
    h.service()->ReleaseCachedLevelAssets();
    PlayerPrefsManager::SetLevelPrefs(2);
    engine::SceneManager::LoadScene("GamePlayScene");
    h.Step(2);
    EXPECT_EQ(h.levelObject(), nullptr);  // still loading
    h.Step();
    EXPECT_NE(h.levelObject(), nullptr);
    // The loaded template stays in the record, so the next start of this level can take the short
    // path tested above.
    EXPECT_TRUE(h.service()->GetLevelData(2)->LevelTemplate);  // kept in the record
}

struct MissingCase {
    const char* name;
    int level;
    const char* error;
};

// The fixture and the parameter interface are joined so that each case gets its own harness, with
// nothing carried over from the case before.
class MissingLevelTest : public GameplayTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingLevelTest, LogsWhyAndStillReportsTheStart) {
    const MissingCase& c = GetParam();
    EXPECT_FALSE(h.PlayLevel(c.level));
    EXPECT_TRUE(ErrorContains(c.error)) << c.error;
    EXPECT_EQ(h.levelObject(), nullptr);
    EXPECT_FALSE(Logged("Level loaded and instantiated successfully."));
    // The start is reported even though no level object exists, so these two counts alone don't
    // prove that a level was placed.
    EXPECT_EQ(h.analyticsCount("Start", fmt::format("L{}_Start", c.level)), 1);
    EXPECT_EQ(h.analyticsCount("LevelStarted", std::to_string(c.level)), 1);
    EXPECT_EQ(gm()->gameState, GameState::GamePlaying);
}

INSTANTIATE_TEST_SUITE_P(
    Gameplay, MissingLevelTest,
    ::testing::Values(MissingCase{"BlankPath", 3, "Level path is missing for level 3."},
                      MissingCase{"MissingPrefab", 4, "Failed to load level."}),
    [](const auto& info) { return std::string(info.param.name); });

// With five levels in the catalogue, a stored 0 or -5 plays level 1 and a stored 9 plays level 5.
// In locked mode the cap is the unlocked level, so 100000 with level 2 unlocked plays level 2.
struct NoLevelCase {
    const char* name;
    int stored;   // the stored level number (0 also stands for a value dropped for its type)
    bool locked;  // locked progression with level 2 unlocked
    int played;
};

class NoLevelTest : public GameplayTest, public ::testing::WithParamInterface<NoLevelCase> {};

// A stored number that is no level plays a real one, with one error: never only the buttons.
TEST_P(NoLevelTest, IsReplacedByARealLevelWithOneError) {
    const NoLevelCase& c = GetParam();
    // The mode and the unlocked level have to be in place before PlayLevel, since they decide
    // which level replaces the bad number.
    if (c.locked) {
        ServiceManager::instance()->currentGameState = Velmora::Core::GameState::Locked;
        engine::Prefs::SetInt("UnlockedLevel", 2);
    }
    h.PlayLevel(c.stored, 1.0f);
    // The result of the call above is not checked, because a different level from the one asked
    // for is expected. What counts is that some level appears within 2 s.
    EXPECT_TRUE(h.AdvanceUntil([&] { return h.levelObject() != nullptr; }, 2.0f));
    // The replacement is also written back, so the bad number does not return at the next start.
    EXPECT_EQ(h.storedLevel(), c.played);
    EXPECT_EQ(h.analyticsCount("Start", fmt::format("L{}_Start", c.played)), 1);
    int about = 0;
    // Each find gives true or false, which adds 1 or 0. Counting, where ErrorContains would only
    // say yes or no, shows that the error is logged once and not repeated.
    for (const auto& e : h.errors()) about += e.find("is no level") != std::string::npos;
    EXPECT_EQ(about, 1);
    EXPECT_FALSE(ErrorContains("Invalid level number"));
}

INSTANTIATE_TEST_SUITE_P(Gameplay, NoLevelTest,
                         ::testing::Values(NoLevelCase{"Zero", 0, false, 1}, NoLevelCase{"Negative", -5, false, 1},
                                           NoLevelCase{"PastTheTable", 9, false, 5},
                                           NoLevelCase{"Huge", 100000, false, 5},
                                           NoLevelCase{"IntMax", 2147483647, false, 5},
                                           NoLevelCase{"PastTheTableLocked", 100000, true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameplayTest, DontPlayRunsTheInterfaceWithoutALevel) {
    harness::TestAds* ads = h.InstallAds();
    // The controller exists only once the scene is loaded, and the flag must be set before the
    // controller starts a level. The sceneLoaded event falls between the two. The null check
    // covers a scene that has no controller.
    auto hook = engine::SceneManager::sceneLoaded().Add([](engine::Scene&) {
        if (GameManager* m = GameManager::instance.get()) m->dontPlay = true;
    });
    EXPECT_FALSE(h.PlayLevel(2));
    // The event is static, so a hook left in place would go on setting dontPlay in later loads and
    // later tests.
    engine::SceneManager::sceneLoaded().Remove(hook);
    h.Advance(1.0f);
    EXPECT_EQ(h.levelObject(), nullptr);
    EXPECT_EQ(h.analyticsCount("L2_Start"), 0);
    EXPECT_EQ(h.analyticsCount("LevelStarted", "2"), 0);
    // The rest of the start still runs: the banner is shown, the state becomes GamePlaying and the
    // fade finishes. Only the level and its two start reports are left out.
    EXPECT_EQ(ads->bannerShows, 1);
    EXPECT_EQ(gm()->gameState, GameState::GamePlaying);
    EXPECT_FALSE(ui()->fadeImage->gameObject()->activeSelf());
}

TEST_F(GameplayTest, TheLastLevelIsMarkedAndTheMarkClearsAtTheNextStart) {
    // Level 5 is the last in the test catalogue. The mark is a static member that outlives the
    // scene, which is why the second half checks that the next start clears it.
    ASSERT_TRUE(h.PlayLevel(5));
    EXPECT_TRUE(GameManager::lastLevelPlayed);
    EXPECT_TRUE(Logged("Last level is played: True"));
    ASSERT_TRUE(h.PlayLevel(2));
    EXPECT_FALSE(GameManager::lastLevelPlayed);
}

TEST_F(GameplayTest, RateUsScheduleIsAskedTwoFramesIn) {
    Velmora::Core::SettingsState::SetIsRated(false);  // the harness's player has rated
    // The remote values arrive on the simulated service's thread and replace the schedule when
    // applied; on a loaded machine that can be after the start-up, so wait for it (frames paced
    // at 1/60 s, up to 10 s) before setting the schedule this test asks for.
    auto* remote = engine::FindObjectOfType<RemoteConfigurationManager>();
    ASSERT_NE(remote, nullptr);
    ASSERT_TRUE(h.AdvanceUntilPaced([&] { return remote->applied(); }, 10.0f));
    RemoteConfigurationManager::RateUsLevels() = {2};
    ASSERT_TRUE(h.PlayLevel(2));
    // Three steps go one frame past the second, where the popup is asked for.
    h.Step(3);
    // The list is static and would reach later tests. It is cleared before the checks below
    // because a failed ASSERT there would skip anything placed after it.
    RemoteConfigurationManager::RateUsLevels().clear();
    ASSERT_NE(h.service()->rateUsPanel.get(), nullptr);
    EXPECT_TRUE(h.service()->rateUsPanel->activeSelf());
    EXPECT_TRUE(GameBase::isInputDisabled);  // the popup holds level input
}

// ---- completion ----

TEST_F(GameplayTest, TappingTheGoalCompletesOnceWithHandThenEndCard) {
    harness::TestAds* ads = h.InstallAds();
    // The steps of Complete() are spelled out in this test, since it also checks the second
    // between the tap and the completion.
    ASSERT_TRUE(Play(2));
    ASSERT_TRUE(h.tap("Goal"));
    // The level hides the buttons at once and holds input until its completion fires.
    EXPECT_FALSE(Active("Canvas/HintHolder"));
    EXPECT_FALSE(Active("Canvas/HomeAndSkip"));
    EXPECT_FALSE(Active("Canvas/InGameUI"));
    EXPECT_TRUE(GameBase::isInputDisabled);
    // The goal is reached, but the probe's 1 s delay has not run out, so the controller doesn't
    // know of it yet.
    EXPECT_EQ(gm()->gameState, GameState::GamePlaying);

    ASSERT_TRUE(h.AdvanceUntil([&] { return gm()->IsFirstTime; }, 2.0f));
    EXPECT_EQ(gm()->gameState, GameState::GameCompleted);
    EXPECT_EQ(h.analyticsCount("Complete", "L2_Complete"), 1);
    // An ASSERT, so that the loop below is sure to find exactly one such report to look at.
    ASSERT_EQ(h.analyticsCount("LevelFinished", "2"), 1);
    for (const auto& r : h.analytics()) {
        if (r.kind != "LevelFinished") continue;
        // The size is asserted before the indexing, because reading a missing element would be
        // undefined behaviour and not a failed check.
        ASSERT_EQ(r.parameters.size(), 2u);
        EXPECT_EQ(r.parameters[0].value, "success");
        EXPECT_EQ(r.parameters[1].value, "win");
    }
    EXPECT_TRUE(gm()->winParticles->activeSelf());
    EXPECT_TRUE(h.handShown());
    EXPECT_FALSE(h.endCardShown());

    // The hand gives way to the end card between 0.3 s and 0.5 s after completion: nothing has
    // changed after the first advance, and both have switched after the second.
    h.Advance(0.3f);
    EXPECT_FALSE(h.endCardShown());
    EXPECT_EQ(h.analyticsCount("L2_EndCardShow"), 0);
    h.Advance(0.2f);
    EXPECT_FALSE(h.handShown());
    EXPECT_TRUE(h.endCardShown());
    EXPECT_EQ(h.analyticsCount("Start", "L2_EndCardShow"), 1);
    EXPECT_EQ(ads->mrecShows, 1);

    // A second completion event changes nothing.
    EventsManager::onLevelComplete();
    h.Advance(0.5f);
    // The first completion already brought each of these counts to 1, so a repeat that got through
    // would show up as 2.
    EXPECT_EQ(h.analyticsCount("L2_Complete"), 1);
    EXPECT_EQ(h.analyticsCount("LevelFinished", "2"), 1);
    EXPECT_EQ(h.analyticsCount("L2_EndCardShow"), 1);
    EXPECT_EQ(ads->mrecShows, 1);
}

TEST_F(GameplayTest, EndCardRunsOnRealTimeAndTheAdvanceOnGameTime) {
    harness::TestAds* ads = h.InstallAds();
    ASSERT_TRUE(Play(2));
    const int first = Id(gm());
    ASSERT_TRUE(Complete());
    // Stopping game time separates the two timers. The end card still arrives, so it runs on real
    // time, while the advance to the next level has to stand still.
    engine::Time::SetTimeScale(0.0f);
    h.Advance(0.5f);
    EXPECT_TRUE(h.endCardShown());
    h.Advance(5.0f);  // paused: the 3 s advance does not run
    EXPECT_EQ(Id(gm()), first);
    EXPECT_EQ(h.analyticsCount("L2_EndCardClose"), 0);

    engine::Time::SetTimeScale(1.0f);
    // Game time has stood still since just after completion, so the 3 s start counting here. After
    // 2.8 s the old controller is still there, and after 3.2 s the next level is stored and its
    // scene loaded.
    h.Advance(2.8f);
    EXPECT_EQ(Id(gm()), first);
    h.Advance(0.4f);
    EXPECT_EQ(h.storedLevel(), 3);
    EXPECT_EQ(h.activeScene(), "GamePlayScene");
    ASSERT_NE(gm(), nullptr);
    EXPECT_NE(Id(gm()), first);  // a fresh scene and controller
    EXPECT_EQ(h.analyticsCount("Complete", "L2_EndCardClose"), 1);
    EXPECT_EQ(ads->interstitialRequests, 1);
    EXPECT_TRUE(Logged("Level Value is 3 And Total Level Count is 5"));
    EXPECT_TRUE(Logged("Current Level is 3"));
}

TEST_F(GameplayTest, NextWithinTheWindowLeavesOnceAndTheAdvanceThenDoesNothing) {
    harness::TestAds* ads = h.InstallAds();
    ASSERT_TRUE(Play(2));
    ASSERT_TRUE(Complete());
    // One second is late enough for the end card to be up, at about 0.5 s, and early enough that
    // the automatic advance at 3 s has not run.
    h.Advance(1.0f);
    // Sounds are counted from the start of the test, so the earlier number is kept and subtracted.
    const int taps = h.soundsPlayed("Tap");
    Press("Canvas/EndCard/Card/NextButton");
    // The second press comes before any frame has passed, while the old scene is still there. It
    // must add no sound, report, ad or level step.
    Press("Canvas/EndCard/Card/NextButton");
    EXPECT_EQ(h.soundsPlayed("Tap") - taps, 1);
    EXPECT_EQ(h.analyticsCount("Extra", "Gameplay_L2_Next"), 1);
    EXPECT_EQ(h.analyticsCount("L2_EndCardClose"), 1);
    EXPECT_EQ(ads->interstitialRequests, 1);
    EXPECT_EQ(h.storedLevel(), 3);

    // This goes past the moment of the old advance. Had that still been running, it would have
    // added a close report and an ad request and moved the stored level past 3.
    h.Advance(4.0f);
    EXPECT_EQ(h.analyticsCount("L2_EndCardClose"), 1);
    EXPECT_EQ(ads->interstitialRequests, 1);
    EXPECT_EQ(h.storedLevel(), 3);
    EXPECT_EQ(h.analyticsCount("Start", "L3_Start"), 1);
}

TEST_F(GameplayTest, ReplayReloadsTheSameLevelOnce) {
    harness::TestAds* ads = h.InstallAds();
    ASSERT_TRUE(Play(2));
    ASSERT_TRUE(Complete());
    h.Advance(0.5f);
    const int first = Id(gm());
    Press("Canvas/EndCard/Card/ReplayButton");
    Press("Canvas/EndCard/Card/ReplayButton");
    EXPECT_EQ(h.analyticsCount("Extra", "Gameplay_L2_Replay"), 1);
    // Level input is already held before the reload, so the old level takes no taps while it waits
    // to be replaced.
    EXPECT_TRUE(GameBase::isInputDisabled);
    h.Step();
    ASSERT_NE(gm(), nullptr);
    EXPECT_NE(Id(gm()), first);
    EXPECT_EQ(h.storedLevel(), 2);
    // An advance left over from the first round would fire within these 4 s and store level 3, so
    // a stored 2 shows that it went with the old scene.
    h.Advance(4.0f);
    EXPECT_EQ(h.storedLevel(), 2);
    // A replay doesn't count as closing the end card and asks for no ad, unlike Next and Home.
    EXPECT_EQ(h.analyticsCount("L2_EndCardClose"), 0);
    EXPECT_EQ(ads->interstitialRequests, 0);
    // Two starts are right here: one from Play and one from the reload.
    EXPECT_EQ(h.analyticsCount("Start", "L2_Start"), 2);
}

// closeEvents is 0 when Home is pressed during play, as there is no end card to close, and 1 when
// it is pressed on the card.
struct HomeCase {
    const char* name;
    bool completed;
    const char* button;
    int closeEvents;
};

class HomeTest : public GameplayTest, public ::testing::WithParamInterface<HomeCase> {};

TEST_P(HomeTest, SavesTheHomeFlagAndOpensLevelSelection) {
    const HomeCase& c = GetParam();
    harness::TestAds* ads = h.InstallAds();
    ASSERT_TRUE(Play(2));
    if (c.completed) {
        ASSERT_TRUE(Complete());
        h.Advance(0.5f);
    }
    Press(c.button);
    // No frame has run since the press. The double leaves interstitials off by default, so the
    // request is answered at once and the quit is reported inside the press itself.
    EXPECT_EQ(h.analyticsCount("Complete", "L2_EndCardClose"), c.closeEvents);
    EXPECT_EQ(ads->interstitialRequests, 1);
    EXPECT_EQ(h.analyticsCount("LevelQuit", "2"), 1);
    EXPECT_TRUE(PlayerPrefsManager::LevelSelectionOpenedFromGameplayHome());
    // A clean store means the flag has been written out before the scene changes, so it survives
    // the game being closed at this point.
    EXPECT_FALSE(engine::Prefs::store().dirty());  // saved
    h.Step();
    EXPECT_EQ(h.activeScene(), "LevelSelection");
    EXPECT_EQ(gm(), nullptr);
    EXPECT_EQ(h.storedLevel(), 2);
}

INSTANTIATE_TEST_SUITE_P(Gameplay, HomeTest,
                         ::testing::Values(HomeCase{"DuringPlay", false, "Canvas/HomeAndSkip/HomeButton", 0},
                                           HomeCase{"FromTheEndCard", true, "Canvas/EndCard/Card/HomeButton", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameplayTest, HomeWaitsForTheInterstitialAndNavigatesOnce) {
    harness::TestAds* ads = h.InstallAds();
    // From here on a requested ad stays open until the test closes it, which gives a gap between
    // pressing Home and leaving the scene.
    ads->showInterstitials = true;
    ASSERT_TRUE(Play(2));
    Press("Canvas/HomeAndSkip/HomeButton");
    Press("Canvas/HomeAndSkip/HomeButton");
    EXPECT_EQ(ads->interstitialRequests, 1);
    EXPECT_TRUE(ads->interstitialOpen());

    // A completion while the ad shows still gets its reports and end card, but no advance.
    EventsManager::onLevelComplete();
    // Four seconds would be enough for both the end card and the advance at 3 s. Only the card
    // comes, because leaving through Home is already under way.
    h.Advance(4.0f);
    EXPECT_EQ(h.analyticsCount("L2_Complete"), 1);
    EXPECT_TRUE(h.endCardShown());
    EXPECT_EQ(h.analyticsCount("L2_EndCardClose"), 0);
    EXPECT_EQ(h.analyticsCount("LevelQuit", "2"), 0);
    EXPECT_EQ(h.activeScene(), "GamePlayScene");

    // Closing the ad lets the waiting Home press finish: the quit is reported during this call and
    // the scene changes on the next frame.
    ASSERT_TRUE(ads->CloseInterstitial());
    EXPECT_EQ(h.analyticsCount("LevelQuit", "2"), 1);
    h.Step();
    EXPECT_EQ(h.activeScene(), "LevelSelection");
    EXPECT_EQ(h.storedLevel(), 2);
}

TEST_F(GameplayTest, LastLevelWrapsToOneAndOpensLevelSelection) {
    ASSERT_TRUE(Play(5));
    ASSERT_TRUE(Complete());
    h.Advance(3.2f);
    EXPECT_EQ(h.storedLevel(), 1);
    EXPECT_EQ(h.activeScene(), "LevelSelection");
    EXPECT_EQ(h.analyticsCount("L5_EndCardClose"), 1);
    // The value logged is the plain next number, 6, before it is wrapped. What gets stored is 1.
    EXPECT_TRUE(Logged("Level Value is 6 And Total Level Count is 5"));
    EXPECT_FALSE(Logged("Current Level is 6"));
}

// ---- progress survives a kill ----

enum class Earned { Skip, Completion };
// GoogleTest finds this function through the type of its argument and uses it to show the
// parameter by name in its messages.
void PrintTo(Earned e, std::ostream* os) { *os << (e == Earned::Skip ? "skip" : "completion"); }

/// The player of a child process: plays level 2 on the store in `folder` and earns level 3.
class KilledPlayer : public GameplayTest {
public:
    explicit KilledPlayer(const std::filesystem::path& folder) : GameplayTest(InFolder(folder)) {}
    // The base class leaves TestBody pure virtual. The empty body lets the child create this
    // fixture with new, outside the test runner, just for its helpers.
    void TestBody() override {}
    /// Empty once the stored level reads 3, else what went wrong.
    std::string Earn(Earned how) {
        // A skip needs a granted reward, and without an ads service the click is only reported. A
        // completion stores the next level without ads.
        if (how == Earned::Skip) h.InstallAds();
        if (!Play(2)) return "level 2 did not start";
        if (how == Earned::Skip) {
            // The button is looked up here and not through Press(), whose ASSERT would fail in the
            // child, where the parent can't see it. Problems are returned as text and sent over
            // the pipe.
            GameObject* skip = h.Find("Canvas/HomeAndSkip/SkipButton");
            auto* button = skip ? skip->GetComponent<engine::Button>() : nullptr;
            if (!button) return "no skip button";
            button->Press();
        } else if (!Complete()) {
            return "level 2 did not complete";
        }
        // A completion takes about 3 s to advance and a skip well under 1 s, so 5 s covers both.
        if (!h.AdvanceUntil([&] { return h.storedLevel() == 3; }, 5.0f)) return "the stored level never read 3";
        return {};
    }
    static harness::GameplayConfig InFolder(const std::filesystem::path& folder) {
        harness::GameplayConfig c = Config();
        // This folder is what links the two processes: the child writes its store there and the
        // restarted game reads it back.
        c.dataFolder = folder;
        return c;
    }
};

// Derived from the plain test class, so this test has no harness of its own open when it forks.
// The child builds one for itself, and the parent builds one only after the child is dead.
class KillTest : public ::testing::TestWithParam<Earned> {};

// A child process earns the next level and is killed (SIGKILL, no shutdown) right after the frame
// that stored it; the game started again on the same folder resumes at that level.
TEST_P(KillTest, TheRestartResumesAtTheEarnedLevel) {
    testutil::TempDir folder;
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        // One letter leads the message: K for success, or F followed by the reason, for example
        // "Fno skip button".
        std::string report;
        {
            auto* player = new KilledPlayer(folder.path());  // never destroyed: the process dies mid-game
            const std::string why = player->Earn(GetParam());
            report = why.empty() ? "K" : "F" + why;
        }
        (void)!::write(pipeFds[1], report.data(), report.size());
        // The child waits here to be killed. Leaving this block would run destructors and the rest
        // of the test in the child too. pause() returns after a handled signal, hence the loop.
        for (;;) ::pause();
    }
    ::close(pipeFds[1]);
    // The parent has closed its own write end by now. If the child dies early, the pipe therefore
    // reports its end and read gives 0, with no need to sit out the full time limit.
    pollfd p{pipeFds[0], POLLIN, 0};
    std::string report(256, '\0');
    ssize_t got = 0;
    // The limit of 120000 ms keeps a hanging child from hanging the whole test run.
    if (::poll(&p, 1, 120'000) == 1) got = ::read(pipeFds[0], report.data(), report.size());
    // A timeout, a failed read and an early end of the child all leave an empty string, which
    // can't equal "K" below.
    report.resize(got > 0 ? static_cast<size_t>(got) : 0);
    ::kill(child, SIGKILL);
    // SIGKILL can't be caught, so no shutdown code gets to save anything. Waiting for the child
    // makes sure that it is gone before the same folder is opened again.
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeFds[0]);
    // Checked only after the kill, the wait and the close, so a failure here leaves no child or
    // open pipe behind.
    ASSERT_EQ(report.substr(0, 1), "K") << "the child: " << report;

    // A second game on the same folder. Its stored level can only come from what the child had
    // written out before it was killed.
    harness::GameplayHarness restarted(KilledPlayer::InFolder(folder.path()));
    EXPECT_EQ(restarted.storedLevel(), 3);
}

INSTANTIATE_TEST_SUITE_P(Gameplay, KillTest, ::testing::Values(Earned::Skip, Earned::Completion),
                         [](const auto& info) { return info.param == Earned::Skip ? "AfterASkip" : "AfterACompletion"; });

// ---- skip and hint ----

TEST_F(GameplayTest, SkipRewardAdvancesOnRealTimeWithoutCompletion) {
    harness::TestAds* ads = h.InstallAds();
    ASSERT_TRUE(Play(2));
    // One widget is revealed and level 2 is being played, so the skip should reveal the next one
    // and raise this to 2.
    engine::Prefs::SetInt("WidgetInfo", 1);
    engine::Time::SetTimeScale(0.0f);  // the skip steps run on unscaled time
    Press("Canvas/HomeAndSkip/SkipButton");
    EXPECT_TRUE(gm()->isSkipped);
    EXPECT_EQ(h.analyticsCount("Extra", "Gameplay_L2_SkipClick"), 1);
    EXPECT_EQ(h.analyticsCount("LevelSkip", "2"), 1);
    EXPECT_EQ(ads->rewardedRequests, 1);

    // The skip runs in steps of real time: nothing is granted after 0.05 s, the grant is reported
    // by 0.15 s, and the next level is stored by 0.35 s.
    h.Advance(0.05f);
    EXPECT_EQ(h.analyticsCount("Gameplay_L2_SkipGranted"), 0);
    h.Advance(0.1f);
    EXPECT_EQ(h.analyticsCount("Extra", "Gameplay_L2_SkipGranted"), 1);
    EXPECT_EQ(h.analyticsCount("Firebase", "Level_2_Skip"), 1);
    EXPECT_FALSE(Active("Canvas/HomeAndSkip"));
    EXPECT_TRUE(Active("Canvas/HintHolder/HintButton"));
    EXPECT_TRUE(Active("Canvas/InGameUI"));
    EXPECT_EQ(engine::Prefs::GetInt("WidgetInfo"), 2);
    // The widget has already moved on while the stored level has not: the reward and the advance
    // are separate steps.
    EXPECT_EQ(h.storedLevel(), 2);

    h.Advance(0.2f);
    EXPECT_EQ(h.storedLevel(), 3);
    EXPECT_EQ(h.analyticsCount("L2_EndCardClose"), 1);
    EXPECT_EQ(ads->interstitialRequests, 1);
    // One more frame loads the next scene. The old level is then checked for completion reports,
    // since a skip must not be counted as a win.
    h.Step();
    EXPECT_EQ(h.analyticsCount("L2_Complete"), 0);
    EXPECT_EQ(h.analyticsCount("LevelFinished", "2"), 0);
    EXPECT_EQ(h.analyticsCount("Start", "L3_Start"), 1);
}

// grant has a meaning only when ads is true, because without a service there is nobody to grant
// the reward.
struct SkipCase {
    const char* name;
    bool ads;
    bool grant;
};

class SkipWithoutRewardTest : public GameplayTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SkipWithoutRewardTest, OnlyReportsTheClick) {
    const SkipCase& c = GetParam();
    if (c.ads) h.InstallAds()->grantRewards = c.grant;
    ASSERT_TRUE(Play(2));
    const int id = Id(gm());
    Press("Canvas/HomeAndSkip/SkipButton");
    h.Advance(1.0f);
    EXPECT_EQ(h.analyticsCount("Gameplay_L2_SkipClick"), 1);
    EXPECT_EQ(h.analyticsCount("LevelSkip", "2"), 1);
    EXPECT_EQ(h.analyticsCount("Gameplay_L2_SkipGranted"), 0);
    EXPECT_EQ(h.storedLevel(), 2);
    // The same id means that the scene was never reloaded, which the unchanged stored level alone
    // would not show.
    EXPECT_EQ(Id(gm()), id);
    EXPECT_TRUE(Active("Canvas/HomeAndSkip/SkipButton"));
}

INSTANTIATE_TEST_SUITE_P(Gameplay, SkipWithoutRewardTest,
                         ::testing::Values(SkipCase{"NoAdsService", false, false},
                                           SkipCase{"RewardNotEarned", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameplayTest, HintWithoutABulbOnlyWarns) {
    harness::TestAds* ads = h.InstallAds();
    ASSERT_TRUE(Play(2));
    // The reference is cleared after the start, so the handler is missing at the moment of the
    // click.
    gm()->hintBulbHandler = nullptr;
    const int taps = h.soundsPlayed("Tap");
    const size_t warnings = h.warnings().size();
    Press("Canvas/HintHolder/HintButton");
    // An ASSERT, because back() on an empty list would be undefined behaviour.
    ASSERT_EQ(h.warnings().size(), warnings + 1);
    EXPECT_EQ(h.warnings().back(), "Hint button clicked, but HintBulbHandler is not assigned.");
    EXPECT_EQ(ads->rewardedRequests, 0);
    EXPECT_EQ(h.analyticsCount("Gameplay_L2_HintClick"), 0);
    // The missing handler is noticed before the tap sound, the report and the ad request, so the
    // click leaves nothing behind except the warning.
    EXPECT_EQ(h.soundsPlayed("Tap"), taps);
}

// ---- stored progress ----

struct LockedCase {
    const char* name;
    bool locked;
    int level;
    // An empty optional differs from 0 here. In stored it means that the test writes no value, and
    // in expected it means that the key must not exist after completion.
    std::optional<int> stored;  // "UnlockedLevel" before completion; nullopt: never written
    std::optional<int> expected;
};

class LockedProgressTest : public GameplayTest, public ::testing::WithParamInterface<LockedCase> {};

TEST_P(LockedProgressTest, CompletionRaisesTheUnlockedLevel) {
    const LockedCase& c = GetParam();
    h.service()->currentGameState =
        c.locked ? Velmora::Core::GameState::Locked : Velmora::Core::GameState::NormalGameState;
    // The result is not checked because two cases ask for levels 0 and 9, which are not in the
    // table and are replaced by real ones.
    h.PlayLevel(c.level);
    // Written after the level has started, so the value affects what the completion does and not
    // which level is played.
    if (c.stored) engine::Prefs::SetInt("UnlockedLevel", *c.stored);
    // The event is raised directly, without a tap or a delay, and is handled within the call, so
    // the results can be read on the next lines.
    EventsManager::onLevelComplete();
    ASSERT_TRUE(gm()->IsFirstTime);
    // Completing level 2 offers 3 as the new value: it is stored if nothing was there, while an
    // existing 4 stays. Completing level 5 offers 6, which is cut to 5. The fallback of -1 makes a
    // missing key fail the check.
    if (c.expected) EXPECT_EQ(engine::Prefs::GetInt("UnlockedLevel", -1), *c.expected);
    else EXPECT_FALSE(engine::Prefs::HasKey("UnlockedLevel"));
}

// Five levels in the table.
INSTANTIATE_TEST_SUITE_P(
    Gameplay, LockedProgressTest,
    ::testing::Values(LockedCase{"NextLevelUnlocks", true, 2, std::nullopt, 3},
                      LockedCase{"LastLevelStaysInTheTable", true, 5, std::nullopt, 5},
                      LockedCase{"HigherStoredValueKept", true, 2, 4, 4},
                      LockedCase{"OutOfRangeStoredValueCountsAsTheLast", true, 2, 9, 9},
                      LockedCase{"LevelZeroUnlocksTwo", true, 0, std::nullopt, 2},
                      LockedCase{"LevelBeyondTheTablePlaysTheUnlockedOne", true, 9, 1, 2},
                      LockedCase{"NormalModeWritesNothing", false, 2, std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// A widget is revealed only when the completed level is the next in line, revealed + 1. With 1
// revealed, level 2 gives 2. With 0 revealed, level 3 leaves it at 0, as level 1 would be next.
struct WidgetCase {
    const char* name;
    int levels;
    int revealed;  // "WidgetInfo" before completion
    int level;
    int expected;
    // A page is added when the new count is a multiple of 16 and more levels follow: 16 of 20 adds
    // one, 16 of 16 adds none.
    int pageStep;
    bool logged;
};

class WidgetRevealTest : public GameplayTest, public ::testing::WithParamInterface<WidgetCase> {};

TEST_P(WidgetRevealTest, CompletionRevealsTheNextWidget) {
    const WidgetCase& c = GetParam();
    // The catalogue becomes as many copies of the same small level as the case needs, so level 32
    // can be played without 32 prefabs.
    h.SetLevels(std::vector<std::string>(c.levels, kTapLevel));
    engine::Prefs::SetInt("WidgetInfo", c.revealed);
    // Page count and current page start at different numbers, 3 and 2, so that a mix-up of the two
    // would show. A new page makes them 4 and 3.
    PlayerPrefsManager::SetPageCount(3);
    PlayerPrefsManager::SetCurrentPage(2);
    ASSERT_TRUE(h.PlayLevel(c.level));
    EventsManager::onLevelComplete();

    EXPECT_EQ(engine::Prefs::GetInt("WidgetInfo"), c.expected);
    EXPECT_EQ(PlayerPrefsManager::pageCount(), 3 + c.pageStep);
    EXPECT_EQ(PlayerPrefsManager::CurrentPage(), 2 + c.pageStep);
    // There is no space before the last number because Logged() compares whole lines and the
    // game's message has none.
    const std::string line = fmt::format("Current active Widget is {} and Active level is{}", c.revealed + 1, c.level);
    EXPECT_EQ(Logged(line), c.logged) << line;
    EXPECT_EQ(Logged(fmt::format("getPageInfo is a multiple of 16: {}", c.expected)), c.pageStep == 1);
}

INSTANTIATE_TEST_SUITE_P(Gameplay, WidgetRevealTest,
                         ::testing::Values(WidgetCase{"NextWidget", 5, 1, 2, 2, 0, true},
                                           WidgetCase{"NotTheNextOne", 5, 0, 3, 0, 0, true},
                                           WidgetCase{"AllRevealed", 5, 5, 5, 5, 0, false},
                                           WidgetCase{"SixteenthOpensAPage", 20, 15, 16, 16, 1, true},
                                           WidgetCase{"ThirtySecondOpensAPage", 40, 31, 32, 32, 1, true},
                                           WidgetCase{"SixteenthOfSixteenOpensNone", 16, 15, 16, 16, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- scene end ----

class SceneEndTest : public GameplayTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SceneEndTest, ReleasesCachedAssetsAndMendsTheGameplayChannels) {
    const bool release = GetParam();
    ASSERT_TRUE(Play(2));
    gm()->releaseLevelAssetsOnExit = release;
    // The record belongs to the service and outlives the scene, so it can still be read after the
    // level has gone.
    auto record = h.service()->GetLevelData(2);
    // The test gives the record a hint sprite itself, so there is something to release besides the
    // template, which playing the level has put there.
    record->HintSprite = engine::Sprite::Load("white");
    ASSERT_TRUE(record->LevelTemplate);
    Velmora::Core::SoundManager* sounds = h.service()->soundManager.get();
    const AudioSources gameplay[] = {AudioSources::gameplaySounds, AudioSources::gameplaySounds2,
                                     AudioSources::vocalAppreicate};
    // Each gameplay channel gets a clip, so that an empty clip later on must come from the
    // clean-up.
    for (AudioSources ch : gameplay) sounds->PlaySound(ch, "Sounds/Gameplay/", "Tap", true);
    // Two ways to leave a channel broken: this one is silent at once, and the next is half a
    // second into a 5 s fade when the scene ends.
    sounds->SetupAudioSourceVolume(AudioSources::gameplaySounds2, 0.0f, 0.0f);
    sounds->SetupAudioSourceVolume(AudioSources::vocalAppreicate, 0.0f, 5.0f);  // still fading at the end
    h.Advance(0.5f);

    Press("Canvas/HomeAndSkip/HomeButton");
    h.Step();
    ASSERT_EQ(h.activeScene(), "LevelSelection");
    EXPECT_EQ(static_cast<bool>(record->LevelTemplate), !release);
    EXPECT_EQ(static_cast<bool>(record->HintSprite), !release);
    // A fade that was still running would pull the volume away from 1 during this second, so the
    // check also shows that it was stopped.
    h.Advance(1.0f);
    for (AudioSources ch : gameplay) {
        engine::AudioSource* source = sounds->GetAudioSource(ch);
        // The clip is dropped only when assets are released, but the volume is back at 1 in both
        // cases.
        EXPECT_EQ(source->clip == nullptr, release) << static_cast<int>(ch);
        EXPECT_FLOAT_EQ(source->volume, 1.0f) << static_cast<int>(ch);
    }
}

INSTANTIATE_TEST_SUITE_P(Gameplay, SceneEndTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Release" : "KeepAssets"; });

// ---- interface ----

TEST_F(GameplayTest, DisableUIHidesTheButtonsBeforeCompletion) {
    ASSERT_TRUE(Play(2));
    EventsManager::onDisableUI();
    EXPECT_FALSE(Active("Canvas/HintHolder"));
    EXPECT_FALSE(Active("Canvas/HomeAndSkip"));
    EXPECT_FALSE(Active("Canvas/InGameUI"));
    EXPECT_EQ(gm()->gameState, GameState::GamePlaying);
    // Hiding the buttons is not a completion: the state stays as it was and the hand belongs to
    // the later step.
    EXPECT_FALSE(h.handShown());
}

TEST_F(GameplayTest, WithoutAnEndCardTheHandStillHidesAndTheAdStillShows) {
    harness::TestAds* ads = h.InstallAds();
    ASSERT_TRUE(Play(2));
    // The card's pointer is kept before the reference is cleared, as the test needs it below to
    // see that the object was left alone.
    GameObject* card = ui()->completeUi.get();
    ui()->completeUi = nullptr;
    ASSERT_TRUE(Complete());
    h.Advance(0.5f);
    EXPECT_FALSE(h.handShown());
    EXPECT_FALSE(card->activeSelf());
    EXPECT_EQ(ads->mrecShows, 1);
    EXPECT_EQ(h.analyticsCount("L2_EndCardShow"), 0);
}

TEST_F(GameplayTest, DisableHomeAndSkipSwapsTheGroups) {
    ASSERT_TRUE(Play(2));
    // false hides Home and Skip and shows the hint button, and true does the reverse. The object
    // therefore follows the argument, whatever the method's name suggests.
    ui()->DisableHomeAndSKip(false);
    EXPECT_FALSE(Active("Canvas/HomeAndSkip"));
    EXPECT_TRUE(Active("Canvas/HintHolder/HintButton"));
    ui()->DisableHomeAndSKip(true);
    EXPECT_TRUE(Active("Canvas/HomeAndSkip"));
    EXPECT_FALSE(Active("Canvas/HintHolder/HintButton"));
    EXPECT_FALSE(Active("Canvas/InGameUI"));
}

// ---- the picture ----

/// The GL device comes before the harness and goes after it.
struct HeadlessDevice {
    std::unique_ptr<engine::gl::Device> device = engine::gl::Device::CreateHeadless(540, 960);
};

/// The scene drawn on the offscreen GL driver at half the reference size.
class GameplayPictureTest : public HeadlessDevice, public GameplayTest {
protected:
    static constexpr int kW = 540, kH = 960;
    static harness::GameplayConfig PictureConfig() {
        harness::GameplayConfig c = Config();
        c.harness.screenWidth = kW;
        c.harness.screenHeight = kH;
        return c;
    }
    GameplayPictureTest() : GameplayTest(PictureConfig()) {}
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, so the code below can use device
        // without checking it for null.
        if (!device) GTEST_SKIP() << "no OpenGL ES 3 context: run with SDL_VIDEODRIVER=offscreen";
    }
    /// A point of the end card away from its words and buttons: (-400, 250) canvas units from the
    /// centre, the canvas being 1080 x 1920 units on 540 x 960 pixels.
    engine::Color CardPoint() { return device->screen().ReadPixels().GetPixel(kW / 2 - 200, kH / 2 + 125); }
    static bool Near(engine::Color a, engine::Color b) {
        // The tolerance of 0.04 is about 10 steps of 255 in each colour, which allows for rounding
        // in the drawing. Alpha is not compared.
        return std::fabs(a.r - b.r) < 0.04f && std::fabs(a.g - b.g) < 0.04f && std::fabs(a.b - b.b) < 0.04f;
    }
};

TEST_F(GameplayPictureTest, SceneDrawsAndTheEndCardCoversTheView) {
    const std::string dir = ::testing::TempDir();
    const engine::Color card{1.0f, 250.0f / 255.0f, 240.0f / 255.0f, 1.0f};  // the card's fill
    ASSERT_TRUE(Play(2));
    ASSERT_TRUE(h.Screenshot(dir + "gameplay_start.png"));
    // The same point must not have the card's colour beforehand, or the match at the end would
    // prove nothing.
    EXPECT_FALSE(Near(CardPoint(), card));

    ASSERT_TRUE(Complete());
    h.Advance(0.1f);
    ASSERT_TRUE(h.Screenshot(dir + "gameplay_hand.png"));
    // Together with the 0.1 s above this makes 0.6 s after completion, past the 0.5 s by which the
    // card has replaced the hand.
    h.Advance(0.5f);
    ASSERT_TRUE(h.Screenshot(dir + "gameplay_end_card.png"));
    EXPECT_TRUE(Near(CardPoint(), card));
}

}  // namespace
}  // namespace gameplaytest
