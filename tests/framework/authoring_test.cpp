// Authoring aids on a temporary assets folder: collecting templates and pictures in number order,
// moving an element in all lists, renumbering the files, and dumping the catalog's records.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "framework/catalog/CatalogTypes.h"
#include "tests/common/temp_env.h"
#include "tools/authoring/JsonGenerator.h"
#include "tools/authoring/NameChangeHelper.h"

namespace {

namespace fs = std::filesystem;

// Reduces the assets to their file paths, so one comparison checks both which files a list holds
// and their order.
std::vector<std::string> Files(const std::vector<AuthoringAsset>& list) {
    std::vector<std::string> out;
    for (const auto& a : list) out.push_back(a.file);
    return out;
}

// Each test works in its own temporary folder. The same folder is the resource root and the root
// handed to the helpers, so relative paths mean the same to both.
class AuthoringTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterCatalogTypes();
        engine::Resources::SetRoot(root());
    }
    // The resource root outlives the test object, so it is cleared here while the folder still
    // exists; the member dir is destroyed only after TearDown.
    void TearDown() override { engine::Resources::SetRoot({}); }

    const fs::path& root() const { return dir.path(); }
    // Creates missing parent folders first, since a stream does not. The temporary stream closes
    // at the end of its statement, so the text is on disk when this returns.
    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((root() / relative).parent_path());
        std::ofstream(root() / relative) << text;
    }
    // A missing file reads as an empty string, the same as an empty file. Use Exists where the
    // difference matters.
    std::string Read(const std::string& relative) const {
        std::ifstream in(root() / relative);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool Exists(const std::string& relative) const { return fs::exists(root() / relative); }
    /// Levels 10, 2 and 7 with their hint and widget pictures, plus files the patterns leave out.
    void WriteThreeLevels() {
        // The numbers are out of order and differ in length: sorted as text, "10" would come
        // before "2", so only a numeric sort gives 2, 7, 10. Each file's text keeps its first
        // number, which lets a test tell after a rename where the file came from.
        for (const char* n : {"10", "2", "7"}) {
            Write(std::string("Prefabs/Level") + n + ".json", std::string(R"({"name": "Level)") + n + R"("})");
            Write(std::string("Sprites/hints/Hint") + n + ".sprite.json", std::string("hint ") + n);
            Write(std::string("Sprites/Widgets/Widget") + n + ".png", std::string("widget ") + n);
        }
        // The left-out names each break the pattern in one way: another word, a letter after the
        // number, no number at all, a lower-case prefix and an extension that is not a picture's.
        Write("Prefabs/ServiceManager.json", "{}");
        Write("Prefabs/Level3b.json", "{}");
        Write("Prefabs/Level.json", "{}");
        Write("Sprites/hints/hint4.png", "lower case");
        Write("Sprites/hints/Hint5.txt", "not a picture");
    }

    testutil::TempDir dir;
};

// ---- collecting ----

TEST_F(AuthoringTest, CollectingKeepsNumberedNamesSortedByTheirNumber) {
    WriteThreeLevels();
    Write("Prefabs/Old/Level1.json", "{}");  // subfolders count too
    engine::LogCapture log;
    NameChangeHelper helper(root());
    // One call fills all three lists: levels, hints and widgets.
    helper.getLevelNames();
    EXPECT_EQ(Files(helper.levelNames), (std::vector<std::string>{"Prefabs/Old/Level1.json", "Prefabs/Level2.json",
                                                                  "Prefabs/Level7.json", "Prefabs/Level10.json"}));
    EXPECT_EQ(Files(helper.hintSprites),
              (std::vector<std::string>{"Sprites/hints/Hint2.sprite.json", "Sprites/hints/Hint7.sprite.json",
                                        "Sprites/hints/Hint10.sprite.json"}));
    // The whole ".sprite.json" ending is dropped from the name, not only the part after the last
    // dot.
    EXPECT_EQ(helper.hintSprites[0].name, "Hint2");
    EXPECT_EQ(Files(helper.widgetsSprites),
              (std::vector<std::string>{"Sprites/Widgets/Widget2.png", "Sprites/Widgets/Widget7.png",
                                        "Sprites/Widgets/Widget10.png"}));
    EXPECT_TRUE(log.Contains("GetHintSprites", engine::LogLevel::Info));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Read as a regular expression, the dot in "Hint." would match the X of HintX2.png too. A folder
// that does not exist gives an empty list.
TEST_F(AuthoringTest, ThePicturePrefixIsTakenLiterally) {
    Write("Sprites/odd/Hint.1.png", "");
    Write("Sprites/odd/HintX2.png", "");
    NameChangeHelper helper(root());
    EXPECT_EQ(Files(helper.GetHintSpritesSorted("odd", "Hint.")), (std::vector<std::string>{"Sprites/odd/Hint.1.png"}));
    EXPECT_TRUE(helper.GetHintSpritesSorted("missing", "Hint").empty());
}

// ---- moving ----

struct MoveCase {
    int from, to;
    bool valid;
};

class MoveTest : public AuthoringTest, public ::testing::WithParamInterface<MoveCase> {};

// The lists are filled by hand, so no files are involved. A move is all or nothing: an index
// outside any one list must leave the lists as they were.
TEST_P(MoveTest, AnElementMovesInAllThreeListsOrNothingChanges) {
    const MoveCase& c = GetParam();
    NameChangeHelper helper(root());
    // Lengths 4, 3, 3: an index must lie inside every list.
    for (const char* n : {"a", "b", "c", "d"}) helper.levelNames.push_back({n, n});
    for (const char* n : {"a", "b", "c"}) {
        helper.hintSprites.push_back({n, n});
        helper.widgetsSprites.push_back({n, n});
    }
    // Serves as the expected order for all three lists, because the two shorter ones hold the same
    // first three names.
    const auto before = Files(helper.levelNames);
    engine::LogCapture log;
    helper.MoveElementInLists(c.from, c.to);
    if (c.valid) {
        EXPECT_TRUE(log.Contains("Moved element from index " + std::to_string(c.from) + " to " + std::to_string(c.to) +
                                 " in all lists.",
                                 engine::LogLevel::Info));
        EXPECT_EQ(helper.levelNames[static_cast<size_t>(c.to)].name, before[static_cast<size_t>(c.from)]);
        EXPECT_EQ(helper.hintSprites[static_cast<size_t>(c.to)].name, before[static_cast<size_t>(c.from)]);
        EXPECT_EQ(helper.widgetsSprites[static_cast<size_t>(c.to)].name, before[static_cast<size_t>(c.from)]);
        // The element is taken out and put back, not copied, so the length stays 4.
        EXPECT_EQ(helper.levelNames.size(), 4u);
    } else {
        EXPECT_TRUE(log.Contains("Invalid indices provided.", engine::LogLevel::Error));
        EXPECT_EQ(Files(helper.levelNames), before);
        EXPECT_EQ(Files(helper.hintSprites), (std::vector<std::string>{"a", "b", "c"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Authoring, MoveTest,
                         ::testing::Values(MoveCase{2, 0, true}, MoveCase{0, 2, true}, MoveCase{1, 1, true},
                                           MoveCase{3, 0, false},  // the length of the shorter lists
                                           MoveCase{0, 3, false}, MoveCase{-1, 0, false}, MoveCase{0, -1, false}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so a
                             // minus sign is spelled out: {-1, 0} becomes "Fromminus1To0".
                             auto index = [](int i) { return i < 0 ? "minus" + std::to_string(-i) : std::to_string(i); };
                             return "From" + index(info.param.from) + "To" + index(info.param.to);
                         });

// ---- renaming ----

TEST_F(AuthoringTest, RenameAllNumbersTheFilesInListOrderWithoutOverwritingAny) {
    WriteThreeLevels();
    NameChangeHelper helper(root());
    helper.getLevelNames();
    // Collected order is 2, 7, 10; moving index 2 to 0 gives 10, 2, 7. So Level10 becomes Level1,
    // Level2 keeps its name and Level7 becomes Level3.
    helper.MoveElementInLists(2, 0);  // level 10 first
    ASSERT_TRUE(helper.RenameAll());

    // Only the file name changes; the "name" inside the JSON still says Level10.
    EXPECT_EQ(Read("Prefabs/Level1.json"), R"({"name": "Level10"})");
    EXPECT_EQ(Read("Prefabs/Level2.json"), R"({"name": "Level2"})");
    EXPECT_EQ(Read("Prefabs/Level3.json"), R"({"name": "Level7"})");
    EXPECT_FALSE(Exists("Prefabs/Level7.json"));
    EXPECT_FALSE(Exists("Prefabs/Level10.json"));
    // Pictures are renamed to the bare number without the "Hint" or "Widget" prefix, and keep
    // their full extension.
    EXPECT_EQ(Read("Sprites/hints/1.sprite.json"), "hint 10");
    EXPECT_EQ(Read("Sprites/hints/3.sprite.json"), "hint 7");
    EXPECT_EQ(Read("Sprites/Widgets/2.png"), "widget 2");
    EXPECT_TRUE(Exists("Prefabs/Level3b.json"));  // outside the lists
    // The lists follow the rename, so the helper can go on working with the new names and paths.
    EXPECT_EQ(helper.levelNames[0].name, "Level1");
    EXPECT_EQ(helper.hintSprites[2].file, "Sprites/hints/3.sprite.json");
    // Files under a ".renaming" name may exist only during the rename; none may remain anywhere in
    // the tree.
    std::vector<std::string> leftovers;
    for (const auto& e : fs::recursive_directory_iterator(root()))
        if (e.path().filename().string().starts_with(".renaming")) leftovers.push_back(e.path().string());
    EXPECT_TRUE(leftovers.empty());
}

TEST_F(AuthoringTest, RenameAllRefusesToReplaceAFileOutsideTheLists) {
    WriteThreeLevels();
    // This name lacks the "Widget" prefix, so the file is not collected, yet it is the new name of
    // the second widget, Widget7. The clash lies in the widgets, but levels and hints must stay
    // unrenamed too: targets are checked before the first file is touched.
    Write("Sprites/Widgets/2.png", "someone else's");
    NameChangeHelper helper(root());
    helper.getLevelNames();
    engine::LogCapture log;
    EXPECT_FALSE(helper.RenameAll());
    EXPECT_TRUE(log.Contains("Sprites/Widgets/2.png is taken", engine::LogLevel::Error));
    EXPECT_EQ(Read("Sprites/Widgets/2.png"), "someone else's");
    EXPECT_TRUE(Exists("Prefabs/Level10.json"));  // nothing was renamed
    EXPECT_TRUE(Exists("Sprites/hints/Hint2.sprite.json"));
}

// ---- the level records ----

TEST_F(AuthoringTest, StartListDumpsTheCatalogsRecordsAsIndentedJson) {
    Write("Data/LevelCatalog.json", R"({"levels": [
        {"levelNumber": 1, "levelNamePath": "Prefabs/Level1", "hintsPath": "Sprites/hints/Hint1"},
        null,
        {"levelNumber": 0, "widgetsPath": "Sprites/Widgets/Widget3"}]})");
    JsonGenerator generator;
    ASSERT_TRUE(generator.LoadFromCatalog("Data/LevelCatalog"));
    ASSERT_TRUE(generator.StartList(root()));
    const std::string text = Read("LevelsDataFile.json");
    EXPECT_NE(text.find("\n  \"levelData\": ["), std::string::npos) << text;
    const engine::Json j = engine::Json::parse(text);
    // Three entries go in and two come out: the null slot is skipped.
    ASSERT_EQ(j["levelData"].size(), 2u);
    EXPECT_EQ(j["levelData"][0]["LevelNumber"], 1);
    EXPECT_EQ(j["levelData"][0]["HintsPath"], "Sprites/hints/Hint1");
    // A levelNumber of 0 is replaced by the one-based position in the catalog: index 2 gives 3.
    // Counting only the records written would give 2.
    EXPECT_EQ(j["levelData"][1]["LevelNumber"], 3);  // its position, the empty slot counted
    EXPECT_EQ(j["levelData"][1]["WidgetsPath"], "Sprites/Widgets/Widget3");
}

TEST_F(AuthoringTest, PathsOutsideTheAssetsFolderAreRefused) {
    Write("Data/LevelCatalog.json", R"({"levels": []})");
    JsonGenerator generator;
    engine::LogCapture log;
    EXPECT_FALSE(generator.LoadFromCatalog("../Data/LevelCatalog"));
    EXPECT_FALSE(generator.LoadFromCatalog("Data/Missing"));
    for (const char* out : {"../LevelsDataFile.json", "/tmp/LevelsDataFile.json", "", "Data\\x.json"})
        EXPECT_FALSE(generator.StartList(root(), out)) << out;
    // One error for each refusal: two catalog loads and four output paths.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 6);
    EXPECT_FALSE(Exists("LevelsDataFile.json"));
    // An allowed path works after the refusals, creates its missing folders and writes an empty
    // "levelData" array.
    EXPECT_TRUE(generator.StartList(root(), "Data/Out/levels.json"));
    EXPECT_EQ(engine::Json::parse(Read("Data/Out/levels.json"))["levelData"].size(), 0u);
}

}  // namespace
