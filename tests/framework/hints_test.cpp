// The gameplay scene's hint bulb: its drop-in, the idle pulse, the hint video and its grant, the
// paper toggle and its input gate, the hint picture, and hiding at the level's end, played through
// the real gameplay scene.
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/gl/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/catalog/LevelCatalog.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "framework/hints/HintBulbHandler.h"
#include "framework/service/ServiceManager.h"
#include "framework/state/PlayerPrefsManager.h"
#include "tools/harness/GameplayHarness.h"

namespace hintstest {
namespace {

using engine::GameObject;
using harness::GameplayHarness;
using Velmora::Trickset::EventsManager;
using Velmora::Trickset::GameBase;
using Velmora::Trickset::GameManager;
using Velmora::Trickset::HintBulbHandler;
using Velmora::Trickset::PlayerPrefsManager;

constexpr const char* kBulb = "Canvas/HintHolder/HintButton";
constexpr float kFrame = 1.0f / 60.0f;  // the harness's clock, seconds
const engine::Vector2 kOpen{0.0f, 0.0f};
const engine::Vector2 kClosed{1132.0f, 16.0f};

harness::GameplayConfig Config() {
    harness::GameplayConfig c;
    c.overlayRoot = TRICKSET_TEST_DATA_DIR "/data/hints";
    c.catalogPath = "Data/HintsTestCatalog";  // level 1 has a hint picture, 2 a blank path, 3 a missing one
    return c;
}

// ---- fixture ----

class HintsTest : public ::testing::Test {
protected:
    HintsTest() : HintsTest(Config()) {}
    explicit HintsTest(harness::GameplayConfig config) : h(std::move(config)) {}
    ~HintsTest() override { engine::Time::SetTimeScale(1.0f); }

    GameManager* gm() const { return h.gameManager(); }
    HintBulbHandler* bulb() const { return gm() ? gm()->hintBulbHandler.get() : nullptr; }
    GameObject* bulbObject() const { return bulb() ? bulb()->hangingObject.get() : nullptr; }
    engine::Vector2 paper() const { return bulb()->hintPaper->anchoredPosition(); }
    float bulbScale() const { return bulbObject()->transform()->localScale().x; }

    /// Plays level n and steps until the bulb has dropped in and its sound has played.
    void ShowBulb(int n = 1) {
        ASSERT_TRUE(h.PlayLevel(n));
        ASSERT_NE(bulb(), nullptr);
        ASSERT_TRUE(h.AdvanceUntil([&] { return bulb()->isChangingPos; }, 5.0f));
        h.Advance(0.8f);
    }
    /// Presses the bulb's button from code.
    void PressBulb() { Press(kBulb); }
    void Press(std::string_view path) {
        GameObject* go = h.Find(path);
        ASSERT_NE(go, nullptr) << path;
        ASSERT_NE(go->GetComponent<engine::Button>(), nullptr) << path;
        go->GetComponent<engine::Button>()->Press();
    }
    /// Shows the bulb, buys the hint through the test ads and lets the paper slide in.
    void Grant(int n = 1) {
        h.InstallAds();
        ShowBulb(n);
        PressBulb();
        h.Advance(0.9f);  // 0.1 s delay + 0.75 s slide
    }
    bool Active(std::string_view path) const {
        GameObject* go = h.Find(path);
        return go && go->activeInHierarchy();
    }
    /// Plays of `clip` on the channel object `channel`.
    int Played(std::string_view clip, std::string_view channel) const {
        int n = 0;
        for (const auto& s : h.sounds()) n += (s.clip == clip && s.sourceName == channel) ? 1 : 0;
        return n;
    }
    bool HasError(std::string_view text) const {
        for (const auto& e : h.errors())
            if (e == text) return true;
        return false;
    }

    GameplayHarness h;
};

void ExpectAt(engine::Vector2 actual, engine::Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

// ---- the drop-in ----

TEST_F(HintsTest, BulbDropsInAfterThreeAndAHalfSecondsWhateverTheSceneSays) {
    PlayerPrefsManager::SetLevelPrefs(1);
    engine::SceneManager::LoadScene("GamePlayScene");
    h.Step();  // loaded; the bulb starts next frame
    ASSERT_NE(bulb(), nullptr);
    bulb()->timeToShowHint = 20.0f;  // scene data cannot move the drop-in
    EXPECT_FLOAT_EQ(bulbScale(), 0.0f);

    ASSERT_TRUE(h.AdvanceUntil([&] { return bulb()->isChangingPos; }, 5.0f));
    EXPECT_FLOAT_EQ(bulb()->timeToShowHint, 3.5f);
    EXPECT_GE(bulb()->timeToAppear, 3.5f);
    EXPECT_LT(bulb()->timeToAppear, 3.5f + 2 * kFrame);
    EXPECT_TRUE(bulbObject()->activeSelf());

    h.Advance(0.35f);
    EXPECT_EQ(Played("hintAppear", "vocalAppreicate"), 0);
    EXPECT_GT(bulbScale(), 0.5f);
    EXPECT_LT(bulbScale(), 1.0f);
    h.Advance(0.1f);  // 0.4 s after the drop-in
    EXPECT_EQ(Played("hintAppear", "vocalAppreicate"), 1);
    h.Advance(0.4f);
    EXPECT_FLOAT_EQ(bulbScale(), 1.0f);
    EXPECT_EQ(h.soundsPlayed("hintAlert"), 0);
}

// ---- the idle pulse ----

enum class PulseSetUp { Displayed, GrantedPaperOpen, ToggledOpen, PaperInactive };

struct PulseCase {
    const char* name;
    PulseSetUp setUp;
    bool pulses;
};

class HintPulseTest : public HintsTest, public ::testing::WithParamInterface<PulseCase> {};

TEST_P(HintPulseTest, PulsesAfterThirteenSecondsWithoutATouch) {
    const PulseCase& c = GetParam();
    if (c.setUp == PulseSetUp::Displayed || c.setUp == PulseSetUp::PaperInactive) ShowBulb();
    else Grant();
    if (c.setUp == PulseSetUp::ToggledOpen) {
        PressBulb();  // closes the granted paper
        PressBulb();  // opens it again by the toggle
        ASSERT_TRUE(bulb()->hintAppeared);
    }
    if (c.setUp == PulseSetUp::PaperInactive) bulb()->hintPaper->gameObject()->SetActive(false);
    bulb()->timeforHint = 0.0f;
    const int alerts = h.soundsPlayed("hintAlert");

    h.Advance(13.2f);
    EXPECT_EQ(h.soundsPlayed("hintAlert"), alerts);
    h.Advance(0.2f);  // 10 / 0.75 = 13.3 s
    EXPECT_EQ(Played("hintAlert", "gameplaySounds2") - alerts, c.pulses ? 1 : 0);
    if (c.setUp == PulseSetUp::PaperInactive) {
        EXPECT_LT(bulb()->timeforHint, 1.0f);  // reset without a pulse
    }
    if (!c.pulses) {
        EXPECT_FLOAT_EQ(bulbScale(), 1.0f);
        return;
    }
    EXPECT_GT(bulbScale(), 1.0f);
    h.Advance(0.7f);  // four 0.15 s legs: out, back, out, back
    EXPECT_FLOAT_EQ(bulbScale(), 1.0f);
    h.Advance(13.3f);
    EXPECT_EQ(h.soundsPlayed("hintAlert") - alerts, 2);
}

INSTANTIATE_TEST_SUITE_P(Hints, HintPulseTest,
                         ::testing::Values(PulseCase{"Displayed", PulseSetUp::Displayed, true},
                                           PulseCase{"GrantedPaperOpen", PulseSetUp::GrantedPaperOpen, true},
                                           PulseCase{"PaperOpenedByTheToggle", PulseSetUp::ToggledOpen, false},
                                           PulseCase{"PaperObjectInactive", PulseSetUp::PaperInactive, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HintsTest, HoldingTheFingerDownKeepsThePulseAway) {
    ShowBulb();
    ASSERT_TRUE(h.press("Cat"));
    h.Advance(20.0f);
    EXPECT_EQ(h.soundsPlayed("hintAlert"), 0);
    ASSERT_TRUE(h.release());
    h.Advance(13.2f);  // the count starts again at the release
    EXPECT_EQ(h.soundsPlayed("hintAlert"), 0);
    h.Advance(0.2f);
    EXPECT_EQ(h.soundsPlayed("hintAlert"), 1);
}

// ---- the hint video and the paper ----

TEST_F(HintsTest, HintVideoRewardOpensThePaperAndHoldsLevelInput) {
    harness::TestAds* ads = h.InstallAds();
    ShowBulb();
    const int taps = h.soundsPlayed("Tap");
    PressBulb();
    EXPECT_EQ(h.soundsPlayed("Tap"), taps + 1);
    EXPECT_EQ(h.analyticsCount("Extra", "Gameplay_L1_HintClick"), 1);
    EXPECT_EQ(ads->rewardedRequests, 1);
    EXPECT_EQ(h.analyticsCount("Extra", "Gameplay_L1_HintGrant"), 1);
    EXPECT_FALSE(Active("Canvas/HomeAndSkip"));  // DisableHomeAndSKip(false)
    EXPECT_TRUE(Active(kBulb));
    EXPECT_TRUE(Active("Canvas/InGameUI"));

    h.Advance(0.05f);  // the grant waits 0.1 s
    EXPECT_FALSE(bulb()->isHintAppeared);
    EXPECT_FALSE(GameBase::isInputDisabled);
    h.Advance(0.07f);
    EXPECT_TRUE(bulb()->isHintAppeared);
    EXPECT_TRUE(bulb()->isChangePos);
    EXPECT_FALSE(bulb()->hintAppeared);
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_TRUE(Active("Canvas/HintPanel"));
    EXPECT_FALSE(Active(std::string(kBulb) + "/AdMark"));
    EXPECT_TRUE(Active(std::string(kBulb) + "/FreeMark"));
    auto record = h.service()->GetLevelData(1);
    ASSERT_NE(record->HintSprite.get(), nullptr);
    EXPECT_EQ(bulb()->levelHint->sprite.get(), record->HintSprite.get());

    h.Advance(0.75f);
    ExpectAt(paper(), kOpen);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);  // the gameplay scene never pauses time
}

TEST_F(HintsTest, AfterTheGrantTheBulbTogglesThePaperWithoutAVideo) {
    Grant();
    harness::TestAds* ads = h.InstallAds();
    const int taps = h.soundsPlayed("Tap");

    PressBulb();  // closes
    EXPECT_EQ(h.soundsPlayed("Tap"), taps + 2);  // the button's and the toggle's
    EXPECT_EQ(ads->rewardedRequests, 1);
    EXPECT_EQ(h.analyticsCount("Gameplay_L1_HintClick"), 1);
    EXPECT_FALSE(bulb()->isChangePos);
    EXPECT_FALSE(GameBase::isInputDisabled);
    EXPECT_FALSE(Active("Canvas/HintPanel"));
    h.Advance(0.55f);
    ExpectAt(paper(), kClosed);

    PressBulb();  // opens again
    EXPECT_TRUE(bulb()->isChangePos);
    EXPECT_TRUE(bulb()->hintAppeared);
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_TRUE(Active("Canvas/HintPanel"));
    h.Advance(0.55f);
    ExpectAt(paper(), kOpen);

    Press("Canvas/HintPaper/CloseButton");
    EXPECT_FALSE(GameBase::isInputDisabled);
    h.Advance(0.55f);
    ExpectAt(paper(), kClosed);
    EXPECT_EQ(ads->rewardedRequests, 1);
}

TEST_F(HintsTest, AToggleDuringTheGrantSlideEndsClosed) {
    h.InstallAds();
    ShowBulb();
    PressBulb();
    h.Advance(0.3f);  // the 0.75 s grant slide is under way
    PressBulb();
    h.Advance(1.0f);
    ExpectAt(paper(), kClosed);
    EXPECT_FALSE(GameBase::isInputDisabled);
}

struct NoRewardCase {
    const char* name;
    bool ads;  // a test double that never rewards; without it the game's own facade has no video
};

class HintWithoutRewardTest : public HintsTest, public ::testing::WithParamInterface<NoRewardCase> {};

TEST_P(HintWithoutRewardTest, LeavesThePaperClosed) {
    if (GetParam().ads) h.InstallAds()->grantRewards = false;
    ShowBulb();
    const int taps = h.soundsPlayed("Tap");
    PressBulb();
    h.Advance(1.0f);
    EXPECT_EQ(h.soundsPlayed("Tap"), taps + 1);
    EXPECT_EQ(h.analyticsCount("Gameplay_L1_HintClick"), 1);  // the service object's facade takes the click
    EXPECT_EQ(h.analyticsCount("Gameplay_L1_HintGrant"), 0);
    EXPECT_FALSE(bulb()->isHintAppeared);
    EXPECT_FALSE(GameBase::isInputDisabled);
    EXPECT_TRUE(Active("Canvas/HomeAndSkip"));
    ExpectAt(paper(), kClosed);
}

INSTANTIATE_TEST_SUITE_P(Hints, HintWithoutRewardTest,
                         ::testing::Values(NoRewardCase{"NoVideoAvailable", false}, NoRewardCase{"RewardNotEarned", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the hint picture ----

struct PictureCase {
    const char* name;
    int level;
    bool picture;
};

class HintPictureTest : public HintsTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(HintPictureTest, PaperOpensWithTheLevelsPictureOrEmptyWithAnError) {
    const PictureCase& c = GetParam();
    Grant(c.level);
    const std::string error = "Hint sprite not found for level " + std::to_string(c.level) + ".";
    EXPECT_EQ(HasError(error), !c.picture);
    EXPECT_EQ(bulb()->levelHint->sprite.get() != nullptr, c.picture);
    EXPECT_TRUE(bulb()->isChangePos);
    EXPECT_TRUE(GameBase::isInputDisabled);
    ExpectAt(paper(), kOpen);
}

INSTANTIATE_TEST_SUITE_P(Hints, HintPictureTest,
                         ::testing::Values(PictureCase{"FromTheLevelTable", 1, true},
                                           PictureCase{"BlankPath", 2, false},
                                           PictureCase{"MissingFile", 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the level's end ----

enum class LevelEvent { DisableUI, LevelComplete };

struct HideCase {
    const char* name;
    bool displayFirst;
    LevelEvent event;
};

class HintHideTest : public HintsTest, public ::testing::WithParamInterface<HideCase> {};

TEST_P(HintHideTest, TheBulbGoesWhenTheLevelEnds) {
    const HideCase& c = GetParam();
    if (c.displayFirst) {
        ShowBulb();
    } else {
        ASSERT_TRUE(h.PlayLevel(1));
        h.Advance(1.0f);
    }
    if (c.event == LevelEvent::DisableUI) EventsManager::onDisableUI();
    else EventsManager::onLevelComplete();
    h.Advance(2.9f);  // past the drop-in time, before the automatic advance at 3 s
    if (c.event == LevelEvent::DisableUI) EXPECT_FALSE(Active("Canvas/HintHolder"));
    else EXPECT_FALSE(bulbObject()->activeSelf());
    if (!c.displayFirst) {
        EXPECT_FALSE(bulb()->isChangingPos);
        EXPECT_EQ(h.soundsPlayed("hintAppear"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Hints, HintHideTest,
                         ::testing::Values(HideCase{"DisableUIHidesTheHolder", true, LevelEvent::DisableUI},
                                           HideCase{"LevelCompleteHidesTheBulb", true, LevelEvent::LevelComplete},
                                           HideCase{"CompletedBeforeTheDropNeverShows", false, LevelEvent::LevelComplete}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the picture ----

/// The GL device comes before the harness and goes after it.
struct HeadlessDevice {
    std::unique_ptr<engine::gl::Device> device = engine::gl::Device::CreateHeadless(540, 960);
};

/// The gameplay scene drawn on the offscreen GL driver as a portrait phone at half the reference size.
class HintPictureFrameTest : public HeadlessDevice, public HintsTest {
protected:
    static constexpr int kW = 540, kH = 960;
    static harness::GameplayConfig FrameConfig() {
        harness::GameplayConfig c = Config();
        c.harness.screenWidth = kW;
        c.harness.screenHeight = kH;
        return c;
    }
    HintPictureFrameTest() : HintsTest(FrameConfig()) {}
    void SetUp() override {
        if (!device) GTEST_SKIP() << "no OpenGL ES 3 context: run with SDL_VIDEODRIVER=offscreen";
    }
    /// A point on the paper beside its picture: (-375, 16) canvas units from the centre, the canvas
    /// being 1080 x 1920 units on 540 x 960 pixels.
    engine::Color PaperPoint() { return device->screen().ReadPixels().GetPixel(kW / 2 - 187, kH / 2 + 8); }
    static bool Near(engine::Color a, engine::Color b) {
        return std::fabs(a.r - b.r) < 0.04f && std::fabs(a.g - b.g) < 0.04f && std::fabs(a.b - b.b) < 0.04f;
    }
};

TEST_F(HintPictureFrameTest, OpenPaperCoversTheMiddleOfAPortraitPhone) {
    const std::string dir = ::testing::TempDir();
    const engine::Color paperFill{1.0f, 248.0f / 255.0f, 225.0f / 255.0f, 1.0f};
    ShowBulb();
    ASSERT_TRUE(h.Screenshot(dir + "hint_bulb.png"));
    EXPECT_FALSE(Near(PaperPoint(), paperFill));

    h.InstallAds();
    PressBulb();
    h.Advance(0.9f);
    ASSERT_TRUE(h.Screenshot(dir + "hint_paper_open.png"));
    EXPECT_TRUE(Near(PaperPoint(), paperFill));
}

}  // namespace
}  // namespace hintstest
