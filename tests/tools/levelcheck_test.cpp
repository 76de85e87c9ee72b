// The level checker over a catalog of tiny fake levels: the JSON line of each outcome, the
// summary line, the exit status, the name-to-solution rule, the time limit and the frames.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/data/SceneEvent.h"
#include "engine/data/Schema.h"
#include "engine/input/ColliderPointer.h"
#include "engine/render/gl/Device.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "tests/common/temp_env.h"
#include "tools/harness/GameplayHarness.h"
#include "tools/harness/LevelSolutions.h"
#include "tools/levelcheck/LevelCheck.h"
#include "tools/levelcheck/RewardCheck.h"
#include "tools/harness/Manifest.h"
#include "engine/data/TypeList.h"

namespace {

using nlohmann::json;
using Velmora::Trickset::EventsManager;
using Velmora::Trickset::GameBase;

/// The lines of a tool's output.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// Completes the level `delay` seconds after its collider is tapped, behind the input gate, raising
/// `onComplete` as it asks; the tap lifts `curtain` for `peekSeconds`. It names `pieces`.
class Finisher : public engine::Behaviour, public engine::IPointerCallbacks {
public:
    float delay = 1.0f;  // seconds
    std::vector<engine::Ref<engine::GameObject>> pieces;
    engine::Ref<engine::GameObject> curtain;
    float peekSeconds = 0.0f;
    engine::SceneEvent onComplete;
    void OnMouseUpAsButton() override {
        if (GameBase::isInputDisabled) return;
        if (curtain) curtain->SetActive(false);
        peekLeft = peekSeconds;
        onComplete.Invoke();
        EventsManager::ScheduleLevelComplete(this, delay);
    }
    void Update() override {
        if (peekLeft <= 0.0f) return;
        peekLeft -= engine::Time::unscaledDeltaTime();
        if (peekLeft <= 0.0f && curtain) curtain->SetActive(true);
    }
    static void Describe(engine::Schema<Finisher>& s) {
        s.Base<engine::Behaviour>();
        s.Field("delay", &Finisher::delay);
        s.Field("pieces", &Finisher::pieces);
        s.Field("curtain", &Finisher::curtain);
        s.Field("peekSeconds", &Finisher::peekSeconds);
        s.Field("onComplete", &Finisher::onComplete);
    }

private:
    float peekLeft = 0.0f;  // seconds
};

/// A level's controller: names the level "CheckerSpaced" by its namespace, whatever its root is called.
class Controller : public engine::Behaviour {};

// Every fake level has a "Goal" that finishes it, most a "Decoy" that does nothing; the catalog's
// level 3 has no prefab and "CheckerUnsolved" no solution.
bool TapGoal(harness::Harness& h) { return h.tap("Goal"); }
void AddCheckerSolutions() {
    static const bool added = [] {
        levels::Add({"CheckerDone", TapGoal});
        levels::Add({"CheckerStuck", [](harness::Harness& h) { return h.tap("Decoy"); }});
        levels::Add({"CheckerClumsy", [](harness::Harness& h) {
                         h.tap("Nowhere");  // one logged error, then the real move
                         return h.tap("Goal");
                     }});
        for (const char* name : {"CheckerSlow", "CheckerSpaced", "CheckerRenamed", "CheckerBehind", "CheckerPeek",
                                 "CheckerUnwired", "CheckerUndone", "CheckerSpacedTwo"})
            levels::Add({name, TapGoal});
        return true;
    }();
    (void)added;
}

constexpr float kLimit = 3.0f;  // seconds; CheckerSlow completes 5 s after its tap

class LevelCheckTest : public ::testing::Test {
protected:
    LevelCheckTest() {
        engine::RegisterComponent<Finisher>("LevelCheckTest.Finisher");
        engine::RegisterComponent<Controller>("Velmora.Trickset.CheckerSpaced.Controller");
        AddCheckerSolutions();
        options.overlayRoot = TRICKSET_TEST_DATA_DIR "/data/levelcheck";
        options.manifest = TRICKSET_TEST_DATA_DIR "/data/levelcheck/manifest.txt";
        options.timeLimit = kLimit;
    }
    /// Runs the checker; the output's lines, and the exit status in `status`.
    std::vector<std::string> Run() {
        std::ostringstream out;
        status = levelcheck::Run(options, out);
        return Lines(out.str());
    }

    levelcheck::Options options;
    int status = -1;
};

TEST_F(LevelCheckTest, EveryCatalogedLevelGetsALineAndAnyFailureFailsTheRun) {
    struct Expected {
        int level;
        json name;
        bool loaded, completed;
        int errors;  // -1: at least one
    };
    const std::vector<Expected> table = {
        {1, "CheckerDone", true, true, 0},
        {2, "CheckerStuck", true, false, 1},      // the solution's move does not finish it: said so
        {3, nullptr, false, false, -1},           // no prefab: the loader's error
        {4, "CheckerUnsolved", true, false, 1},   // no solution under its manifest name
        {5, "CheckerClumsy", true, false, 1},     // a gesture missed its target: the run waits no more
        {6, "CheckerSlow", true, false, 1},       // completes after the limit: said so
        {7, "CheckerSpaced", true, true, 0},      // root "Level7", named by its controller's namespace
        {8, "CheckerBehind", true, true, 1},      // a piece it names is never seen
        {9, "CheckerPeek", true, true, 0},
        {10, "CheckerUnwired", true, true, 1},    // its completion changes nothing
        {11, "CheckerUndone", true, true, 1},     // it undoes what its completion switched
        {12, "CheckerSpacedTwo", true, true, 0},  // a second level in CheckerSpaced's namespace: its own name
    };
    const std::vector<std::string> lines = Run();
    ASSERT_EQ(lines.size(), table.size() + 1);
    for (size_t i = 0; i < table.size(); ++i) {
        const Expected& e = table[i];
        SCOPED_TRACE(lines[i]);
        const json j = json::parse(lines[i]);
        EXPECT_EQ(j.size(), 11u);
        EXPECT_EQ(j["level"], e.level);
        EXPECT_EQ(j["name"], e.name);
        EXPECT_EQ(j["screen"], "1080x1920");
        EXPECT_TRUE(j["clips"].is_array());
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
        if (solved) {
            EXPECT_GE(j["frame_us_max"].get<double>(), j["frame_us_mean"].get<double>());
        }
    }
    // Game time from placement: what is left of the 0.25 s fade-in, the tap's two frames, the 1 s delay.
    const double seconds = json::parse(lines[0])["seconds"].get<double>();
    EXPECT_GE(seconds, 2.0 / 60.0 + 1.0 - 1e-6);
    EXPECT_LE(seconds, 0.25 + 3.0 / 60.0 + 1.0 + 1e-6);
    EXPECT_EQ(lines.back(), "4 passed, 8 failed");
    EXPECT_EQ(status, 1);
}

// Between taking input and completing, the level shows every piece its components name; at the
// goal the objects its completion event switches are so, and its picture is not the first one.
TEST_F(LevelCheckTest, TheLevelShowsWhatItNamesAndEndsAsItsCompletionPromises) {
    struct Case {
        int level;
        const char* fault;  // the one error line holds it; null: passes
    };
    const Case table[] = {
        {1, nullptr},
        {8, "'Piece' was never seen"},  // drawn behind the background
        {9, nullptr},                   // seen only while the curtain is up, once
        {10, "its picture at the goal is the one it showed first"},  // completion wired to nothing
        {11, "'Stone' is still shown at the goal, but the completion event onComplete of Finisher switches it off"},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.level);
        const levelcheck::Result r = levelcheck::CheckLevel(c.level, options);
        EXPECT_TRUE(r.completed);
        if (!c.fault) {
            EXPECT_TRUE(r.passed()) << ::testing::PrintToString(r.errorLines);
            continue;
        }
        ASSERT_EQ(r.errorLines.size(), 1u) << ::testing::PrintToString(r.errorLines);
        EXPECT_NE(r.errorLines[0].find(c.fault), std::string::npos) << r.errorLines[0];
    }
}

TEST_F(LevelCheckTest, OneLevelRunsAlone) {
    struct Case {
        int level;
        const char* summary;
        int status;
    };
    for (const Case& c : {Case{1, "1 passed, 0 failed", 0}, Case{2, "0 passed, 1 failed", 1},
                          Case{99, "0 passed, 1 failed", 1}}) {  // 99: not in the catalog
        SCOPED_TRACE(c.level);
        options.level = c.level;
        const std::vector<std::string> lines = Run();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(json::parse(lines[0])["level"], c.level);
        EXPECT_EQ(lines[1], c.summary);
        EXPECT_EQ(status, c.status);
    }
}

// The reward-level set of the fake levels, each played in the reward scene: only one that its
// solution finishes there passes.
TEST_F(LevelCheckTest, EachRewardLevelIsPlayedThroughTheRewardScene) {
    std::ostringstream out;
    status = levelcheck::RunRewards(options, out);
    std::vector<json> results;
    std::string summary;
    for (const std::string& line : Lines(out.str())) {
        if (line.starts_with("{")) results.push_back(json::parse(line));
        else if (!line.starts_with("error: ")) summary = line;
    }
    ASSERT_EQ(results.size(), 3u);
    struct Expected {
        const char* name;
        int level;
        bool completed;
        bool clean;
    };
    const Expected table[] = {{"CheckerDone", 1, true, true},
                              {"CheckerStuck", 2, false, true},      // its move does not finish it
                              {"CheckerUnsolved", 4, false, false}};  // no solution under its name
    for (size_t i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(table[i].name);
        EXPECT_EQ(results[i]["name"], table[i].name);
        EXPECT_EQ(results[i]["level"], table[i].level);
        EXPECT_EQ(results[i]["loaded"], true);
        EXPECT_EQ(results[i]["completed"], table[i].completed);
        EXPECT_EQ(results[i]["errors"] == 0, table[i].clean);
    }
    EXPECT_EQ(summary, "1 passed, 2 failed");
    EXPECT_EQ(status, 1);
}

// Several screens in one run: a line per screen, and with a results folder a file per level and
// screen whose last line is the verdict, a failure's error lines above it; the status then says only
// that every file was written.
TEST_F(LevelCheckTest, EachScreenGetsItsOwnResultFile) {
    testutil::TempDir dir;
    options.resultsDir = dir.path() / "results";  // made by the checker
    options.screens = {{1080, 1920, 0.0f}, {1536, 2048, 264.0f}};
    const auto file = [&](int level, const char* screen) {
        std::ifstream in(options.resultsDir / fmt::format("level{}_{}.txt", level, screen));
        return Lines(std::string(std::istreambuf_iterator<char>(in), {}));
    };
    struct Case {
        int level;
        const char* verdict;
        size_t errorLines;
    };
    for (const Case& c : {Case{1, "passed", 0}, Case{2, "failed", 1}, Case{5, "failed", 1}}) {
        SCOPED_TRACE(c.level);
        options.level = c.level;
        const std::vector<std::string> lines = Run();
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(json::parse(lines[0])["screen"], "1080x1920");
        EXPECT_EQ(json::parse(lines[1])["screen"], "1536x2048");
        EXPECT_EQ(status, 0);
        for (const char* screen : {"1080x1920", "1536x2048"}) {
            const std::vector<std::string> text = file(c.level, screen);
            ASSERT_EQ(text.size(), c.errorLines + 2) << screen;
            EXPECT_EQ(json::parse(text[0])["screen"], screen);
            for (size_t i = 1; i <= c.errorLines; ++i) EXPECT_TRUE(text[i].starts_with("error: ")) << text[i];
            EXPECT_EQ(text.back(), fmt::format("level {} at {}: {}", c.level, screen, c.verdict));
        }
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
        {{"--results"}, false, 0, ""},
        {{"--screen", "1080x1920@"}, false, 0, ""},
        {{"--screen", "1080x1920@10"}, false, 0, ""},
        {{"--screen", "1080"}, false, 0, ""},
        {{"--size", "1080x1920", "--screen", "1080x2340"}, false, 0, ""},
        {{"--screen", "1080x2340@400", "--dpi", "264"}, false, 0, ""},
        {{"--screen", "540x1170@windows"}, false, 0, ""},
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
        EXPECT_TRUE(options->screens.empty());
    }
    std::string error;
    const auto screens = levelcheck::ParseArguments(
        {"--screen", "1080x1920", "--screen", "1536x2048@264", "--screen", "540x1170@window", "--results", "out",
         "--level", "4", "--layout"},
        error);
    ASSERT_TRUE(screens) << error;
    ASSERT_EQ(screens->screens.size(), 3u);
    EXPECT_EQ(screens->screens[0].width, 1080);
    EXPECT_EQ(screens->screens[0].dpi, 0.0f);
    EXPECT_EQ(screens->screens[1].height, 2048);
    EXPECT_EQ(screens->screens[1].dpi, 264.0f);
    EXPECT_FALSE(screens->screens[1].window);
    // A desktop window at the window's default density, not a device of that density.
    EXPECT_EQ(screens->screens[2].height, 1170);
    EXPECT_EQ(screens->screens[2].dpi, engine::Screen::kDefaultDpi);
    EXPECT_TRUE(screens->screens[2].window);
    EXPECT_TRUE(screens->layout);
    EXPECT_EQ(screens->resultsDir, std::filesystem::path("out"));
}

}  // namespace

namespace Velmora::Trickset::CheckerSounds {
TRICKSET_ENUM(SFX, None = 0, none, shoeDrop, nailDrop, noSuchClip)
}  // namespace Velmora::Trickset::CheckerSounds

namespace {

// The lint over a small manifest: a complete level passes, and each missing piece is one line
// naming the level and the piece.
class LevelLintTest : public ::testing::Test {
protected:
    LevelLintTest() {
        engine::RegisterComponent<Finisher>("LevelCheckTest.Finisher");
        AddCheckerSolutions();
    }
    struct Level {
        int number = 1;
        std::string name = "CheckerDone";
        bool folder = true, typeList = true, inCatalog = true;
        std::string prefab = "Prefabs/CheckerDone";
        std::string hint = "Sprites/hints/Hint1", widget = "Sprites/Widgets/Widget1";
        std::string family = "drag";
        /// The family table beside the manifest; empty: one row for "drag" modelled on this level.
        std::string families;
        /// A second manifest line, when given.
        std::string alsoListed;
    };

    /// Writes the source tree, the manifest and the assets for `level` (plus catalog-only
    /// numbers), runs the lint and returns its lines.
    std::vector<std::string> Lint(const Level& level, std::vector<int> catalogOnly = {}) {
        const std::filesystem::path src = temp.path() / "src", assets = temp.path() / "assets";
        std::error_code ec;
        std::filesystem::remove_all(src, ec);
        std::filesystem::remove_all(assets, ec);
        const std::string folder = "levels/drag/" + level.name;
        if (level.folder) std::filesystem::create_directories(src / folder);
        if (level.folder && level.typeList) testutil::WriteFile(src / folder / "Types.h", "#pragma once\n");
        testutil::WriteFile(temp.path() / "manifest.txt", "# test\n" + std::to_string(level.number) + " " +
                                                              level.family + " " + level.name + " " + folder + "\n" +
                                                              level.alsoListed);
        testutil::WriteFile(temp.path() / "families.txt",
                            level.families.empty() ? "drag - own - - - " + level.name + "\n" : level.families);
        std::filesystem::create_directories(assets / "Prefabs");
        std::filesystem::create_directories(assets / "Data");
        std::filesystem::copy_file(TRICKSET_TEST_DATA_DIR "/data/levelcheck/Prefabs/CheckerDone.json",
                                   assets / "Prefabs" / "CheckerDone.json",
                                   std::filesystem::copy_options::overwrite_existing);
        json levels = json::array();
        if (level.inCatalog)
            levels.push_back({{"levelNumber", level.number}, {"levelNamePath", level.prefab},
                              {"hintsPath", level.hint}, {"widgetsPath", level.widget}});
        for (int n : catalogOnly) levels.push_back({{"levelNumber", n}, {"levelNamePath", level.prefab}});
        testutil::WriteFile(assets / "Data" / "LevelCatalog.json", json{{"levels", levels}}.dump());

        levelcheck::LintOptions options{temp.path() / "manifest.txt", src, assets};
        std::ostringstream out;
        missing = levelcheck::Lint(options, out);
        return Lines(out.str());
    }

    testutil::TempDir temp;
    int missing = -1;
};

TEST_F(LevelLintTest, ACompleteLevelPassesAndEachMissingPieceIsOneLine) {
    EXPECT_EQ(Lint({}), std::vector<std::string>{"1 levels, 0 missing pieces, 0 too small for a thumb, 0 pictures against their logic"});
    EXPECT_EQ(missing, 0);

    struct Case {
        const char* piece;
        Level level;
    };
    Level noFolder, noTypes, notCatalogued, noObject, renamed, noHint, noWidget;
    noFolder.folder = false;
    noTypes.typeList = false;
    notCatalogued.inCatalog = false;
    noObject.prefab = "Prefabs/CheckerGone";
    renamed.name = "CheckerRenamed";  // solved, but its object's root names another level
    noHint.hint = "Sprites/hints/NoSuchHint";
    noWidget.widget = "";
    for (const Case& c : {Case{"folder", noFolder}, Case{"type list", noTypes}, Case{"catalog entry", notCatalogued},
                          Case{"level object", noObject}, Case{"own component", renamed},
                          Case{"hint picture", noHint}, Case{"grid picture", noWidget}}) {
        SCOPED_TRACE(c.piece);
        const auto lines = Lint(c.level);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_TRUE(lines[0].starts_with("level 1 (" + c.level.name + "): " + c.piece + ":")) << lines[0];
        EXPECT_EQ(missing, 1);
    }
}

// The family table: a manifest family without a row is one line of its level, and each thing a row
// names that is not there one line of the family; an unreadable table stops the lint.
TEST_F(LevelLintTest, TheFamilyTableNamesWhatEachRowLacks) {
    Level unlisted;
    unlisted.family = "tap";
    auto lines = Lint(unlisted);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "family drag: its model level 'CheckerDone' is no level of the family in the manifest");
    EXPECT_TRUE(lines[1].starts_with("level 1 (CheckerDone): family: the family 'tap' has no row in")) << lines[1];

    Level faulty;
    faulty.families = "drag levels/drag/NoKit own tests/NoTest.cpp - nosuchrule CheckerDone\n";
    lines = Lint(faulty);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "family drag: no kit folder 'levels/drag/NoKit'");
    EXPECT_EQ(lines[1], "family drag: no family test 'tests/NoTest.cpp'");
    EXPECT_EQ(lines[2], "family drag: no thumb rule 'nosuchrule'");
    EXPECT_EQ(missing, 3);

    Level malformed;
    malformed.families = "drag - own - -\n";
    lines = Lint(malformed);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("lint: ")) << lines[0];
    EXPECT_NE(lines[0].find("families.txt:1:"), std::string::npos) << lines[0];
    EXPECT_EQ(missing, -1);
}

// Each member of a level's sound enumeration names a clip: "None" (or "none") none, a numbered member its first
// clip (nailDrop0); a member without any is one line.
TEST_F(LevelLintTest, EverySoundOfTheLevelNeedsItsClip) {
    engine::RegisterTypes(engine::TypeList<Velmora::Trickset::CheckerSounds::SFX>{});
    Level sounding;
    sounding.name = "CheckerSounds";
    levels::Add({"CheckerSounds", TapGoal});
    int clips = 0;
    for (const auto& l : Lint(sounding)) {
        clips += l.starts_with("level 1 (CheckerSounds): clips:") ? 1 : 0;
        EXPECT_EQ(l.find("'shoeDrop'"), std::string::npos) << l;
        EXPECT_EQ(l.find("'nailDrop'"), std::string::npos) << l;
    }
    EXPECT_EQ(clips, 1);
}

// A second level in a listed level's namespace (PantStealPullOff in PantSteal's) may name that
// level on its root; a name it merely begins with, unlisted, is no excuse.
TEST_F(LevelLintTest, ASecondLevelMayNameTheListedLevelItsNameBeginsWith) {
    Level second;
    second.name = "CheckerDonePullOff";
    const auto ownComponentLines = [&](const Level& level) {
        int n = 0;
        for (const auto& l : Lint(level)) n += l.starts_with("level 1 (CheckerDonePullOff): own component:") ? 1 : 0;
        return n;
    };
    EXPECT_EQ(ownComponentLines(second), 1) << "CheckerDone is not listed";
    second.alsoListed = "2 drag CheckerDone levels/drag/CheckerDone\n";
    EXPECT_EQ(ownComponentLines(second), 0);
}

TEST_F(LevelLintTest, ALevelWithoutASolutionAndACatalogLevelOutsideTheManifestAreReported) {
    Level unsolved;
    unsolved.name = "CheckerNobody";  // the object is CheckerDone's, so its own component is off too
    const auto lines = Lint(unsolved, {9});
    int solution = 0, outside = 0;
    for (const auto& l : lines) {
        solution += l.starts_with("level 1 (CheckerNobody): solution:") ? 1 : 0;
        outside += l == "level 9: in the catalog but not in the manifest" ? 1 : 0;
    }
    EXPECT_EQ(solution, 1);
    EXPECT_EQ(outside, 1);
}

TEST(LevelManifest, MalformedLinesAndRepeatedNumbersOrNamesAreRefusedWithTheirLine) {
    testutil::TempDir temp;
    struct Case { const char* text; bool ok; const char* where; };
    for (const Case& c : {Case{"# only a comment\n\n1 drag A levels/drag/A\n", true, ""},
                          Case{"1 drag A\n", false, ":1:"}, Case{"\n1 drag A f extra\n", false, ":2:"},
                          Case{"x drag A f\n", false, ":1:"}, Case{"1 drag A f\n1 drag B g\n", false, ":2:"},
                          Case{"1 drag A f\n2 tap A g\n", false, ":2:"}}) {
        SCOPED_TRACE(c.text);
        testutil::WriteFile(temp.path() / "m.txt", c.text);
        std::string error;
        const auto entries = harness::ReadManifest(temp.path() / "m.txt", error);
        EXPECT_EQ(entries.has_value(), c.ok);
        if (!c.ok) {
            EXPECT_NE(error.find(c.where), std::string::npos) << error;
        }
    }
}

}  // namespace
