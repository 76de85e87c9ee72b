// The level checker over a catalog of tiny fake levels: the JSON line of each outcome, the
// summary line, the exit status, the name-to-solution rule, the time limit and the frames.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/data/Schema.h"
#include "engine/input/ColliderPointer.h"
#include "engine/render/gl/Device.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "tests/common/temp_env.h"
#include "tests/harness/GameplayHarness.h"
#include "tests/levels/LevelSolutions.h"
#include "tools/levelcheck/LevelCheck.h"

namespace {

using nlohmann::json;
using Velmora::Trickset::EventsManager;
using Velmora::Trickset::GameBase;

/// Completes the level `delay` seconds after its collider is tapped, behind the input gate.
class Finisher : public engine::Behaviour, public engine::IPointerCallbacks {
public:
    float delay = 1.0f;  // seconds
    void OnMouseUpAsButton() override {
        if (GameBase::isInputDisabled) return;
        EventsManager::ScheduleLevelComplete(this, delay);
    }
    static void Describe(engine::Schema<Finisher>& s) {
        s.Base<engine::Behaviour>();
        s.Field("delay", &Finisher::delay);
    }
};

/// A level's controller: names the level "CheckerSpaced" by its namespace, whatever its root is called.
class Controller : public engine::Behaviour {};

// Every fake level has a "Goal" that finishes it, most a "Decoy" that does nothing; the catalog's
// level 3 has no prefab and "CheckerUnsolved" no solution.
bool TapGoal(harness::Harness& h) { return h.tap("Goal"); }
const bool registered = levels::Add({"CheckerDone", TapGoal}) &&
                        levels::Add({"CheckerStuck", [](harness::Harness& h) { return h.tap("Decoy"); }}) &&
                        levels::Add({"CheckerClumsy",
                                     [](harness::Harness& h) {
                                         h.tap("Nowhere");  // one logged error, then the real move
                                         return h.tap("Goal");
                                     }}) &&
                        levels::Add({"CheckerSlow", TapGoal}) && levels::Add({"CheckerSpaced", TapGoal});

constexpr float kLimit = 3.0f;  // seconds; CheckerSlow completes 5 s after its tap

class LevelCheckTest : public ::testing::Test {
protected:
    LevelCheckTest() {
        engine::RegisterComponent<Finisher>("LevelCheckTest.Finisher");
        engine::RegisterComponent<Controller>("Velmora.Trickset.CheckerSpaced.Controller");
        options.overlayRoot = TRICKSET_TEST_DATA_DIR "/data/levelcheck";
        options.timeLimit = kLimit;
    }
    /// Runs the checker; the output's lines, and the exit status in `status`.
    std::vector<std::string> Run() {
        std::ostringstream out;
        status = levelcheck::Run(options, out);
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    levelcheck::Options options;
    int status = -1;
};

TEST_F(LevelCheckTest, EveryCatalogedLevelGetsALineAndAnyFailureFailsTheRun) {
    ASSERT_TRUE(registered);
    struct Expected {
        int level;
        json name;
        bool loaded, completed;
        int errors;  // -1: at least one
    };
    const std::vector<Expected> table = {
        {1, "CheckerDone", true, true, 0},
        {2, "CheckerStuck", true, false, 0},      // the solution's move does not finish it
        {3, nullptr, false, false, -1},           // no prefab: the loader's error
        {4, "CheckerUnsolved", true, false, 1},   // no solution under its root's name
        {5, "CheckerClumsy", true, true, 1},      // completes, but a gesture missed its target
        {6, "CheckerSlow", true, false, 0},       // completes after the limit
        {7, "CheckerSpaced", true, true, 0},      // root "Level7", named by its controller's namespace
    };
    const std::vector<std::string> lines = Run();
    ASSERT_EQ(lines.size(), table.size() + 1);
    for (size_t i = 0; i < table.size(); ++i) {
        const Expected& e = table[i];
        SCOPED_TRACE(lines[i]);
        const json j = json::parse(lines[i]);
        EXPECT_EQ(j.size(), 9u);
        EXPECT_EQ(j["level"], e.level);
        EXPECT_EQ(j["name"], e.name);
        EXPECT_EQ(j["loaded"], e.loaded);
        EXPECT_EQ(j["completed"], e.completed);
        EXPECT_EQ(j["seconds"].is_null(), !e.completed);
        if (e.errors < 0) EXPECT_GE(j["errors"].get<int>(), 1);
        else EXPECT_EQ(j["errors"], e.errors);
        // Load figures for every placed level, frame figures wherever a solution played.
        const bool solved = e.loaded && e.name != "CheckerUnsolved";
        EXPECT_EQ(j["load_ms"].is_number(), e.loaded);
        EXPECT_EQ(j["frame_us_mean"].is_number(), solved);
        EXPECT_EQ(j["frame_us_max"].is_number(), solved);
        if (solved) EXPECT_GE(j["frame_us_max"].get<double>(), j["frame_us_mean"].get<double>());
    }
    // Game time from placement: what is left of the 0.25 s fade-in, the tap's two frames, the 1 s delay.
    const double seconds = json::parse(lines[0])["seconds"].get<double>();
    EXPECT_GE(seconds, 2.0 / 60.0 + 1.0 - 1e-6);
    EXPECT_LE(seconds, 0.25 + 3.0 / 60.0 + 1.0 + 1e-6);
    EXPECT_EQ(lines.back(), "2 passed, 5 failed");
    EXPECT_EQ(status, 1);
}

TEST_F(LevelCheckTest, OneLevelRunsAlone) {
    struct Case {
        int level;
        const char* summary;
        int status;
    };
    for (const Case& c : {Case{1, "1 passed, 0 failed", 0}, Case{2, "0 passed, 1 failed", 1},
                          Case{9, "0 passed, 1 failed", 1}}) {  // 9: not in the catalog
        SCOPED_TRACE(c.level);
        options.level = c.level;
        const std::vector<std::string> lines = Run();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(json::parse(lines[0])["level"], c.level);
        EXPECT_EQ(lines[1], c.summary);
        EXPECT_EQ(status, c.status);
    }
}

TEST_F(LevelCheckTest, ShotsHoldTheFirstFrameAndTheSolvedOneOnlyWhenSolved) {
    if (!engine::gl::Device::CreateHeadless(64, 64))
        GTEST_SKIP() << "no OpenGL ES 3 context: run with SDL_VIDEODRIVER=offscreen";
    testutil::TempDir dir;
    options.shotsDir = dir.path() / "shots";  // made by the checker
    for (int level : {1, 2}) {
        options.level = level;
        Run();
    }
    const auto has = [&](const char* file) { return std::filesystem::is_regular_file(options.shotsDir / file); };
    EXPECT_TRUE(has("Level1_first.png"));
    EXPECT_TRUE(has("Level1_solved.png"));
    EXPECT_TRUE(has("Level2_first.png"));
    EXPECT_FALSE(has("Level2_solved.png"));
}

TEST(LevelCheckArguments, ReadsLevelShotsAndScreenAndRefusesTheRest) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        int level;  // 0: all
        const char* shots;
        int width = 0, height = 0;
        float dpi = 0.0f;
    };
    const std::vector<Case> table = {
        {{}, true, 0, ""},
        {{"--level", "3"}, true, 3, ""},
        {{"--shots", "out", "--level", "12"}, true, 12, "out"},
        {{"--size", "1536x2048", "--dpi", "264"}, true, 0, "", 1536, 2048, 264.0f},
        {{"--level"}, false, 0, ""},
        {{"--level", "0"}, false, 0, ""},
        {{"--level", "2x"}, false, 0, ""},
        {{"--shots"}, false, 0, ""},
        {{"--size", "1080"}, false, 0, ""},
        {{"--size", "1080x1920x"}, false, 0, ""},
        {{"--size", "10x20"}, false, 0, ""},
        {{"--dpi", "0"}, false, 0, ""},
        {{"--dpi", "300dpi"}, false, 0, ""},
        {{"--fast"}, false, 0, ""},
    };
    for (const Case& c : table) {
        std::string error;
        const auto options = levelcheck::ParseArguments(c.args, error);
        SCOPED_TRACE(::testing::PrintToString(c.args));
        ASSERT_EQ(options.has_value(), c.ok);
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(options->level.value_or(0), c.level);
        EXPECT_EQ(options->shotsDir, std::filesystem::path(c.shots));
        EXPECT_EQ(options->screenWidth, c.width);
        EXPECT_EQ(options->screenHeight, c.height);
        EXPECT_EQ(options->dpi, c.dpi);
    }
}

}  // namespace
