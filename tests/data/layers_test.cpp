// Layer masks, tags, sorting layers and the 2D collision matrix.
#include <gtest/gtest.h>

#include "tests/data/DataFixture.h"

using namespace engine;
using namespace datatest;

namespace {

class LayersTest : public DataTest {};

TEST_F(LayersTest, MasksMapNamesToBits) {
    EXPECT_EQ(LayerMask::DefaultRaycastLayers, -5);
    EXPECT_EQ(LayerMask::IgnoreRaycastLayer, 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Pieces"), 8);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);  // unnamed layers are not found by the empty name
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::GetMask({"Default", "Pieces"}), 1 | (1 << 8));

    LogCapture capture;
    EXPECT_EQ(LayerMask::GetMask({"Water", "Nope"}), 1 << 4);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);

    const LayerMask mask = LayerMask::GetMask({"Pieces"});
    EXPECT_TRUE(mask.Contains(8));
    EXPECT_FALSE(mask.Contains(0));
    EXPECT_FALSE(mask.Contains(-1));
    EXPECT_FALSE(mask.Contains(32));
    // The empty-mask convention: every layer but the ignore-ray-cast one.
    EXPECT_EQ(LayerMask().OrDefault().value, -5);
    EXPECT_EQ(mask.OrDefault().value, mask.value);
    EXPECT_FALSE(LayerMask(LayerMask::DefaultRaycastLayers).Contains(2));
    EXPECT_TRUE(LayerMask(LayerMask::DefaultRaycastLayers).Contains(31));
}

TEST_F(LayersTest, ProjectSettingsGiveTagsSortingLayersAndCollisions) {
    for (const char* tag : {"Untagged", "MainCamera", "CollisionObject", "hanger", "MetalBin", "Finish"})
        EXPECT_TRUE(ProjectSettings::IsTag(tag)) << tag;
    EXPECT_FALSE(ProjectSettings::IsTag("collisionobject"));
    EXPECT_EQ(ProjectSettings::SortingLayerRank("Default"), 0);
    EXPECT_EQ(ProjectSettings::SortingLayerRank("Picked"), 1);
    EXPECT_EQ(ProjectSettings::SortingLayerRank("TopSharpen"), 2);
    EXPECT_EQ(ProjectSettings::SortingLayerRank("Nope"), -1);

    EXPECT_FALSE(ProjectSettings::GetIgnoreLayerCollision(0, 8));
    EXPECT_EQ(ProjectSettings::GetLayerCollisionMask(8), -1);
    ProjectSettings::IgnoreLayerCollision(8, 4);
    EXPECT_TRUE(ProjectSettings::GetIgnoreLayerCollision(4, 8));
    EXPECT_EQ(ProjectSettings::GetLayerCollisionMask(4), ~(1 << 8));
    ProjectSettings::IgnoreLayerCollision(4, 8, false);
    EXPECT_FALSE(ProjectSettings::GetIgnoreLayerCollision(8, 4));
}

TEST_F(LayersTest, SettingsFileReadsLayersAndCollisionPairs) {
    Write("Data/Custom.json", R"({"layers": ["Default", "", "IgnoreRaycast", "", "", "", "", "", "Shoes", "Feet"],
        "tags": ["Player"], "ignoredCollisions2D": [["Shoes", 9]]})");
    ASSERT_TRUE(ProjectSettings::Load("Data/Custom"));
    EXPECT_EQ(LayerMask::NameToLayer("Feet"), 9);
    EXPECT_EQ(LayerMask::NameToLayer("Water"), -1);
    EXPECT_TRUE(ProjectSettings::IsTag("Untagged"));  // always there
    EXPECT_FALSE(ProjectSettings::IsTag("CollisionObject"));
    EXPECT_TRUE(ProjectSettings::GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(ProjectSettings::GetIgnoreLayerCollision(8, 8));
}

TEST_F(LayersTest, BadSettingsKeepTheDefaultsWithOneError) {
    struct Case {
        const char* name;
        const char* json;
    };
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
        EXPECT_TRUE(ProjectSettings::IsTag("CollisionObject"));
        EXPECT_FALSE(ProjectSettings::GetIgnoreLayerCollision(0, 0));
        EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    }
    LogCapture capture;
    EXPECT_FALSE(ProjectSettings::Load("Data/Absent"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

}  // namespace
