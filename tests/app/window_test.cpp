// The game window: start-up, the first scene and the screenshot of the last frame.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>

#include "app/GameApp.h"
#include "engine/core/Log.h"
#include "engine/render/gl/ImageFile.h"
#include "tests/common/temp_env.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::LogCapture;
using engine::LogLevel;

// The loop's backdrop behind every camera.
const Color kBackdrop(0.96f, 0.93f, 0.86f);

// Compares each channel separately, alpha included. The default tolerance is three steps of an
// 8-bit channel.
bool Near(Color a, Color b, float tolerance = 3.0f / 255.0f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance && std::fabs(a.a - b.a) <= tolerance;
}

// Fraction of the pixels in [x0, x1) x [y0, y1) (fractions of the image, y up) that pass `test`.
template <typename Test>
float Share(const engine::gl::Image& img, float x0, float x1, float y0, float y1, Test test) {
    // Fractions become whole pixels by truncation, with the upper bound excluded: 0 to 0.05 of a
    // 540-pixel width covers columns 0 to 26.
    const int ax = static_cast<int>(x0 * img.width()), bx = static_cast<int>(x1 * img.width());
    const int ay = static_cast<int>(y0 * img.height()), by = static_cast<int>(y1 * img.height());
    int hits = 0, total = 0;
    for (int y = ay; y < by; ++y)
        for (int x = ax; x < bx; ++x, ++total) hits += test(img.GetStraightPixel(x, y)) ? 1 : 0;
    // A region too small to hold a pixel gives 0 instead of a division by zero.
    return total ? static_cast<float>(hits) / static_cast<float>(total) : 0.0f;
}

class WindowTest : public ::testing::Test {
protected:
    /// Runs the game for 60 frames with a screenshot and returns the picture (nothing on failure).
    std::optional<engine::gl::Image> RunWithShot(int width, int height, int& exitCode) {
        trickset::GameOptions options;
        options.width = width;
        options.height = height;
        options.frames = 60;
        // Sixty frames of this step are exactly one second of game time, so the picture does not
        // depend on the speed of the machine.
        options.fixedDeltaTime = 1.0f / 60.0f;
        options.screenshotPath = (temp_.path() / "shot.png").string();
        // Stored before the file is looked for, so the caller can check the exit code even when no
        // picture comes back.
        exitCode = trickset::RunGame(options);
        if (!fs::exists(options.screenshotPath)) return std::nullopt;
        return engine::gl::LoadImageFile(options.screenshotPath);
    }

    // Must stay the first member: the data path below is built from it, and it has to outlive the
    // variable that points into it.
    testutil::TempDir temp_;
    // Saved progress goes to the scratch folder, not the user's.
    testutil::ScopedEnv data_{"TRICKSET_DATA_DIR", (temp_.path() / "data").string()};
    testutil::ScopedEnv assets_{"TRICKSET_ASSETS_DIR", std::string(TRICKSET_ASSETS_DIR)};
};

struct ScreenCase {
    const char* name;
    int width, height;
    // Lets a failure message show "Phone 540x960" instead of the raw bytes of the struct.
    friend std::ostream& operator<<(std::ostream& out, const ScreenCase& c) {
        return out << c.name << " " << c.width << "x" << c.height;
    }
};

class StartScreenShot : public WindowTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(StartScreenShot, ShowsTheTitleTheHatAndTheSlider) {
    const ScreenCase& c = GetParam();
    // Created before the run so that start-up messages are caught too. The loop below fails on
    // anything other than Info, warnings included.
    LogCapture capture;
    int code = -1;
    auto shot = RunWithShot(c.width, c.height, code);
    EXPECT_EQ(code, 0);
    for (const auto& line : capture.lines())
        if (line.level != LogLevel::Info) ADD_FAILURE() << line.text;
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width(), c.width);
    ASSERT_EQ(shot->height(), c.height);

    // The scene covers the whole screen: no corner shows the backdrop.
    for (auto [x, y] : {std::pair{1, 1}, std::pair{c.width - 2, 1}, std::pair{1, c.height - 2},
                        std::pair{c.width - 2, c.height - 2}})
        EXPECT_FALSE(Near(shot->GetStraightPixel(x, y), kBackdrop, 8.0f / 255.0f)) << x << "," << y;
    // The dark hat in the middle, the white title in the top band.
    const auto dark = [](Color p) { return p.r + p.g + p.b < 1.2f; };
    // All three channels must be high, so a bright but tinted colour does not count as title text.
    const auto white = [](Color p) { return p.r > 0.9f && p.g > 0.9f && p.b > 0.9f; };
    // Vertical fractions count from the bottom, so this band surrounds the middle and the next one
    // lies near the top. The title needs only 5%, since thin letters leave most of their band
    // uncovered.
    EXPECT_GT(Share(*shot, 0.35f, 0.65f, 0.48f, 0.62f, dark), 0.3f);
    EXPECT_GT(Share(*shot, 0.15f, 0.85f, 0.78f, 0.9f, white), 0.05f);
    EXPECT_EQ(Share(*shot, 0.0f, 0.05f, 0.0f, 1.0f, dark), 0.0f) << "the left edge shows only the background";

    // Emoji art brings many distinct colours (coarsely binned).
    std::set<int> colours;
    // Looks at every second pixel in both directions, a quarter of the picture, which is enough to
    // count colours.
    for (int y = 0; y < shot->height(); y += 2)
        for (int x = 0; x < shot->width(); x += 2) {
            const Color p = shot->GetStraightPixel(x, y);
            // Each channel becomes a number from 0 to 15 and the three are packed into one key:
            // (1.0, 0.5, 0) gives 15, 7 and 0, or 3952. Small shade differences mostly fall into
            // the same bin and do not inflate the count.
            colours.insert(static_cast<int>(p.r * 15) << 8 | static_cast<int>(p.g * 15) << 4 | static_cast<int>(p.b * 15));
        }
    EXPECT_GT(colours.size(), 12u);
}

// The two sizes differ in shape as well, 9:16 against 3:4, so the layout has to fill both. The
// case name becomes part of the test name and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, StartScreenShot,
                         ::testing::Values(ScreenCase{"Phone", 540, 960}, ScreenCase{"Tablet", 1536, 2048}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, AnEmptyBuildListIsOneErrorAndTheBackdropStays) {
    const fs::path assets = temp_.path() / "assets";
    fs::create_directories(assets / "Data");
    // The real settings are copied so that the empty scene list is the only thing wrong with this
    // asset folder.
    fs::copy_file(fs::path(TRICKSET_ASSETS_DIR) / "Data" / "settings.json", assets / "Data" / "settings.json");
    testutil::WriteFile(assets / "Data" / "ProjectSettings.json", R"({"scenes": []})");
    // Set over the fixture's own value and destroyed before it, so the two overrides nest
    // correctly.
    testutil::ScopedEnv emptyAssets("TRICKSET_ASSETS_DIR", assets.string());

    LogCapture capture;
    int code = -1;
    auto shot = RunWithShot(320, 480, code);
    // Having no scene to load is reported in the log but does not fail the run; the loop still
    // draws its frames.
    EXPECT_EQ(code, 0);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains("build list", LogLevel::Error));
    ASSERT_TRUE(shot);
    // Exactly 1 is a sound comparison, because it results only when every pixel passes and a count
    // is divided by itself.
    EXPECT_EQ(Share(*shot, 0.0f, 1.0f, 0.0f, 1.0f, [](Color p) { return Near(p, kBackdrop); }), 1.0f);
}

TEST_F(WindowTest, AShotThatCannotBeWrittenFailsTheRun) {
    trickset::GameOptions options;
    options.width = 200;
    options.height = 300;
    options.frames = 2;
    // The parent folder is never created, so writing the picture has to fail. The run then returns
    // 1 and logs a single error.
    options.screenshotPath = (temp_.path() / "missing-folder" / "shot.png").string();
    LogCapture capture;
    EXPECT_EQ(trickset::RunGame(options), 1);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

}  // namespace
