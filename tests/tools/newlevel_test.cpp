// The level scaffold. Over a scratch copy of the project's manifest, catalog and recipes: every
// piece is written and names the others, and a taken name or file refuses with nothing written.
// Over the level of each family the build scaffolded into a tree of its own (compiled into this
// suite): the tree passes the lint, each level object is in canonical form, and each plays to
// completion with zero errors.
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
#include "tests/common/temp_env.h"
#include "ScaffoldProbes.h"
#include "tools/harness/GameplayHarness.h"
#include "tools/harness/Manifest.h"
#include "tools/harness/LevelSolutions.h"
#include "tools/levelcheck/LevelCheck.h"
#include "tools/levelformat/LevelFormat.h"
#include "tools/newlevel/NewLevel.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Binary mode keeps line endings as they are on disk, so texts can be compared byte for byte. A
// file that can't be opened reads as an empty string; where JSON is expected, the parse then
// throws and fails the test.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

/// Every file under `root` and its text.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
    // Keys are relative to the root and the map is sorted, so two snapshots are equal when the
    // same files hold the same text. Folders leave no entry of their own.
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) files[fs::relative(e.path(), root).string()] = Read(e.path());
    return files;
}

/// The last line of a text file.
std::string LastLine(const fs::path& file) {
    std::istringstream text(Read(file));
    // getline drops the line break, so a file ending in one still gives its last written line and
    // not an empty one. An empty file gives "".
    std::string line, last;
    while (std::getline(text, line)) last = line;
    return last;
}

/// The highest level number in the catalog under `root`.
int HighestLevel(const fs::path& root) {
    // Every entry is looked at, since the last one need not carry the highest number. An empty
    // list gives 0, which would make the next number 1.
    int highest = 0;
    const json catalog = json::parse(Read(root / "assets/Data/LevelCatalog.json"));
    for (const json& e : catalog["levels"])
        highest = std::max(highest, e["levelNumber"].get<int>());
    return highest;
}

// Each test gets its own scratch tree with the project's manifest, family list, catalog and sound
// recipes. No level folders or prefabs are copied, so a test that needs a model level writes its
// files itself.
class NewLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path src = TRICKSET_SOURCE_DIR;
        // The folders come first because copy_file does not create the parents of its target.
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
        // Both streams are emptied before each run, so what a test finds in them belongs to the
        // latest call alone. The tests expect 0 for success and 1 for a refusal.
        out.str({});
        err.str({});
        return newlevel::Run(root(), family, level, out, err);
    }

    testutil::TempDir temp;
    std::ostringstream out, err;
};

TEST_F(NewLevelTest, WritesEveryPieceUnderTheNextNumberAndEachNamesTheOthers) {
    // Read before the run, because the run adds an entry of its own to the catalog.
    const int highest = HighestLevel(root());
    ASSERT_EQ(Run("slotdrag", "PaintPots"), 0) << err.str();
    const json catalog = json::parse(Read(root() / "assets/Data/LevelCatalog.json"));
    const int n = highest + 1;  // one past the highest catalogued number, gaps or not
    const json& entry = catalog["levels"].back();
    EXPECT_EQ(entry["levelNumber"], n);
    const std::string number = std::to_string(n);
    EXPECT_EQ(entry["levelNamePath"], "Prefabs/Level" + number);

    const std::string last = LastLine(root() / "levels/manifest.txt");
    // The name is padded to 16 columns, here nine letters and seven spaces, so that the folders
    // line up. The folder is levels/drag although the family is called slotdrag.
    EXPECT_EQ(last, number + "  slotdrag  PaintPots       levels/drag/PaintPots");

    // The last three paths are built from the catalog entry itself, so this also proves that the
    // entry leads to the files written. The catalog stores paths without "assets/" and without an
    // extension.
    for (const std::string& path : {std::string("levels/drag/PaintPots/Types.h"), std::string("levels/drag/PaintPots/PaintPotsInfo.h"),
                                   std::string("levels/drag/PaintPots/PaintPotsDragManager.h"),
                                   "assets/" + entry["levelNamePath"].get<std::string>() + ".json",
                                   "assets/" + entry["hintsPath"].get<std::string>() + ".sprite.json",
                                   "assets/" + entry["widgetsPath"].get<std::string>() + ".sprite.json"})
        EXPECT_TRUE(fs::is_regular_file(root() / path)) << path;

    EXPECT_NE(Read(root() / "levels/drag/PaintPots/Types.h").find("namespace Velmora::Trickset::PaintPots {"),
              std::string::npos);
    const std::string manager = Read(root() / "levels/drag/PaintPots/PaintPotsDragManager.h");
    // The clip name is the level name with a small first letter plus "Drop". The enum here and the
    // recipe checked below must spell it alike, or the code would name a clip that no recipe
    // makes.
    EXPECT_NE(manager.find("TRICKSET_ENUM(SFX, paintPotsDrop = 0)"), std::string::npos);
    const json recipes = json::parse(Read(root() / "assets/Sounds/Gameplay/PaintPots.recipes.json"));
    EXPECT_TRUE(recipes["clips"].contains("paintPotsDrop"));
    const json object = json::parse(Read(root() / ("assets/Prefabs/Level" + number + ".json")));
    // The object names its component by the C++ namespace and class with dots in place of "::", so
    // it has to agree with the namespace found in Types.h.
    EXPECT_EQ(object["components"][0]["type"], "Velmora.Trickset.PaintPots.PaintPotsDragManager");
}

// A family without a scaffold of its own gets a renamed copy of its model level: identifiers that
// begin with the model's name and the model folder's includes are renamed; strings, clip names
// ("<Model>_<clip>", also named in strings), other folders' includes and names that only contain
// the model's name stay.
TEST_F(NewLevelTest, ACopyRenamesTheModelsCodeTypesFilesAndPiecesButNotItsStrings) {
    fs::create_directories(root() / "levels/tap/PaperBoat");
    // Each renaming rule has a line here. The character '"' is a trap: taken for the start of a
    // string, it would hide the code after it, and PaperBoatCount would not become KiteCount. In
    // the same line notPaperBoat must stay, as the model's name is not at its start.
    std::ofstream(root() / "levels/tap/PaperBoat/PaperBoatController.h") << R"(#pragma once
#include "levels/tap/PaperBoat/Flap.h"
#include "levels/tap/templates/PaperBoatKit.h"
namespace Velmora::Trickset::PaperBoat {
class PaperBoatController {
    const char* line = "PaperBoat sails";
    char quote = '"';
    int PaperBoatCount = 0, notPaperBoat = 0;
    enum Clip { PaperBoat_splash };
};
}  // namespace Velmora::Trickset::PaperBoat
)";
    // Comment text is renamed like code, unlike the text of a string.
    std::ofstream(root() / "levels/tap/PaperBoat/Flap.h") << "// The PaperBoat's flap.\n";
    // The model's files are found by this number, so the object, hint and widget below must all
    // carry it.
    const int model = 115;  // PaperBoat in the manifest copied from the project
    fs::create_directories(root() / "assets/Prefabs");
    fs::create_directories(root() / "assets/Sprites/hints");
    fs::create_directories(root() / "assets/Sprites/Widgets");
    // Mixes values that must change with ones that must not: component types, the piece's prefab
    // path and the key under "fields" follow the new level, while the child's name and the sprite
    // path keep the word PaperBoat.
    std::ofstream(root() / ("assets/Prefabs/Level" + std::to_string(model) + ".json"))
        << R"({"name": "Level115", "components": [{"type": "Velmora.Trickset.PaperBoat.PaperBoatController"}],
              "children": [{"name": "PaperBoat", "components": [{"type": "SpriteRenderer", "sprite": "Sprites/PaperBoat/boat"}]},
                           {"prefab": "Prefabs/Pieces/PaperBoat/Sail", "name": "Sail1",
                            "fields": {"Velmora.Trickset.PaperBoat.PaperBoatSail": {"folds": 2}}}]})";
    fs::create_directories(root() / "assets/Prefabs/Pieces/PaperBoat");
    std::ofstream(root() / "assets/Prefabs/Pieces/PaperBoat/Sail.json")
        << R"({"name": "Sail", "components": [{"type": "Velmora.Trickset.PaperBoat.PaperBoatSail"}]})";
    // The hint is a .sprite.json and the widget a .png, so both kinds of picture file are shown to
    // be copied with their extension kept.
    std::ofstream(root() / "assets/Sprites/hints/Hint115.sprite.json") << R"({"size": [8, 8]})";
    std::ofstream(root() / "assets/Sprites/Widgets/Widget115.png") << "png";

    // Taken before the run, while the model's copy is not yet in the catalog.
    const std::string n = std::to_string(HighestLevel(root()) + 1);
    ASSERT_EQ(Run("tap", "Kite"), 0) << err.str();
    EXPECT_EQ(Read(root() / "levels/tap/Kite/KiteController.h"), R"(#pragma once
#include "levels/tap/Kite/Flap.h"
#include "levels/tap/templates/PaperBoatKit.h"
namespace Velmora::Trickset::Kite {
class KiteController {
    const char* line = "PaperBoat sails";
    char quote = '"';
    int KiteCount = 0, notPaperBoat = 0;
    enum Clip { PaperBoat_splash };
};
}  // namespace Velmora::Trickset::Kite
)");
    EXPECT_EQ(Read(root() / "levels/tap/Kite/Flap.h"), "// The Kite's flap.\n");
    const json object = json::parse(Read(root() / ("assets/Prefabs/Level" + n + ".json")));
    // The root's name follows the level number, from "Level115" to the new one.
    EXPECT_EQ(object["name"], "Level" + n);
    EXPECT_EQ(object["components"][0]["type"], "Velmora.Trickset.Kite.KiteController");
    // A child's name stays even when it equals the model's name exactly, since it is a plain
    // string and not a type.
    EXPECT_EQ(object["children"][0]["name"], "PaperBoat");
    EXPECT_EQ(object["children"][0]["components"][0]["sprite"], "Sprites/PaperBoat/boat");
    // Only the folder part of the piece's path changes; the piece keeps its own name, Sail.
    EXPECT_EQ(object["children"][1]["prefab"], "Prefabs/Pieces/Kite/Sail");
    // The copy's fields are keyed by its own piece's type.
    EXPECT_EQ(object["children"][1]["fields"]["Velmora.Trickset.Kite.KiteSail"]["folds"], 2);
    EXPECT_EQ(json::parse(Read(root() / "assets/Prefabs/Pieces/Kite/Sail.json"))["components"][0]["type"],
              "Velmora.Trickset.Kite.KiteSail");
    EXPECT_EQ(Read(root() / ("assets/Sprites/hints/Hint" + n + ".sprite.json")), R"({"size": [8, 8]})");
    EXPECT_EQ(Read(root() / ("assets/Sprites/Widgets/Widget" + n + ".png")), "png");
    const std::string last = LastLine(root() / "levels/manifest.txt");
    EXPECT_EQ(last, n + "  tap  Kite            levels/tap/Kite");
}

TEST_F(NewLevelTest, ATakenNameOrFileOrABadRequestRefusesWithItsReasonAndWritesNothing) {
    // This run must succeed, as it makes PaintPots a taken name for the first case below.
    ASSERT_EQ(Run("slotdrag", "PaintPots"), 0) << err.str();
    fs::create_directories(root() / "levels" / "tap" / "Lamp");
    // A level called Bell would need the clip bellDrop, which this file already claims under
    // another name.
    std::ofstream(root() / "assets/Sounds/Gameplay/Other.recipes.json") << R"({"clips": {"bellDrop": {"segments": []}}})";
    // Appended, so the copied rows stay. It lists "hold" as a known family without a scaffold,
    // which must be told apart from "tapping", which is not listed at all.
    std::ofstream(root() / "levels/families.txt", std::ios::app) << "hold  -  own  -  -  -  SpiderShoes\n";
    // Worked out after the first run, since that run used up a number. The hint file written below
    // therefore blocks the number the next level would take.
    const std::string next = std::to_string(HighestLevel(root()) + 1);
    fs::create_directories(root() / "assets/Sprites/hints");
    std::ofstream(root() / ("assets/Sprites/hints/Hint" + next + ".sprite.json")) << "{}";
    // Taken after all the preparation above, so that any difference at the end comes from the
    // refused runs.
    const auto before = Snapshot(root());

    struct Case {
        const char* family;
        const char* level;
        std::string reason;
    };
    // Lamp is refused for a folder under levels/tap although slotdrag writes to levels/drag, so a
    // name is taken across families. The tap case fails because this test does not write the
    // model's folder. Lamp and Bell would meet the taken hint file too, yet each must still report
    // its own reason.
    const Case cases[] = {
        {"slotdrag", "PaintPots", "'PaintPots' is already level"},  // the same run again
        {"slotdrag", "SpiderShoes", "'SpiderShoes' is already level 1 of levels/manifest.txt"},
        {"slotdrag", "Lamp", "'levels/tap/Lamp' already exists"},
        {"slotdrag", "Bell", "the clip 'bellDrop' is already made by"},
        {"slotdrag", "Kite", "'assets/Sprites/hints/Hint" + next + ".sprite.json' already exists"},
        {"slotdrag", "paintPots", "'paintPots' is no level name"},
        {"slotdrag", "Paint_Pots", "'Paint_Pots' is no level name"},
        {"tapping", "Kite", "no family 'tapping' in levels/families.txt"},
        {"hold", "Kite", "the family 'hold' has no scaffold yet (levels/families.txt; the scaffolds: slotdrag, copy)"},
        {"tap", "Kite", "the model level's folder 'levels/tap/PaperBoat' holds no files"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(Run(c.family, c.level), 1);
        // Searching for the reason inside the message leaves room for other text around it.
        EXPECT_NE(err.str().find(c.reason), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("nothing written"), std::string::npos) << err.str();
        EXPECT_TRUE(out.str().empty());
    }
    // One comparison after the loop covers all the cases, as none of them may leave, change or
    // remove a file.
    EXPECT_EQ(Snapshot(root()), before);
}

}  // namespace

namespace scaffold_probes {
// Names a probe in test output by its level.
void PrintTo(const Probe& p, std::ostream* os) { *os << p.level; }
}  // namespace scaffold_probes

namespace {

// The probes the build scaffolded (tests/tools/CMakeLists.txt), one per family, into a tree of
// their own that holds the families' model levels: each probe is a level of that tree with no
// solution of its own in the project, so its own copied solution or its family's solver plays it.
class ScaffoldedLevelTest : public ::testing::TestWithParam<scaffold_probes::Probe> {
protected:
    // GoogleTest runs this before the first test of a suite, not before each test. The TEST_F and
    // the instantiated TEST_P below count as two suites, so one process can run it twice.
    static void SetUpTestSuite() {
        RegisterLevelTypes();
        scaffold_probes::RegisterTypes();
        // A probe without a solution is skipped here and left to its family's solver.
        for (const scaffold_probes::Probe& p : scaffold_probes::Probes())
            if (p.solution) levels::Add({p.level, p.solution});
    }
    static inline const fs::path probe = TRICKSET_SCAFFOLD_PROBE;
};

// A TEST_F because the lint covers the whole tree in one go. It is given no parameter, so GetParam
// can't be used in it.
TEST_F(ScaffoldedLevelTest, TheTreeOfProbesPassesTheLint) {
    std::ostringstream lint;
    EXPECT_EQ(levelcheck::Lint({probe / "levels/manifest.txt", probe, probe / "assets"}, lint), 0) << lint.str();
}

TEST_P(ScaffoldedLevelTest, IsCanonicalAndPlaysToCompletionWithoutErrors) {
    std::string error;
    const auto manifest = harness::ReadManifest(probe / "levels/manifest.txt", error);
    ASSERT_TRUE(manifest) << error;
    // Looked up by name, because the number was chosen when the probe was scaffolded and is known
    // only from the manifest.
    const auto entry = std::find_if(manifest->begin(), manifest->end(),
                                    [&](const harness::ManifestEntry& e) { return e.name == GetParam().level; });
    // Must stop the test here, since the lines below read through the iterator.
    ASSERT_NE(entry, manifest->end());
    EXPECT_EQ(entry->family, GetParam().family);
    const std::string file = "Level" + std::to_string(entry->number) + ".json";

    {
        // The harness lives only inside these braces, so it is gone before CheckLevel runs below.
        harness::GameplayConfig config;  // the engine and settings the formatter reads with, over the tree
        config.overlayRoot = probe / "assets";
        harness::GameplayHarness h(config);
        std::vector<fs::path> objects{probe / "assets/Prefabs" / file};
        // With an error code, a missing folder gives an empty range instead of an exception, so a
        // level without pieces is checked by its level object alone.
        std::error_code ec;
        for (const auto& piece : fs::directory_iterator(probe / "assets/Prefabs/Pieces" / GetParam().level, ec))
            objects.push_back(piece.path());
        for (const fs::path& object : objects) {
            const std::string text = Read(object);
            const auto canonical = levelformat::FormatLevel(text, object.filename().string());
            ASSERT_TRUE(canonical.has_value()) << object;
            // The scaffolded text must already be what the formatter would write, down to the last
            // byte.
            EXPECT_EQ(*canonical, text) << object;
        }
    }

    levelcheck::Options options;
    options.overlayRoot = probe / "assets";
    options.manifest = probe / "levels/manifest.txt";
    const levelcheck::Result result = levelcheck::CheckLevel(entry->number, options);
    // Confirms that the number led to this probe and not to another level, before its result is
    // trusted.
    EXPECT_EQ(result.name, GetParam().level);
    EXPECT_TRUE(result.passed()) << levelcheck::ToJsonLine(result);
}

// The family becomes the test's name. GoogleTest wants such names unique and made of letters,
// digits and underscores, so there can be only one probe to a family, and a family name with a
// hyphen would not do.
INSTANTIATE_TEST_SUITE_P(EveryFamily, ScaffoldedLevelTest, ::testing::ValuesIn(scaffold_probes::Probes()),
                         [](const auto& info) { return std::string(info.param.family); });

}  // namespace
