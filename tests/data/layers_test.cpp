// Layer masks, tags, sorting layers, the 2D collision matrix and the scene build list.
#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneManager.h"
#include "tests/data/DataFixture.h"

using namespace engine;
using namespace datatest;

namespace {

// The tests read and change settings held by static calls on LayerMask, ProjectSettings and
// SceneManager, not by an object of the test. They first check the default project values, then
// load or apply JSON on top and look at what was replaced, what was kept and what was logged.
// Tests that need a certain starting state either undo their change or set the state again before
// each case.
class LayersTest : public DataTest {};

TEST_F(LayersTest, MasksMapNamesToBits) {
    // -5 is ~(1 << 2): every bit set except bit 2, the IgnoreRaycast layer.
    EXPECT_EQ(LayerMask::DefaultRaycastLayers, -5);
    EXPECT_EQ(LayerMask::IgnoreRaycastLayer, 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Pieces"), 8);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);  // unnamed layers are not found by the empty name
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    // 31 is the last layer, so 32 gets the empty name, the same answer as an unnamed layer such as
    // 3.
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    // Bits 0 and 8 together make 1 | 256 = 257.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Pieces"}), 1 | (1 << 8));

    LogCapture capture;
    // An unknown name adds no bit and costs one error; the known names still count, so the mask is
    // 16.
    EXPECT_EQ(LayerMask::GetMask({"Water", "Nope"}), 1 << 4);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);

    const LayerMask mask = LayerMask::GetMask({"Pieces"});
    EXPECT_TRUE(mask.Contains(8));
    EXPECT_FALSE(mask.Contains(0));
    // Indices outside 0..31 must be answered with false before any shift, because shifting an int
    // by a negative count or by 32 is undefined in C++.
    EXPECT_FALSE(mask.Contains(-1));
    EXPECT_FALSE(mask.Contains(32));
    // The empty-mask convention: every layer but the ignore-ray-cast one.
    EXPECT_EQ(LayerMask().OrDefault().value, -5);
    // A mask with at least one bit passes through unchanged; the default replaces just the empty
    // one.
    EXPECT_EQ(mask.OrDefault().value, mask.value);
    EXPECT_FALSE(LayerMask(LayerMask::DefaultRaycastLayers).Contains(2));
    // Bit 31 is the sign bit, so this also checks that a negative mask value is read correctly.
    EXPECT_TRUE(LayerMask(LayerMask::DefaultRaycastLayers).Contains(31));
}

TEST_F(LayersTest, ProjectSettingsGiveTagsSortingLayersAndCollisions) {
    for (const char* tag : {"Untagged", "MainCamera", "CollisionObject", "hanger", "MetalBin", "Finish"})
        EXPECT_TRUE(ProjectSettings::IsTag(tag)) << tag;
    // Tags are compared with their case.
    EXPECT_FALSE(ProjectSettings::IsTag("collisionobject"));
    EXPECT_EQ(ProjectSettings::SortingLayerRank("Default"), 0);
    EXPECT_EQ(ProjectSettings::SortingLayerRank("Picked"), 1);
    EXPECT_EQ(ProjectSettings::SortingLayerRank("TopSharpen"), 2);
    // -1 lies below all real ranks, which start at 0.
    EXPECT_EQ(ProjectSettings::SortingLayerRank("Nope"), -1);

    EXPECT_FALSE(ProjectSettings::GetIgnoreLayerCollision(0, 8));
    // -1 has all 32 bits set: layer 8 collides with everything until a pair is ignored.
    EXPECT_EQ(ProjectSettings::GetLayerCollisionMask(8), -1);
    // Set as (8, 4) and read back as (4, 8): the matrix is symmetric, so one call has to change
    // the row of both layers.
    ProjectSettings::IgnoreLayerCollision(8, 4);
    EXPECT_TRUE(ProjectSettings::GetIgnoreLayerCollision(4, 8));
    EXPECT_EQ(ProjectSettings::GetLayerCollisionMask(4), ~(1 << 8));
    // Passing false turns the collision back on, again with the two layers swapped.
    ProjectSettings::IgnoreLayerCollision(4, 8, false);
    EXPECT_FALSE(ProjectSettings::GetIgnoreLayerCollision(8, 4));
}

TEST_F(LayersTest, SettingsFileReadsLayersAndCollisionPairs) {
    // A layer's position in the list is its number, so the empty names are needed to bring Shoes
    // to 8 and Feet to 9. The pair mixes both spellings, a name and an index.
    Write("Data/Custom.json", R"({"layers": ["Default", "", "IgnoreRaycast", "", "", "", "", "", "Shoes", "Feet"],
        "tags": ["Player"], "ignoredCollisions2D": [["Shoes", 9]]})");
    ASSERT_TRUE(ProjectSettings::Load("Data/Custom"));
    EXPECT_EQ(LayerMask::NameToLayer("Feet"), 9);
    // The list replaces the default layers and is not merged with them: index 4 is now empty, so
    // Water is gone. The tags below behave the same way.
    EXPECT_EQ(LayerMask::NameToLayer("Water"), -1);
    EXPECT_TRUE(ProjectSettings::IsTag("Untagged"));  // always there
    EXPECT_FALSE(ProjectSettings::IsTag("CollisionObject"));
    EXPECT_TRUE(ProjectSettings::GetIgnoreLayerCollision(9, 8));
    // Ignoring 8 against 9 leaves 8 against itself alone.
    EXPECT_FALSE(ProjectSettings::GetIgnoreLayerCollision(8, 8));
}

TEST_F(LayersTest, BadSettingsKeepTheDefaultsWithOneError) {
    struct Case {
        const char* name;
        const char* json;
    };
    // The last case has 33 names, "0" to "32", one more than the 32 bits of a mask can hold.
    const Case cases[] = {
        {"bad JSON", R"({"tags": [)"},
        {"tags not names", R"({"tags": [1, 2]})"},
        {"unknown layer in a collision pair", R"({"ignoredCollisions2D": [["Default", "Nope"]]})"},
        {"too many layers", R"({"layers": [)"
                            R"("0","1","2","3","4","5","6","7","8","9","10","11","12","13","14","15","16",)"
                            R"("17","18","19","20","21","22","23","24","25","26","27","28","29","30","31","32"]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write("Data/Bad.json", c.json);
        LogCapture capture;
        EXPECT_FALSE(ProjectSettings::Load("Data/Bad"));
        EXPECT_EQ(capture.Count(LogLevel::Error), 1);
        // These three lines run after every case and show that a failed load changes nothing. If
        // the unknown name in the collision pair counted as layer 0, the pair would become (0, 0),
        // which the second line would catch.
        EXPECT_TRUE(ProjectSettings::IsTag("CollisionObject"));
        EXPECT_FALSE(ProjectSettings::GetIgnoreLayerCollision(0, 0));
        EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    }
    LogCapture capture;
    EXPECT_FALSE(ProjectSettings::Load("Data/Absent"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

TEST_F(LayersTest, ScenesGiveTheBuildListAndBadEntriesDropOut) {
    // The project's own file lists scenes that exist, by their plain names.
    ASSERT_GE(SceneManager::sceneCountInBuildSettings(), 1);
    for (const SceneEntry& e : SceneManager::buildList()) {
        // A plain name stands for the scene file of that name under Scenes.
        EXPECT_EQ(e.path, "Scenes/" + e.name);
        EXPECT_TRUE(std::filesystem::exists(std::string(TRICKSET_ASSETS_DIR "/") + e.path + ".json")) << e.name;
    }

    struct Case {
        const char* name;
        const char* json;
        int errors, warnings;
        std::vector<std::pair<std::string, std::string>> list;  // name, path in build-index order
    };
    // In the malformed list seven entries are errors: the 7, the path without a name, the numeric
    // path, the empty name, "../Out", "/etc/C" and the second "A". D is kept, with a warning for
    // its extra key, and moves up to build index 1, since entries that drop out leave no gap.
    const Case cases[] = {
        {"names and a path", R"({"scenes": ["Bootstrap", {"name": "Menu", "path": "Scenes/Menus/Main"}, "Game"]})", 0, 0,
         {{"Bootstrap", "Scenes/Bootstrap"}, {"Menu", "Scenes/Menus/Main"}, {"Game", "Scenes/Game"}}},
        {"malformed entries left out",
         R"({"scenes": ["A", 7, {"path": "Scenes/X"}, {"name": "B", "path": 3}, "", "../Out",
                       {"name": "C", "path": "/etc/C"}, "A", {"name": "D", "extra": 1}]})", 7, 1,
         {{"A", "Scenes/A"}, {"D", "Scenes/D"}}},
        {"not a list keeps the build list", R"({"scenes": "Bootstrap"})", 1, 0, {{"Bootstrap", "Scenes/Bootstrap"}}},
        {"other keys still warn", R"({"scenes": [], "sceneList": ["Menu"]})", 0, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from the same one-scene list. That makes a kept list ("not a list")
        // distinguishable from one replaced by an empty list (the last case).
        SceneManager::SetBuildList({{"Bootstrap", "Scenes/Bootstrap", nullptr}});
        LogCapture capture;
        // Apply returns false as soon as there is an error, even though the good entries have been
        // taken over; warnings do not affect the result.
        EXPECT_EQ(ProjectSettings::Apply(Json::parse(c.json), "Scenes.json"), c.errors == 0);
        EXPECT_EQ(capture.Count(LogLevel::Error), c.errors);
        EXPECT_EQ(capture.Count(LogLevel::Warning), c.warnings);
        std::vector<std::pair<std::string, std::string>> list;
        for (const SceneEntry& e : SceneManager::buildList()) list.emplace_back(e.name, e.path);
        EXPECT_EQ(list, c.list);
    }
    // Errors name the file, the key and the entry.
    LogCapture capture;
    ProjectSettings::Apply(Json::parse(R"({"scenes": ["Good", 12]})"), "Scenes.json");
    // Items are counted from 0, so item 1 is the 12.
    EXPECT_TRUE(capture.Contains("Scenes.json: scenes: item 1", LogLevel::Error));
    EXPECT_EQ(SceneManager::BuildIndexOf("Good"), 0);
}

}  // namespace
