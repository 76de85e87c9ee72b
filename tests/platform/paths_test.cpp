// Folder resolution and the safe join of resource paths.
#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "tests/common/temp_env.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::Paths;
namespace fs = std::filesystem;

namespace {

// The relative path is a std::string because two cases contain a NUL: std::string("a\0b", 3) keeps
// all three bytes, where a plain literal would end after the "a".
struct JoinCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::string relative;
    bool accepted;
};

// googletest finds this overload by argument type and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const JoinCase& c, std::ostream* os) { *os << c.name; }

class PathsJoinTest : public ::testing::TestWithParam<JoinCase> {};

TEST_P(PathsJoinTest, AcceptsPathsUnderTheRootOnly) {
    const JoinCase& c = GetParam();
    LogCapture log;
    // Join and IsSafeRelative run under the same capture, so the counts below cover both: a
    // refused path may cost one error in total, not one per function.
    fs::path joined = Paths::Join("/root/assets", c.relative);
    EXPECT_EQ(Paths::IsSafeRelative(c.relative), c.accepted);
    // The empty path needs its own expectation: appending it with the slash operator would give
    // "/root/assets/", which does not compare equal to "/root/assets".
    if (c.accepted) {
        // The empty path names the root itself.
        EXPECT_EQ(joined, c.relative.empty() ? fs::path("/root/assets") : fs::path("/root/assets") / c.relative);
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
    } else {
        // A refused path comes back as an empty path, which callers can test for.
        EXPECT_TRUE(joined.empty());
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
}

// The rule looks at whole path components. "a..b" and "..hidden" pass because no component equals
// "..", while "Sounds/.." is refused although it would resolve to the root itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathsJoinTest,
    ::testing::Values(JoinCase{"Nested", "Sprites/hints/Hint1.png", true},
                      JoinCase{"DotsInsideNames", "a..b/c...d", true},
                      JoinCase{"LeadingDot", "./Scenes/x.json", true},
                      JoinCase{"DotDotPrefixedName", "..hidden", true},
                      JoinCase{"Empty", "", true},
                      JoinCase{"ParentOnly", "..", false},
                      JoinCase{"ParentFirst", "../secret", false},
                      JoinCase{"ParentInside", "Sounds/../../etc", false},
                      JoinCase{"ParentLast", "Sounds/..", false},
                      JoinCase{"ParentAfterDoubleSlash", "a//../b", false},
                      JoinCase{"Absolute", "/etc/passwd", false},
                      JoinCase{"Backslash", "Sounds\\Tap.wav", false},
                      JoinCase{"NulInside", std::string("a\0b", 3), false},
                      JoinCase{"NulOnly", std::string("\0", 1), false}),
    [](const auto& info) { return std::string(info.param.name); });

// The order is TRICKSET_DATA_DIR, then XDG_DATA_HOME, then HOME. The first is used as it stands,
// the second gets Velmora/Trickset appended, and the third gets .local/share in between as well.
TEST(PathsTest, UserDataFolderPrecedence) {
    testutil::ScopedEnv home("HOME", "/home/player");
    {
        testutil::ScopedEnv data("TRICKSET_DATA_DIR", "/custom/data");
        testutil::ScopedEnv xdg("XDG_DATA_HOME", "/xdg");
        EXPECT_EQ(Paths::userDataPath(), fs::path("/custom/data"));
    }
    // Unset for the rest of the test, since a value from the developer's own environment would win
    // over the two sources checked below.
    testutil::ScopedEnv data("TRICKSET_DATA_DIR", std::nullopt);
    {
        testutil::ScopedEnv xdg("XDG_DATA_HOME", "/xdg");
        EXPECT_EQ(Paths::userDataPath(), fs::path("/xdg/Velmora/Trickset"));
    }
    // An empty or relative XDG_DATA_HOME is ignored, as the XDG base directory rules ask, and HOME
    // decides.
    for (const char* ignored : {"", "relative/dir"}) {
        testutil::ScopedEnv xdg("XDG_DATA_HOME", ignored);
        EXPECT_EQ(Paths::userDataPath(), fs::path("/home/player/.local/share/Velmora/Trickset")) << ignored;
    }
}

// The working directory and the chosen assets root belong to the whole process, so each test here
// has to hand them back.
class AssetsRootTest : public ::testing::Test {
protected:
    void SetUp() override { oldCwd = fs::current_path(); }
    void TearDown() override {
        // TearDown runs before the members are destroyed, so the process leaves the temporary
        // folder before its TempDir object goes away.
        fs::current_path(oldCwd);
        Paths::SetAssetsRoot({});
    }
    fs::path oldCwd;
    testutil::TempDir dir;
    testutil::ScopedEnv env{"TRICKSET_ASSETS_DIR", std::nullopt};
};

TEST_F(AssetsRootTest, EnvironmentThenAppChoiceThenWorkingDirectory) {
    fs::create_directory(dir.path() / "assets");
    fs::current_path(dir.path());
    EXPECT_EQ(Paths::assetsRoot(), dir.path() / "assets");

    // The assets folder in the working directory still exists at this point, so the result shows
    // that the app's choice outranks it.
    Paths::SetAssetsRoot("/app/assets");
    EXPECT_EQ(Paths::assetsRoot(), fs::path("/app/assets"));
    {
        testutil::ScopedEnv set("TRICKSET_ASSETS_DIR", "/env/assets");
        EXPECT_EQ(Paths::assetsRoot(), fs::path("/env/assets"));
    }
    // An empty path withdraws the app's choice. The working directory then counts again, so an
    // earlier answer must not stick.
    Paths::SetAssetsRoot({});
    EXPECT_EQ(Paths::assetsRoot(), dir.path() / "assets");
}

TEST_F(AssetsRootTest, FallsBackToRelativeFolderWhenNoneExists) {
    fs::current_path(dir.path());  // no assets folder here, nor beside the test binary
    // A precondition, not the behaviour under test: an assets folder beside the test binary could
    // be found first, and the fallback would not be reached.
    ASSERT_FALSE(fs::exists(Paths::executableDir() / "assets"));
    EXPECT_EQ(Paths::assetsRoot(), fs::path("assets"));
}

}  // namespace
