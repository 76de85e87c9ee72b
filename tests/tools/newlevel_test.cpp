// The level scaffold. Over a scratch copy of the project's manifest, catalog and recipes: every
// piece is written and names the others, and a taken name or file refuses with nothing written.
// Over the level the build scaffolded into its own tree (compiled into this suite): it passes the
// lint, its level object is in canonical form, and its family's solver plays it to completion
// with zero errors.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "levels/LevelTypes.h"
#include "levels/drag/ScaffoldProbe/Types.h"
#include "tests/common/temp_env.h"
#include "tools/harness/GameplayHarness.h"
#include "tools/harness/LevelSolutions.h"
#include "tools/levelcheck/LevelCheck.h"
#include "tools/levelformat/LevelFormat.h"
#include "tools/newlevel/NewLevel.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

/// Every file under `root` and its text.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) files[fs::relative(e.path(), root).string()] = Read(e.path());
    return files;
}

/// The highest level number in the catalog under `root`.
int HighestLevel(const fs::path& root) {
    int highest = 0;
    const json catalog = json::parse(Read(root / "assets/Data/LevelCatalog.json"));
    for (const json& e : catalog["levels"])
        highest = std::max(highest, e["levelNumber"].get<int>());
    return highest;
}

class NewLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path src = TRICKSET_SOURCE_DIR;
        fs::create_directories(root() / "levels" / "drag");
        fs::create_directories(root() / "assets" / "Data");
        fs::create_directories(root() / "assets" / "Sounds" / "Gameplay");
        fs::copy_file(src / "levels" / "manifest.txt", root() / "levels" / "manifest.txt");
        fs::copy_file(src / "levels" / "families.txt", root() / "levels" / "families.txt");
        fs::copy_file(src / "assets" / "Data" / "LevelCatalog.json", root() / "assets" / "Data" / "LevelCatalog.json");
        for (const auto& e : fs::directory_iterator(src / "assets" / "Sounds" / "Gameplay"))
            if (e.path().filename().string().ends_with("recipes.json"))
                fs::copy_file(e.path(), root() / "assets" / "Sounds" / "Gameplay" / e.path().filename());
    }
    const fs::path& root() const { return temp.path(); }
    int Run(const std::string& family, const std::string& level) {
        out.str({});
        err.str({});
        return newlevel::Run(root(), family, level, out, err);
    }

    testutil::TempDir temp;
    std::ostringstream out, err;
};

TEST_F(NewLevelTest, WritesEveryPieceUnderTheNextNumberAndEachNamesTheOthers) {
    const int highest = HighestLevel(root());
    ASSERT_EQ(Run("slotdrag", "PaintPots"), 0) << err.str();
    const json catalog = json::parse(Read(root() / "assets/Data/LevelCatalog.json"));
    const int n = highest + 1;  // one past the highest catalogued number, gaps or not
    const json& entry = catalog["levels"].back();
    EXPECT_EQ(entry["levelNumber"], n);
    const std::string number = std::to_string(n);
    EXPECT_EQ(entry["levelNamePath"], "Prefabs/Level" + number);

    std::istringstream manifest(Read(root() / "levels/manifest.txt"));
    std::string line, last;
    while (std::getline(manifest, line)) last = line;
    EXPECT_EQ(last, number + "  slotdrag  PaintPots       levels/drag/PaintPots");

    for (const std::string& path : {std::string("levels/drag/PaintPots/Types.h"), std::string("levels/drag/PaintPots/PaintPotsInfo.h"),
                                   std::string("levels/drag/PaintPots/PaintPotsDragManager.h"),
                                   "assets/" + entry["levelNamePath"].get<std::string>() + ".json",
                                   "assets/" + entry["hintsPath"].get<std::string>() + ".sprite.json",
                                   "assets/" + entry["widgetsPath"].get<std::string>() + ".sprite.json"})
        EXPECT_TRUE(fs::is_regular_file(root() / path)) << path;

    EXPECT_NE(Read(root() / "levels/drag/PaintPots/Types.h").find("namespace Velmora::Trickset::PaintPots {"),
              std::string::npos);
    const std::string manager = Read(root() / "levels/drag/PaintPots/PaintPotsDragManager.h");
    EXPECT_NE(manager.find("TRICKSET_ENUM(SFX, paintPotsDrop = 0)"), std::string::npos);
    const json recipes = json::parse(Read(root() / "assets/Sounds/Gameplay/PaintPots.recipes.json"));
    EXPECT_TRUE(recipes["clips"].contains("paintPotsDrop"));
    const json object = json::parse(Read(root() / ("assets/Prefabs/Level" + number + ".json")));
    EXPECT_EQ(object["components"][0]["type"], "Velmora.Trickset.PaintPots.PaintPotsDragManager");
}

TEST_F(NewLevelTest, ATakenNameOrFileOrABadRequestRefusesWithItsReasonAndWritesNothing) {
    ASSERT_EQ(Run("slotdrag", "PaintPots"), 0) << err.str();
    fs::create_directories(root() / "levels" / "tap" / "Lamp");
    std::ofstream(root() / "assets/Sounds/Gameplay/Other.recipes.json") << R"({"clips": {"bellDrop": {"segments": []}}})";
    const std::string next = std::to_string(HighestLevel(root()) + 1);
    fs::create_directories(root() / "assets/Sprites/hints");
    std::ofstream(root() / ("assets/Sprites/hints/Hint" + next + ".sprite.json")) << "{}";
    const auto before = Snapshot(root());

    struct Case {
        const char* family;
        const char* level;
        std::string reason;
    };
    const Case cases[] = {
        {"slotdrag", "PaintPots", "'PaintPots' is already level"},  // the same run again
        {"slotdrag", "SpiderShoes", "'SpiderShoes' is already level 1 of levels/manifest.txt"},
        {"slotdrag", "Lamp", "'levels/tap/Lamp' already exists"},
        {"slotdrag", "Bell", "the clip 'bellDrop' is already made by"},
        {"slotdrag", "Kite", "'assets/Sprites/hints/Hint" + next + ".sprite.json' already exists"},
        {"slotdrag", "paintPots", "'paintPots' is no level name"},
        {"slotdrag", "Paint_Pots", "'Paint_Pots' is no level name"},
        {"tapping", "Kite", "no family 'tapping' in levels/families.txt"},
        {"tap", "Kite", "the family 'tap' has no scaffold yet (levels/families.txt; the scaffolds: slotdrag)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(Run(c.family, c.level), 1);
        EXPECT_NE(err.str().find(c.reason), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("nothing written"), std::string::npos) << err.str();
        EXPECT_TRUE(out.str().empty());
    }
    EXPECT_EQ(Snapshot(root()), before);
}

// The probe the build scaffolded (tests/tools/CMakeLists.txt) into a tree of its own, whose
// manifest and catalog held no level before: it is level 1 there, with no solution of its own, so
// its family's solver plays it.
class ScaffoldedLevelTest : public ::testing::Test {
protected:
    ScaffoldedLevelTest() {
        RegisterLevelTypes();
        engine::RegisterTypes(Velmora::Trickset::ScaffoldProbe::Types{});
    }
    const fs::path probe = TRICKSET_SCAFFOLD_PROBE;
};

TEST_F(ScaffoldedLevelTest, PassesTheLintIsCanonicalAndPlaysToCompletionWithoutErrors) {
    std::ostringstream lint;
    EXPECT_EQ(levelcheck::Lint({probe / "levels/manifest.txt", probe, probe / "assets"}, lint), 0) << lint.str();

    {
        harness::GameplayHarness h;  // the engine and settings the formatter reads with
        const std::string text = Read(probe / "assets/Prefabs/Level1.json");
        const auto canonical = levelformat::FormatLevel(text, "Level1.json");
        ASSERT_TRUE(canonical.has_value());
        EXPECT_EQ(*canonical, text);
    }

    levelcheck::Options options;
    options.overlayRoot = probe / "assets";
    options.manifest = probe / "levels/manifest.txt";
    const levelcheck::Result result = levelcheck::CheckLevel(1, options);
    EXPECT_EQ(result.name, "ScaffoldProbe");
    EXPECT_TRUE(result.passed()) << levelcheck::ToJsonLine(result);
}

}  // namespace
