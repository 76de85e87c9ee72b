// The level object formatter: the compact form reads as the original does and is a fixed point.
#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "tools/levelformat/LevelFormat.h"
#include "tools/levelformat/Repeats.h"

using engine::Json;
using namespace levelformat;

namespace {

// GoogleTest builds a new fixture object for each test, so the engine member is fresh each time
// and already exists when SetUp runs. The tests read the project's real assets, as Level1 to
// Level8 are formatted from disk.
class LevelFormatTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(TRICKSET_ASSETS_DIR);
        trickset::RegisterGameTypes();
        engine::ProjectSettings::Load();
    }
    // The settings are reset through a static call, since they live outside the fixture and would
    // otherwise carry over into the next test. GoogleTest runs TearDown before it destroys the
    // fixture, so the engine member is still alive here.
    void TearDown() override { engine::ProjectSettings::Reset(); }

    // Formats `text`, expecting success and no error.
    std::string Format(const std::string& text, const char* file = "Prefabs/Test.json") {
        // The capture has to exist before FormatLevel runs, or errors logged during formatting
        // would not be counted.
        engine::LogCapture capture;
        auto out = FormatLevel(text, file);
        // The streamed message is evaluated only when the check fails, that is when an error was
        // captured, so a clean run does not ask an empty list for its front.
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0) << capture.lines().front().text;
        // A refused format comes back as an empty string, which is what the level test's check for
        // a non-empty result catches.
        return out.value_or("");
    }

    engine::Engine engine;
};

TEST_F(LevelFormatTest, EveryLevelReadsTheSameAfterFormattingAndFormatsToItself) {
    for (int n = 1; n <= 8; ++n) {
        const std::string file = "Prefabs/Level" + std::to_string(n) + ".json";
        SCOPED_TRACE(file);
        std::string text;
        ASSERT_TRUE(engine::Resources::ReadFile(std::string(TRICKSET_ASSETS_DIR "/") + file, text));
        const std::string once = Format(text, file.c_str());
        ASSERT_FALSE(once.empty());
        // Formatting the compact text again must give it back byte for byte; otherwise a formatted
        // level would change on each further run.
        EXPECT_EQ(Format(once, file.c_str()), once);
        // The two texts differ wherever a default was dropped, so they are compared by what
        // ReadBack makes of each, not as JSON.
        const auto before = ReadBack(Json::parse(text), file);
        const auto after = ReadBack(Json::parse(once), file);
        // ASSERT, not EXPECT: the next line dereferences both results, so the test has to stop
        // here if either is missing.
        ASSERT_TRUE(before && after);
        EXPECT_EQ(*before, *after);
    }
}

TEST_F(LevelFormatTest, LeavesOutWhatTheReaderWouldSupply) {
    // Kept and dropped values sit side by side: rotation 30 stays while the zero position and unit
    // scale go, and "active" goes when true but stays when false on Shoe. The empty lists, nailID
    // 0 and the "Transform" component of the reference go too.
    const std::string verbose = R"({"name": "Root", "active": true, "tag": "Untagged", "layer": "Default",
      "transform": {"position": [0, 0, 0], "rotation": [0, 0, 30], "scale": [1, 1, 1]},
      "components": [{"type": "SpriteRenderer", "sprite": "white", "sortingOrder": 0, "flipX": false}],
      "children": [
        {"name": "Foot", "layer": "Default", "children": [], "components": []},
        {"name": "Shoe", "active": false, "components": [
          {"type": "Velmora.Trickset.SpiderShoes.ShoeInfo", "nailID": 0, "nailObj": {"ref": "Foot", "component": "Transform"}}]}
      ]})";
    const std::string compact = Format(verbose);
    // The layout is checked with the content. Foot fits on one line, while Shoe would take about
    // 130 columns and is opened up, one key to a line.
    EXPECT_EQ(compact, R"({
  "name": "Root",
  "transform": {"rotation": [0, 0, 30]},
  "components": [{"type": "SpriteRenderer", "sprite": "white"}],
  "children": [
    {"name": "Foot"},
    {
      "name": "Shoe",
      "active": false,
      "components": [{"type": "Velmora.Trickset.SpiderShoes.ShoeInfo", "nailObj": {"ref": "Foot"}}]
    }
  ]
}
)");
}

// A zero position or "active": true looks like a default, but on a prefab copy it can differ from
// the prefab's own value, so dropping it could change the level. In the reference only "component"
// goes; the path "Copy/Shoes/Shoe2" stays whole.
TEST_F(LevelFormatTest, CopyKeepsItsOwnValuesAndLosesOnlyImpliedComponentNames) {
    const std::string text = R"({"name": "Board", "children": [
      {"prefab": "Prefabs/Level1", "name": "Copy", "active": true, "transform": {"position": [0, 0, 0]},
       "fields": {"Velmora.Trickset.SpiderShoes.ShoesDragManager": {"requiredDistance": 0.5,
         "nailInfos": [{"ref": "Copy/Shoes/Shoe2", "component": "Velmora.Trickset.SpiderShoes.ShoeInfo"}]}}}]})";
    const Json copy = Json::parse(Format(text))["children"][0];
    EXPECT_EQ(copy["active"], true);
    EXPECT_EQ(copy["transform"], Json::parse(R"({"position": [0, 0, 0]})"));
    EXPECT_EQ(copy["fields"], Json::parse(R"({"Velmora.Trickset.SpiderShoes.ShoesDragManager":
      {"requiredDistance": 0.5, "nailInfos": [{"ref": "Copy/Shoes/Shoe2"}]}})"));
}

TEST_F(LevelFormatTest, BadFilesAreLeftAloneWithOneErrorNamingThem) {
    // One case for each stage that can fail: text that is not JSON, a component type that is not
    // registered, and a known field holding a value of the wrong kind.
    const char* cases[] = {
        R"({"name": "Root", )",
        R"({"name": "Root", "components": [{"type": "NoSuchThing"}]})",
        R"({"name": "Root", "components": [{"type": "SpriteRenderer", "sortingOrder": "front"}]})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // A new capture for each case keeps an earlier case's error from satisfying the check for
        // a later one.
        engine::LogCapture capture;
        EXPECT_FALSE(FormatLevel(text, "Prefabs/Bad.json"));
        EXPECT_TRUE(capture.Contains("Prefabs/Bad.json", engine::LogLevel::Error));
    }
}

// The one-line form takes 74 columns, so it fits in 80 but not in 30. At 17 the list, 24 columns
// with its indent and comma, is split, while the indented {"name": "B"} takes exactly 17 and stays
// whole: a line may fill the width. The emoji text is 11 columns but 17 bytes, against a width of
// 13.
TEST(JsonLayoutTest, ObjectsStayOnOneLineWhileTheyFit) {
    const Json v = Json::parse(R"({"name": "A", "list": [1, 2.5, "x"], "empty": {}, "kids": [{"name": "B"}]})");
    const struct {
        int width;
        const char* text;
    } cases[] = {
        {80, "{\"name\": \"A\", \"list\": [1, 2.5, \"x\"], \"empty\": {}, \"kids\": [{\"name\": \"B\"}]}\n"},
        {30, "{\n  \"name\": \"A\",\n  \"list\": [1, 2.5, \"x\"],\n  \"empty\": {},\n  \"kids\": [{\"name\": \"B\"}]\n}\n"},
        {17, "{\n  \"name\": \"A\",\n  \"list\": [\n    1,\n    2.5,\n    \"x\"\n  ],\n  \"empty\": {},\n  \"kids\": [\n"
             "    {\"name\": \"B\"}\n  ]\n}\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Layout(v, c.width), c.text) << c.width;
        EXPECT_EQ(Json::parse(Layout(v, c.width)), v);
    }
    // A line counts characters, not bytes: the emoji is one column.
    EXPECT_EQ(Layout(Json::parse(R"({"s": "👟👟"})"), 13), "{\"s\": \"👟👟\"}\n");
}

// A piece written out again and again is offered as one prefab; its parts, lone sprites, copies
// that carry too much of their own and prefab copies are not.
TEST(RepeatsTest, OffersEachPieceWrittenOutThreeTimesOrMoreAndNothingElse) {
    // Builds a piece with two components and a child, whose name, x position and sortingOrder vary
    // by argument.
    const auto bubble = [](const char* name, double x, int order) {
        return engine::Json::parse(std::string(R"({"name": ")") + name + R"(", "transform": {"position": [)" +
                                   std::to_string(x) + R"(, 0, 0]}, "components": [{"type": "CircleCollider2D",
            "radius": 0.6}, {"type": "SpriteRenderer", "sortingOrder": )" + std::to_string(order) + R"(}],
            "children": [{"name": "Shine", "components": [{"type": "SpriteRenderer"}]}]})");
    };
    const auto sprite = [](const char* name, const char* picture) {
        return engine::Json::parse(std::string(R"({"name": ")") + name + R"(", "components": [{"type": "SpriteRenderer",
            "sprite": ")" + picture + R"("}]})");
    };
    // Sets five fields of the second component to the same value, so copies made with different
    // values differ in five places and carry too much of their own to be offered.
    const auto busy = [](const char* name, int value) {
        engine::Json j = {{"name", name}, {"components", engine::Json::array({{{"type", "BoxCollider2D"}}, {{"type", "SpriteRenderer"}}})}};
        for (const char* field : {"sortingOrder", "drawMode", "flipX", "flipY", "size"}) j["components"][1][field] = value;
        return j;
    };
    engine::Json level = {{"name", "Level"}, {"children", engine::Json::array()}};
    engine::Json sheet = {{"name", "Sheet"}, {"children", engine::Json::array()}};
    // Bubbles 1 to 3 get sortingOrder 3 and the fourth gets 5. Their names and positions differ as
    // well, yet the count expected below is 1, so those two are not counted as differing fields.
    for (int i = 0; i < 4; ++i)
        sheet["children"].push_back(bubble(("Bubble" + std::to_string(i + 1)).c_str(), i, i == 3 ? 5 : 3));
    level["children"].push_back(sheet);
    for (const char* name : {"Sky", "Sea", "Sand"}) level["children"].push_back(sprite(name, "shape:rect"));
    for (int i = 0; i < 3; ++i) level["children"].push_back(busy(("Busy" + std::to_string(i)).c_str(), i));
    // Each prefab copy holds a bubble like those on the sheet. If the search looked inside copies,
    // three more paths would turn up in the result.
    for (int i = 0; i < 3; ++i)
        level["children"].push_back({{"name", "Copy" + std::to_string(i)}, {"prefab", "Prefabs/Bubble"},
                                     {"children", engine::Json::array({bubble("Inner", 0, 1)})}});

    const auto repeats = levelformat::FindRepeats(level);
    ASSERT_EQ(repeats.size(), 1u);
    // Paths leave out the root, so they begin at "Sheet" and not at "Level".
    EXPECT_EQ(repeats[0].paths,
              (std::vector<std::string>{"Sheet/Bubble1", "Sheet/Bubble2", "Sheet/Bubble3", "Sheet/Bubble4"}));
    EXPECT_EQ(repeats[0].differingFields, 1);  // the fourth's sortingOrder
    // With a minimum of five, the four bubbles fall short and nothing is offered.
    EXPECT_TRUE(levelformat::FindRepeats(level, 5).empty());
}

}  // namespace
