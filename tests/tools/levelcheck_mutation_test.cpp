// The checker sees what a player sees: each mutation of a real level (SpiderShoes, six shoes
// onto six feet), written to an overlay so the project's files stay as they are, makes the
// checker or its lint fail with a line naming the fault, while the level as it stands passes.
#include <filesystem>
#include <functional>
#include <regex>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "tests/common/temp_env.h"
#include "tools/levelcheck/LevelCheck.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr int kLevel = 1;
constexpr const char* kLevelObject = "Prefabs/Level1.json";

const fs::path& SourceRoot() {
    static const fs::path root = fs::path(TRICKSET_TEST_DATA_DIR).parent_path().parent_path();
    return root;
}

/// The object at `path` ("Feet/Foot3") below a level object's root, in its JSON.
json& Child(json& node, std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    for (json& child : node["children"])
        if (child.value("name", "") == name) return slash == std::string_view::npos ? child : Child(child, path.substr(slash + 1));
    throw std::runtime_error("the level object has no '" + std::string(path) + "'");
}

/// Writes level `number`'s object, changed by `edit`, below `overlay`.
void WriteEdited(const fs::path& overlay, int number, const std::function<void(json&)>& edit) {
    const std::string object = "Prefabs/Level" + std::to_string(number) + ".json";
    json level = json::parse(testutil::ReadFile(fs::path(TRICKSET_ASSETS_DIR) / object));
    edit(level);
    fs::create_directories((overlay / object).parent_path());
    testutil::WriteFile(overlay / object, level.dump(2));
}

/// Which tool must fail.
enum class Tool { Checker, Lint };

struct Mutation {
    const char* name;
    Tool tool;
    /// The change to the level object (null: none).
    std::function<void(json&)> edit;
    /// Project assets left out.
    std::vector<std::string> removed;
    /// Text of the error (checker) or of the level's lint line that names the fault; null when
    /// the tool passes.
    const char* fault;
};

void PrintTo(const Mutation& m, std::ostream* os) { *os << m.name; }

class LevelMutationTest : public ::testing::TestWithParam<Mutation> {
protected:
    void SetUp() override {
        const Mutation& m = GetParam();
        if (!m.edit) return;
        json level = json::parse(testutil::ReadFile(fs::path(TRICKSET_ASSETS_DIR) / kLevelObject));
        m.edit(level);
        fs::create_directories((overlay.path() / kLevelObject).parent_path());
        testutil::WriteFile(overlay.path() / kLevelObject, level.dump(2));
    }
    testutil::TempDir overlay;
};

TEST_P(LevelMutationTest, FailsTheToolThatLooksForIt) {
    const Mutation& m = GetParam();
    if (m.tool == Tool::Checker) {
        levelcheck::Options options;
        options.overlayRoot = overlay.path();
        options.removedAssets = m.removed;
        options.manifest = SourceRoot() / "levels" / "manifest.txt";
        engine::LogCapture log;
        const levelcheck::Result result = levelcheck::CheckLevel(kLevel, options);
        const std::string line = levelcheck::ToJsonLine(result);
        if (!m.fault) {
            EXPECT_TRUE(result.passed()) << line;
            // Each landing plays the placement clip, and the checker reports it.
            EXPECT_EQ(std::count(result.clips.begin(), result.clips.end(), "shoeDrop"), 6) << line;
            return;
        }
        EXPECT_FALSE(result.passed()) << line;
        EXPECT_GE(result.errors, 1) << line;
        EXPECT_TRUE(log.Contains(m.fault, engine::LogLevel::Error)) << "no error contains: " << m.fault;
    } else {
        std::ostringstream out;
        const int faults = levelcheck::Lint({SourceRoot() / "levels" / "manifest.txt", SourceRoot(), overlay.path()}, out);
        if (!m.fault) {
            EXPECT_EQ(faults, 0) << out.str();
            return;
        }
        EXPECT_GE(faults, 1) << out.str();
        EXPECT_NE(out.str().find("level 1 (SpiderShoes): thumb size: " + std::string(m.fault)), std::string::npos)
            << out.str();
    }
}

INSTANTIATE_TEST_SUITE_P(
    SpiderShoes, LevelMutationTest,
    ::testing::Values(
        Mutation{"Unchanged", Tool::Checker, nullptr, {}, nullptr},
        Mutation{"UnchangedLint", Tool::Lint, nullptr, {}, nullptr},
        // The view is 22 units tall about the origin: y = 13 is above its top edge.
        Mutation{"SlotOffScreen", Tool::Checker,
                 [](json& level) { Child(level, "Feet/Foot3")["transform"]["position"] = {-3.655, 13.0, 0}; }, {},
                 "'Feet/Foot3' is off the screen"},
        // An opaque tray in front of every shoe (they are drawn at order 5).
        Mutation{"PiecesUnderATray", Tool::Checker,
                 [](json& level) {
                     level["children"].push_back(
                         {{"name", "Tray"},
                          {"transform", {{"position", {0, -4.8, 0}}}},
                          {"components",
                           {{{"type", "SpriteRenderer"}, {"sprite", "shape:rect;size=1100x500;fill=#8d6e63"},
                             {"sortingOrder", 10}}}}});
                 },
                 {}, "is covered by the sprite 'Tray'"},
        // Specks: a shoe or a foot at a tenth is seen about a millimetre long; one seen pixel is
        // not a target.
        Mutation{"PieceAtATenth", Tool::Checker,
                 [](json& level) { Child(level, "Shoes/Shoe1")["transform"]["scale"] = {0.1, 0.1, 1}; }, {},
                 "'Shoes/Shoe1' is seen"},
        Mutation{"PlaceAtATenth", Tool::Checker,
                 [](json& level) { Child(level, "Feet/Foot2")["transform"]["scale"] = {0.1, 0.1, 1}; }, {},
                 "'Feet/Foot2' is seen"},
        // A 1.5-unit collider and a 1.6-unit picture at four tenths: 3.6 and 3.9 mm on the phone.
        Mutation{"PieceShrunk", Tool::Lint,
                 [](json& level) { Child(level, "Shoes/Shoe1")["transform"]["scale"] = {0.4, 0.4, 1}; }, {},
                 "piece 'Shoes/Shoe1' is picked in an area 3.6 mm across"},
        Mutation{"PlaceShrunk", Tool::Lint,
                 [](json& level) { Child(level, "Feet/Foot2")["transform"]["scale"] = {0.4, 0.4, 1}; }, {},
                 "place 'Feet/Foot2' is drawn 3.9 mm long"},
        Mutation{"DropRadiusTooSmall", Tool::Lint,
                 [](json& level) { level["components"][0]["requiredDistance"] = 0.02; }, {},
                 "the drop tolerance (requiredDistance 0.02 world units)"},
        Mutation{"DeletedClip", Tool::Checker, nullptr, {"Sounds/Gameplay/shoeDrop.wav"},
                 "Sound clip 'Sounds/Gameplay/shoeDrop' is missing"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each family's thumb rule: a mutated level of the family fails the lint with the line naming its
// fault, and one just over the bound passes. The tool-pick family's pieces are measured once
// spawned, each with all that is drawn on it; tap targets by their tap area and picture.
struct LintMutation {
    const char* name;
    int level;
    std::function<void(json&)> edit;
    /// The start of the level's lint line and a text it holds (null: no such line).
    const char* line;
    const char* fault;
};

void PrintTo(const LintMutation& m, std::ostream* os) { *os << m.name; }

/// Lints the catalog with the mutated level object in an overlay: its line holds the fault, or
/// the level has no such line.
void ExpectLintLine(const LintMutation& m) {
    testutil::TempDir overlay;
    WriteEdited(overlay.path(), m.level, m.edit);
    std::ostringstream out;
    const int faults = levelcheck::Lint({SourceRoot() / "levels" / "manifest.txt", SourceRoot(), overlay.path()}, out);
    const std::string text = out.str();
    const size_t at = text.find(m.line);
    if (!m.fault) {
        EXPECT_EQ(at, std::string::npos) << text;
        return;
    }
    EXPECT_GE(faults, 1);
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_NE(text.substr(at, text.find('\n', at) - at).find(m.fault), std::string::npos) << text;
}

class ThumbRuleLintTest : public ::testing::TestWithParam<LintMutation> {};

TEST_P(ThumbRuleLintTest, TheLintNamesWhatIsTooSmallAndOnlyThat) { ExpectLintLine(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    ToolPick, ThumbRuleLintTest,
    ::testing::Values(
        // Utensils drawn at a quarter of their size: a spoon is picked across its narrow side.
        LintMutation{"UtensilsShrunk", 40,
                         [](json& level) { Child(level, "UtensilTemplate")["transform"]["scale"] = {0.25, 0.25, 1}; },
                         "level 40 (UtensilsArrangement): thumb size: piece", "is picked in an area"},
        // A ring a third of its size, its charm as it is: the two are one piece, long enough.
        LintMutation{"KeyChainSmallRingWithItsCharm", 41,
                         [](json& level) {
                             for (json& ring : level["components"][0]["keyChainSprites"])
                                 ring = std::regex_replace(ring.get<std::string>(), std::regex("r=45;thickness=14"),
                                                           "r=15;thickness=6");
                         },
                         "level 41 (KeyChain): thumb size:", nullptr},
        LintMutation{"KeyChainHookShrunk", 41,
                         [](json& level) { Child(level, "StripB/Hook7")["transform"]["scale"] = {0.2, 0.2, 1}; },
                         "level 41 (KeyChain): thumb size: place 'StripB/Hook7'", "is drawn"}),
    [](const auto& info) { return std::string(info.param.name); });

/// Scales an object of a level object, "Parent/Child" below its root.
std::function<void(json&)> Scaled(const char* path, double scale) {
    return [path, scale](json& level) { Child(level, path)["transform"]["scale"] = {scale, scale, 1}; };
}

INSTANTIATE_TEST_SUITE_P(
    TapTargets, ThumbRuleLintTest,
    ::testing::Values(
        // A bubble's circle of radius 0.6 is 7.2 mm across: at 0.95 it is 6.9 mm.
        LintMutation{"BubbleJustOver", 63, Scaled("BubbleSheet/Bubble1", 1.0), "level 63 (BubbleBlast): thumb size:",
                      nullptr},
        LintMutation{"BubbleJustUnder", 63, Scaled("BubbleSheet/Bubble1", 0.95),
                      "level 63 (BubbleBlast): thumb size: tap target 'BubbleSheet/Bubble1'",
                      "is tapped in an area 6.9 mm across"},
        // A zombie's box is 2.2 units wide: 7.3 mm at 0.55, 6.6 mm at 0.5.
        // A key is 103 canvas units wide, 1:1 on the phone's 1080 x 1920: 7.1 mm; at 0.99 it is
        // 7.06 mm, at 0.97 6.9 mm.
        LintMutation{"KeyJustOver", 66, Scaled("Canvas/Keyboard/Keys/KeyQ", 0.99), "level 66 (keyHello): thumb size:",
                     nullptr},
        LintMutation{"KeyJustUnder", 66, Scaled("Canvas/Keyboard/Keys/KeyQ", 0.97),
                     "level 66 (keyHello): thumb size: key 'Canvas/Keyboard/Keys/KeyQ'", "is 6.9 mm across"},
        LintMutation{"ZombieJustOver", 69, Scaled("Graveyard/Zombie1", 0.55), "level 69 (ZombieArm): thumb size:",
                      nullptr},
        LintMutation{"ZombieJustUnder", 69, Scaled("Graveyard/Zombie1", 0.5),
                      "level 69 (ZombieArm): thumb size: tap target 'Graveyard/Zombie1'",
                      "is tapped in an area 6.6 mm across"}),
    [](const auto& info) { return std::string(info.param.name); });

// Levels of their own code: each drawn collider a press can pick, by its tap area; walls the rays
// ignore are none.
INSTANTIATE_TEST_SUITE_P(
    OwnCode, ThumbRuleLintTest,
    ::testing::Values(
        // A berry's circle of radius 0.6 is 7.2 mm across: at 0.95 it is 6.9 mm.
        LintMutation{"BerryJustOver", 52, Scaled("Berries/Berry1", 1.0), "level 52 (BerryPicking): thumb size:", nullptr},
        LintMutation{"BerryJustUnder", 52, Scaled("Berries/Berry1", 0.95),
                      "level 52 (BerryPicking): thumb size: target 'Berries/Berry1'", "is picked in an area 6.9 mm across"},
        // A cow's box is 1.9 units tall: 7.5 mm at 0.65, 6.9 mm at 0.6.
        LintMutation{"CowJustOver", 16, Scaled("Pasture/Cow1", 0.65), "level 16 (CowsUFO): thumb size:", nullptr},
        LintMutation{"CowJustUnder", 16, Scaled("Pasture/Cow1", 0.6),
                      "level 16 (CowsUFO): thumb size: target 'Pasture/Cow1'", "is picked in an area 6.9 mm across"},
        // CapybaraTower keeps its drop tolerance as a field: 0.42 units is 2.54 mm, 0.4 is 2.4 mm.
        LintMutation{"SnapJustOver", 17, [](json& level) { level["components"][0]["snapDistance"] = 0.42; },
                     "level 17 (CapybaraTower): thumb size:", nullptr},
        LintMutation{"SnapJustUnder", 17, [](json& level) { level["components"][0]["snapDistance"] = 0.4; },
                     "level 17 (CapybaraTower): thumb size: the drop tolerance (snapDistance 0.4 world units)",
                     "is 2.4 mm"},
        LintMutation{"AWallTheRaysIgnore", 54, Scaled("Tunnel/WallLeft", 0.5), "level 54 (AntsTunnel): thumb size:",
                      nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// What a solution aims at is the thing the player means, so a fault in it fails the checker: a
// place the tool-pick solver drops on, the cat a tap makes cough, a wall's paint and its roller.
struct MeantMutation {
    const char* name;
    int level;
    std::function<void(json&)> edit;
    /// Text of the error that names the fault.
    const char* fault;
};

void PrintTo(const MeantMutation& m, std::ostream* os) { *os << m.name; }

class MeantTargetTest : public ::testing::TestWithParam<MeantMutation> {};

TEST_P(MeantTargetTest, TheCheckerFailsNamingWhatThePlayerCannotSee) {
    const MeantMutation& m = GetParam();
    testutil::TempDir overlay;
    WriteEdited(overlay.path(), m.level, m.edit);
    levelcheck::Options options;
    options.overlayRoot = overlay.path();
    options.manifest = SourceRoot() / "levels" / "manifest.txt";
    engine::LogCapture log;
    const levelcheck::Result result = levelcheck::CheckLevel(m.level, options);
    const std::string line = levelcheck::ToJsonLine(result);
    EXPECT_FALSE(result.passed()) << line;
    EXPECT_TRUE(log.Contains(m.fault, engine::LogLevel::Error)) << "no error contains: " << m.fault << "\n" << line;
}

/// Sets a field of an object's first component, "Parent/Child" below the level's root.
std::function<void(json&)> WithField(std::vector<const char*> paths, const char* field, json value) {
    return [paths = std::move(paths), field, value](json& level) {
        for (const char* path : paths) Child(level, path)["components"][0][field] = value;
    };
}

INSTANTIATE_TEST_SUITE_P(
    Solutions, MeantTargetTest,
    ::testing::Values(
        // The spoon's place drawn under the mat (order -5): no player sees where the spoon goes.
        MeantMutation{"ToolPickPlaceUnderTheMat", 40, WithField({"Places/SpoonPlace"}, "sortingOrder", -10),
                      "'Places/SpoonPlace' is covered by the sprite 'Mat'"},
        // The level takes a tap anywhere, but the cat it makes cough is behind the background.
        MeantMutation{"CatBehindTheBackground", 110, WithField({"Cat/Rest", "Cat/Cough", "Cat/Smile"}, "sortingOrder", -30),
                      "'Cat' is covered by the sprite 'Background'"},
        MeantMutation{"CatTransparent", 110, WithField({"Cat/Rest", "Cat/Cough", "Cat/Smile"}, "color", {1, 1, 1, 0}),
                      "'Cat' is not drawn"},
        // The wall's paint behind the grey wall, or clear: the rub on it is refused.
        MeantMutation{"PaintBehindTheWall", 9, WithField({"Paint"}, "sortingOrder", -1),
                      "'Paint' is covered by the sprite 'Wall'"},
        MeantMutation{"PaintTransparent", 9, WithField({"Paint"}, "color", {1, 1, 1, 0}), "'Paint' is not drawn"},
        // A roller nobody sees: what paints the wall must be seen where it paints.
        MeantMutation{"RollerHidden", 9, WithField({"Roller/Handle", "Roller/Arm", "Roller/PaintArea"}, "enabled", false),
                      "nothing of the tool is seen where it paints 'Paint'"},
        // The finishing coat laid over the paint in the wall's grey: the solved frame shows a grey wall.
        MeantMutation{"FinishInTheWallsGrey", 9,
                      [](json& level) {
                          Child(level, "Fill")["components"][0]["sprite"] = Child(level, "Wall")["components"][0]["sprite"];
                      },
                      "the painted picture 'Paint' shows over"}),
    [](const auto& info) { return std::string(info.param.name); });

// Meaning: one pair of a real level swapped, as a player would see it at once, fails the lint
// with the line naming the place; the levels as they stand pass (UnchangedLint above).
class MeaningLintTest : public ::testing::TestWithParam<LintMutation> {};

TEST_P(MeaningLintTest, TheLintNamesThePairThatContradictsTheLevel) { ExpectLintLine(GetParam()); }

/// Swaps a member of the first components of two objects of a level object.
std::function<void(json&)> Swapped(std::vector<std::pair<std::string, std::string>> objects, const char* key,
                                   int component = 0) {
    return [objects, key, component](json& level) {
        for (const auto& [a, b] : objects)
            std::swap(Child(level, a)["components"][component][key], Child(level, b)["components"][component][key]);
    };
}

INSTANTIATE_TEST_SUITE_P(
    SwappedPairs, MeaningLintTest,
    ::testing::Values(
        // The feet show their shoes' silhouettes.
        LintMutation{"FeetSwapped", 1, Swapped({{"Feet/Foot1", "Feet/Foot2"}}, "sprite"),
                     "level 1 (SpiderShoes): meaning: place 'Feet/Foot1'",
                     "shows the picture of 'Shoes/Shoe2' (emoji:👞) but takes 'Shoes/Shoe1' (emoji:👟)"},
        // A sock where most feet show their shoe: the one foot that does not.
        LintMutation{"FootShowsNoShoe", 1,
                     [](json& level) { Child(level, "Feet/Foot1")["components"][0]["sprite"] = "emoji:🧦@160"; },
                     "level 1 (SpiderShoes): meaning: place 'Feet/Foot1'",
                     "does not show the picture of 'Shoes/Shoe1' (emoji:👟) it takes (5 of 6 places show their piece's)"},
        // Feet that show no shoe at all use no such pattern: nothing to contradict.
        LintMutation{"NoFootShowsAShoe", 1,
                     [](json& level) {
                         for (json& foot : Child(level, "Feet")["children"])
                             foot["components"][0]["sprite"] = "shape:circle;r=70;fill=#8d8d8d";
                     },
                     "level 1 (SpiderShoes): meaning:", nullptr},
        // A nail's place is outlined in the colour of its nail's picture.
        LintMutation{"NailOutlinesSwapped", 8, Swapped({{"Places/Place1", "Places/Place2"}}, "sprite"),
                     "level 8 (NailPaint): meaning: place 'Places/Place1'",
                     "shows the colour of 'Nails/Nail2' (#ffbb24) but takes 'Nails/Nail1' (#ff5780)"},
        // The smallest box accepts the biggest cat: the cats are one picture at three sizes.
        LintMutation{"BoxesSwapTheCatTheyAccept", 23,
                     [](json& level) {
                         Child(level, "Boxes/BoxSmall")["components"][0]["acceptsCatIndex"] = 2;
                         Child(level, "Boxes/BoxBig")["components"][0]["acceptsCatIndex"] = 0;
                     },
                     "level 23 (CatSizes): meaning: place 'Boxes/BoxSmall'",
                     "is smaller than 'Boxes/BoxBig' but takes the bigger 'Cats/CatBig'"},
        // Each screen's sticker shows the face it wants.
        LintMutation{"StickersSwapped", 78, Swapped({{"TVs/TV1/Sticker/Want", "TVs/TV2/Sticker/Want"}}, "sprite"),
                     "level 78 (TVSwap): meaning: place 'TVs/TV1'",
                     "shows the picture of 'TVs/TV1/Anchor/FaceDog' (emoji:🐶) but takes 'TVs/TV4/Anchor/FaceCat'"},
        // A socket's colour is its bulb's (unlit, darker).
        LintMutation{"SocketColoursSwapped", 94,
                     Swapped({{"Sockets/RedSocket", "Sockets/BlueSocket"},
                              {"Sockets/RedSocket/Holder", "Sockets/BlueSocket/Holder"}},
                             "sprite"),
                     "level 94 (BulbSort): meaning: place 'Sockets/RedSocket'",
                     "shows the colour of 'Bulbs/BlueBulb' (#123f6b) but takes 'Bulbs/RedBulb' (#7a1f1d)"},
        // The spoon's place shows the fork (the utensils are copies of one template).
        LintMutation{"SpoonAndForkSwapped", 40, Swapped({{"Places/SpoonPlace", "Places/ForkKnifePlace"}}, "sprite"),
                     "level 40 (UtensilsArrangement): meaning: place 'Places/SpoonPlace'",
                     "shows the picture of 'UtensilTemplate' (emoji:🍴) but takes 'UtensilTemplate' (emoji:🥄)"},
        LintMutation{"KeyLabelsSwapped", 66,
                     Swapped({{"Canvas/Keyboard/Keys/KeyQ/Label", "Canvas/Keyboard/Keys/KeyW/Label"}}, "text", 1),
                     "level 66 (keyHello): meaning: key 'Canvas/Keyboard/Keys/KeyQ'", "shows 'W' but types 'Q'"},
        LintMutation{"PoppedDrawnUnpopped", 64,
                     [](json& level) {
                         Child(level, "PopIt/Dome1/Popped")["components"][0]["sprite"] =
                             Child(level, "PopIt/Dome1/Unpopped")["components"][0]["sprite"];
                     },
                     "level 64 (Poppit): meaning: 'PopIt/Dome1'", "is drawn the same popped as unpopped"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
