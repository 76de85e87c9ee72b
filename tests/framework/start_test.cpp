// The start screen: quality from device memory, the pulsing stretch-to-start slider, the banner
// and automatic advance of the loading tail, the switch by stretching, the install and session
// reports and the move to level selection, played through the real scene file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Slider.h"
#include "framework/selection/LevelSelectionHandler.h"
#include "framework/sound/SoundManager.h"
#include "framework/start/MainMenuHandler.h"
#include "framework/state/PlayerPrefsManager.h"
#include "tests/framework/ScreensFixture.h"

namespace {

using Velmora::Core::AudioSources;
using Velmora::Core::MainMenuHandler;
using Velmora::Trickset::LevelSelectionHandler;
using Velmora::Trickset::PlayerPrefsManager;

constexpr const char* kHandle = "Canvas/StretchSlider/HandleArea/Handle";
constexpr float kHandleTravel = 880.0f - 170.0f;  // pixels the handle moves from 0 to 1 at 1080 wide

class StartScreenTest : public screens::ScreensTest {
protected:
    using ScreensTest::ScreensTest;
    /// Opens the start screen; its handler starts in the next frame, which is t = 0.
    void OpenStart() {
        Open("StartScreen");
        menu = engine::FindObjectOfType<MainMenuHandler>();
        ASSERT_NE(menu.get(), nullptr);
        h.Step();
        start = engine::Time::time();
    }
    float Elapsed() const { return engine::Time::time() - start; }
    /// Steps to `t` seconds after the start.
    void AdvanceTo(float t) { h.AdvanceUntil([&] { return Elapsed() >= t - 1e-4f; }, t + 1.0f); }
    engine::Slider* slider() const { return menu ? menu->uiSlider.get() : nullptr; }
    int Count(std::string_view kind) const {
        return static_cast<int>(std::count_if(h.analytics().begin(), h.analytics().end(),
                                              [&](const AnalyticsRecord& r) { return r.kind == kind; }));
    }
    bool StretchPlaying() const {
        return h.service()->soundManager->isAudioPlaying(AudioSources::gameplaySounds2);
    }

    engine::Ref<MainMenuHandler> menu;
    float start = 0.0f;
};

// Nobody touches the screen: the pulse, the fill at 7.5 s and level selection at 8.75 s.
TEST_F(StartScreenTest, UntouchedScreenAdvancesByItselfAfterEightAndThreeQuarterSeconds) {
    LevelSelectionHandler::AutoLoadLevel = false;
    OpenStart();
    EXPECT_TRUE(LevelSelectionHandler::AutoLoadLevel);

    float highest = 0.0f, changedAt = -1.0f, fullAt = -1.0f, openedAt = -1.0f;
    while (Elapsed() < 10.0f && openedAt < 0.0f) {
        h.Step();
        if (menu && !menu->isSceneChanged) highest = std::max(highest, slider()->value());
        if (menu && menu->isSceneChanged && changedAt < 0.0f) changedAt = Elapsed();
        if (menu && slider()->value() >= 1.0f && fullAt < 0.0f) fullAt = Elapsed();
        if (h.activeScene() == "LevelSelection") openedAt = Elapsed();
    }
    EXPECT_NEAR(highest, 0.25f, 0.01f);  // the idle pulse never gets near the 0.9 switch
    EXPECT_NEAR(changedAt, 7.5f, 0.05f);
    EXPECT_NEAR(fullAt, 8.25f, 0.05f);
    EXPECT_NEAR(openedAt, 8.75f, 0.05f);
    EXPECT_EQ(h.soundsPlayed("stretchSlider"), 1);
    EXPECT_EQ(Count("Install"), 1);
    EXPECT_EQ(Count("SessionStart"), 1);
    EXPECT_TRUE(PlayerPrefsManager::InstallMeticaEvent());
    for (const auto& line : h.errors()) ADD_FAILURE() << "error: " << line;
    for (const auto& line : h.warnings()) ADD_FAILURE() << "warning: " << line;
}

TEST_F(StartScreenTest, BannerAtTwoAndAHalfSecondsAndAgainWhenTheLoadingTailEnds) {
    harness::TestAds* ads = h.InstallAds();
    OpenStart();
    AdvanceTo(2.4f);
    EXPECT_EQ(ads->bannerShows, 0);
    AdvanceTo(2.6f);
    EXPECT_EQ(ads->bannerShows, 1);
    AdvanceTo(3.1f);
    EXPECT_EQ(ads->bannerShows, 2);
    EXPECT_EQ(h.activeScene(), "StartScreen");
}

// Stretching to 0.9 switches at once even with the automatic advance pending; that advance then
// does nothing and everything is reported once.
TEST_F(StartScreenTest, StretchingToNineTenthsSwitchesOnceHalfASecondLater) {
    OpenStart();
    AdvanceTo(3.0f);  // the automatic advance is scheduled by now
    const engine::Vector2 from = ScreenPoint(Find(kHandle));
    const float pressedValue = slider()->value();
    pointer.Press(from);
    pointer.MoveTo(from + engine::Vector2(kHandleTravel * (0.85f - pressedValue), 0.0f));
    EXPECT_FALSE(menu->isSceneChanged);
    pointer.MoveTo(from + engine::Vector2(kHandleTravel * (0.95f - pressedValue), 0.0f));
    ASSERT_TRUE(menu->isSceneChanged);
    EXPECT_FALSE(slider()->interactable);
    const float switchedAt = Elapsed();
    const float value = slider()->value();
    pointer.Release();
    const int stretches = h.soundsPlayed("stretchSlider");

    menu->AutoSceneChange();  // the pending advance, had it fired now
    h.Advance(0.3f);
    EXPECT_FLOAT_EQ(slider()->value(), value);  // no fill
    EXPECT_EQ(h.soundsPlayed("stretchSlider"), stretches);
    ASSERT_TRUE(h.AdvanceUntil([&] { return h.activeScene() == "LevelSelection"; }, 2.0f));
    EXPECT_NEAR(Elapsed() - switchedAt, 0.5f, 0.05f);
    h.Advance(6.0f);  // past the time the automatic advance was due
    EXPECT_EQ(Count("SessionStart"), 1);
    EXPECT_EQ(Count("Install"), 1);
    EXPECT_EQ(h.activeScene(), "LevelSelection");
}

TEST_F(StartScreenTest, ReleasingShortOfTheSwitchStopsTheSoundAndLetsTheSliderBack) {
    OpenStart();
    AdvanceTo(1.0f);
    const engine::Vector2 from = ScreenPoint(Find(kHandle));
    const float pressedValue = slider()->value();
    pointer.Press(from);
    pointer.MoveTo(from + engine::Vector2(kHandleTravel * (0.8f - pressedValue), 0.0f));
    EXPECT_NEAR(slider()->value(), 0.8f, 0.02f);
    EXPECT_TRUE(menu->isTapping);
    EXPECT_GE(h.soundsPlayed("stretchSlider"), 1);
    EXPECT_TRUE(StretchPlaying());

    pointer.Release();
    const int played = h.soundsPlayed("stretchSlider");
    EXPECT_FALSE(StretchPlaying());
    h.Advance(0.3f);
    EXPECT_NEAR(slider()->value(), 0.1f, 1e-4f);
    EXPECT_FALSE(menu->isTapping);
    EXPECT_EQ(h.soundsPlayed("stretchSlider"), played);  // the way back is silent
    EXPECT_FALSE(StretchPlaying());
    h.Advance(1.0f);
    EXPECT_NEAR(slider()->value(), 0.1f, 1e-4f);  // the pulse does not resume
    EXPECT_FALSE(menu->isSceneChanged);
    EXPECT_EQ(h.activeScene(), "StartScreen");
}

// The install event goes once per device, the session-start event every run.
class StartScreenRunTest : public StartScreenTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StartScreenRunTest, InstallReportedOnlyOnTheFirstRun) {
    const bool sentBefore = GetParam();
    PlayerPrefsManager::SetInstallMeticaEvent(sentBefore);
    OpenStart();
    menu->LoadScene();
    menu->LoadScene();  // only the first call counts
    ASSERT_TRUE(h.AdvanceUntil([&] { return h.activeScene() == "LevelSelection"; }, 1.0f));
    EXPECT_EQ(Count("Install"), sentBefore ? 0 : 1);
    EXPECT_EQ(Count("SessionStart"), 1);
    EXPECT_TRUE(PlayerPrefsManager::InstallMeticaEvent());
}

INSTANTIATE_TEST_SUITE_P(Runs, StartScreenRunTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LaterRun" : "FirstRun"; });

// ---- quality from memory ----

struct QualityCase {
    int memoryMb;
    int level;
    const char* line;
};

class StartScreenQualityTest : public StartScreenTest, public ::testing::WithParamInterface<QualityCase> {};

TEST_P(StartScreenQualityTest, QualityFollowsDeviceMemory) {
    const QualityCase c = GetParam();
    engine::SystemInfo::SetSystemMemoryOverride(c.memoryMb);
    engine::QualitySettings::SetQualityLevel(c.level == 2 ? 0 : 2);
    engine::LogCapture log;
    OpenStart();
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.level);
    EXPECT_TRUE(log.Contains("Device RAM: " + std::to_string(c.memoryMb) + " MB", engine::LogLevel::Info));
    EXPECT_TRUE(log.Contains(c.line, engine::LogLevel::Info));
}

INSTANTIATE_TEST_SUITE_P(Memory, StartScreenQualityTest,
                         ::testing::Values(QualityCase{2999, 0, "Set Quality: LOW"},
                                           QualityCase{3000, 1, "Set Quality: MEDIUM"},
                                           QualityCase{4999, 1, "Set Quality: MEDIUM"},
                                           QualityCase{5000, 2, "Set Quality: HIGH"}));

// ---- the pictures ----

class StartPhonePictureTest : public screens::Pictured<StartScreenTest> {
protected:
    StartPhonePictureTest() : Pictured(1080, 1920, 2.0f * engine::Screen::kDefaultDpi) {}
};
class StartTabletPictureTest : public screens::Pictured<StartScreenTest> {
protected:
    StartTabletPictureTest() : Pictured(1536, 2048, 264.0f) {}
};

TEST_F(StartPhonePictureTest, StartScreenWhileHeldAndWhileFilling) {
    OpenStart();
    AdvanceTo(1.2f);
    ASSERT_TRUE(Shot("phone_start"));
    const engine::Vector2 from = ScreenPoint(Find(kHandle));
    pointer.Press(from);
    pointer.MoveTo(from + engine::Vector2(kHandleTravel * (0.6f - slider()->value()), 0.0f));
    ASSERT_TRUE(Shot("phone_start_held"));
    // The handle's white face is under the finger.
    EXPECT_TRUE(Near(Pixel(static_cast<int>(ScreenPoint(Find(kHandle)).x) + 60, static_cast<int>(from.y)),
                     engine::Color(1, 1, 1, 1)));
    pointer.Release();
}

TEST_F(StartTabletPictureTest, StartScreenOnATablet) {
    OpenStart();
    AdvanceTo(1.2f);
    ASSERT_TRUE(Shot("tablet_start"));
}

}  // namespace
