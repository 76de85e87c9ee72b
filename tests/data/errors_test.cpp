// Broken input: each mistake gets exactly one clear error, and loading goes on with defaults.
#include <gtest/gtest.h>

#include <functional>

#include "engine/data/ObjectReader.h"
#include "tests/data/DataFixture.h"

using namespace engine;
using namespace datatest;

namespace {

// The tests share one pattern: broken JSON goes in as text while a LogCapture is alive, and then
// the number of errors, their wording and the values left on the objects are checked. The text
// reaches the reader either through a file and Resources::Load, or straight through
// ObjectReader::ParsePrefab, where the file name is just a label for the messages. The fixture
// adds nothing to DataTest but the suite name.
class BrokenInputTest : public DataTest {};

// A prefab with one Manager whose fields are `fields` (JSON object members), and a child.
std::string WithManager(const std::string& fields) {
    // The argument is spliced in after a comma, so it needs at least one member and no trailing
    // comma; an empty string would leave `"Test.Manager", }`, which is bad JSON. With `"count": 4`
    // the component becomes {"type": "Test.Manager", "count": 4}. The child has no components,
    // which the reference cases rely on when they expect 'Child' has no Item.
    return R"({"name": "Root", "components": [{"type": "Test.Manager", )" + fields +
           R"(}], "children": [{"name": "Child"}]})";
}

TEST_F(BrokenInputTest, EachMistakeGetsOneErrorNamingFileObjectAndField) {
    // Makes Data/Notes a real asset, so the backslash case, which spells the same name with
    // another separator, has to fail on the path check and not on a missing file.
    Write("Data/Notes.txt", "notes");
    struct Case {
        const char* name;
        std::string json;
        // A fragment, not the whole line: the same single error must also contain the file name.
        std::string error;  // expected in the one error line
        // Left null where the log alone is checked. A case that sets it also demands that the
        // prefab loaded.
        std::function<void(GameObject*)> check = nullptr;
    };
    auto manager = [](GameObject* root) { return root->GetComponent<Manager>(); };
    // Most checks pair the mistake with something good beside it, to show that loading went on. In
    // "bad list element" the list [1, "two", 3] becomes {1, 0, 3}: the bad item holds its place
    // with a zero, so the 3 keeps index 2. In "bad JSON" column 33 is the closing brace, met where
    // a list item or a bracket was due.
    const std::vector<Case> cases = {
        {"bad JSON", R"({"name": "Root", "components": [})", ": bad JSON: parse error at line 1, column 33"},
        {"not an object", "[1, 2]", "a prefab is one object"},
        {"unknown component", R"({"name": "Root", "components": [{"type": "Test.Nope"}, {"type": "Test.Item"}]})",
         "Root: unknown component type 'Test.Nope'",
         [](GameObject* r) { EXPECT_NE(r->GetComponent<Item>(), nullptr); }},
        {"wrong field type", WithManager(R"("requiredDistance": "far", "count": 4)"),
         "Root: Manager.requiredDistance: expected a number, got a string",
         [&](GameObject* r) {
             // 0.5 is the value the field has when nothing is loaded into it.
             EXPECT_FLOAT_EQ(manager(r)->requiredDistance, 0.5f);
             // count comes after the bad field in the text, so 4 here shows that the reader went
             // on to the next field.
             EXPECT_EQ(manager(r)->count, 4);
         }},
        {"fraction for an int", WithManager(R"("count": 2.5)"), "Manager.count: expected an integer"},
        {"bad list element", WithManager(R"("numbers": [1, "two", 3])"), "Manager.numbers[1]: expected an integer",
         [&](GameObject* r) { EXPECT_EQ(manager(r)->numbers, (std::vector<int>{1, 0, 3})); }},
        {"dangling reference",
         R"({"name": "Level3", "children": [{"name": "Feet", "children": [{"name": "Foot1",
             "components": [{"type": "Test.Item", "slot": {"ref": "Feet/Foot9"}}]}]}]})",
         ": Feet/Foot1: Item.slot: no object 'Feet/Foot9'"},
        {"reference to a missing component", WithManager(R"("items": [{"ref": "Child"}])"),
         "Manager.items[0]: 'Child' has no Item",
         [&](GameObject* r) { EXPECT_FALSE(manager(r)->items.at(0)); }},
        {"reference to the wrong component", WithManager(R"("items": [{"ref": "Child", "component": "Transform"}])"),
         "Manager.items[0]: 'Child' Transform is not of type Item"},
        {"dangling reference in a nested record", WithManager(R"("slots": [{"id": 3, "place": {"ref": "Nowhere"}}])"),
         "Manager.slots[0].place: no object 'Nowhere'",
         [&](GameObject* r) { EXPECT_EQ(manager(r)->slots.at(0).id, 3); }},
        {"asset path with ..", WithManager(R"("notes": "../secret")"), "Manager.notes: path '../secret' is rejected"},
        {"absolute asset path", WithManager(R"("notes": "/etc/hostname")"), "path '/etc/hostname' is rejected"},
        {"backslash in an asset path", WithManager(R"("notes": "Data\\Notes")"), "path 'Data\\Notes' is rejected"},
        {"missing asset", WithManager(R"("notes": "Data/Missing")"),
         "Manager.notes: no TextAsset at 'Data/Missing' (tried .txt, .json)"},
        {"unknown tag", R"({"name": "Root", "tag": "Nope"})", "Root: tag: unknown tag 'Nope'",
         [](GameObject* r) { EXPECT_EQ(r->tag, "Untagged"); }},
        {"unknown layer", R"({"name": "Root", "children": [{"name": "Kid", "layer": "Nope"}]})",
         "Kid: layer: unknown layer 'Nope'",
         [](GameObject* r) { EXPECT_EQ(r->transform()->GetChild(0)->gameObject()->layer(), 0); }},
        {"layer out of range", R"({"name": "Root", "layer": 40})", "Root: layer: layer 40 is outside 0..31"},
        {"unknown layer in a mask", WithManager(R"("componentsLayer": ["Pieces", "Nope"])"),
         "Manager.componentsLayer: unknown layer 'Nope'",
         [&](GameObject* r) { EXPECT_EQ(manager(r)->componentsLayer.value, 0); }},
        {"unknown enum member", WithManager(R"("mode": "Flying")"), "Manager.mode: Mode has no member 'Flying'"},
        {"short vector", WithManager(R"("target": [1, 2])"), "Manager.target: expected a list of 3 numbers, got 2 values"},
        {"bad colour", WithManager(R"("tint": "#12")"), "Manager.tint: '#12' is not a colour"},
        {"unknown listener method",
         WithManager(R"("onComplete": [{"target": ".", "component": "Test.Manager", "method": "Nope"}])"),
         "Manager.onComplete[0]: Manager has no scene-callable method 'Nope'"},
        {"listener argument of the wrong kind",
         WithManager(R"("onComplete": [{"target": ".", "component": "Test.Manager", "method": "SetFlag", "arg": "yes"}])"),
         "the listener passes a string but the method takes a bool"},
        {"listener without a method", WithManager(R"("onComplete": [{"target": ".", "component": "Test.Manager"}])"),
         "Manager.onComplete[0]: the listener needs a \"method\" string",
         [&](GameObject* r) { EXPECT_EQ(manager(r)->onComplete.GetPersistentEventCount(), 0); }},
        {"children not a list", R"({"name": "Root", "children": {"name": "Kid"}})", "Root: children: expected a list"},
    };
    // Every case gets a file of its own, Case0, Case1 and so on, because resources are shared per
    // path and a reused name could bring back an earlier case's prefab.
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const std::string path = fmt::format("Prefabs/Case{}", i);
        Write(path + ".json", c.json);
        // Created after the file is written and anew for each case, so the count covers this one
        // load.
        LogCapture capture;
        AssetRef<GameObject> loaded = Resources::Load<GameObject>(path);
        // Must be an ASSERT: the messages below index lines()[0], which needs at least one
        // captured line. This message has to test for an empty log itself, since a count of zero
        // also ends up here.
        ASSERT_EQ(capture.Count(LogLevel::Error), 1) << (capture.lines().empty() ? "" : capture.lines()[0].text);
        EXPECT_TRUE(capture.Contains(c.error, LogLevel::Error)) << capture.lines()[0].text;
        EXPECT_TRUE(capture.Contains(path + ".json", LogLevel::Error)) << capture.lines()[0].text;
        // Without a check the result of the load is left open, because text that is not a prefab
        // at all, such as [1, 2], has no object to look at.
        if (c.check) {
            ASSERT_TRUE(loaded);
            c.check(loaded.get());
        }
    }
}

// Numbers beyond their field's range: one error naming the field, the default kept, nothing
// non-finite let through.
TEST_F(BrokenInputTest, HostileNumbersCostOneErrorAndKeepTheDefault) {
    struct Case {
        const char* name;
        std::string fields;
        std::string error;
        // May be null; the finite-number test at the end of the loop still runs for such a case.
        std::function<void(const Manager&)> check;
    };
    // The numbers sit just past a limit or far beyond it. The largest float is about 3.4e38, so
    // 1e39 and -3.5e38 fit a double but not a float, while 1e400 fits neither and reaches the
    // field as null. 2147483648 is one more than the largest int. 4294967296 is 2^32, which cut to
    // 32 bits would be 0, the same as the default, so there the error is what tells rejection from
    // wrapping. 18446744073709551615 has all 64 bits set, and cut down it would select every layer
    // instead of none.
    const std::vector<Case> cases = {
        {"float overflow", R"("requiredDistance": 1e39)", "Manager.requiredDistance: 1e+39 is out of range for a float",
         [](const Manager& m) { EXPECT_FLOAT_EQ(m.requiredDistance, 0.5f); }},
        {"beyond a double", R"("requiredDistance": 1e400, "count": 3)", "Manager.requiredDistance: expected a number, got null",
         [](const Manager& m) { EXPECT_FLOAT_EQ(m.requiredDistance, 0.5f); EXPECT_EQ(m.count, 3); }},
        {"negative float overflow", R"("requiredDistance": -3.5e38)", "Manager.requiredDistance: ",
         [](const Manager& m) { EXPECT_FLOAT_EQ(m.requiredDistance, 0.5f); }},
        {"vector item overflow", R"("target": [1, 1e39, 3])", "Manager.target: item 1: 1e+39 is out of range",
         [](const Manager& m) { EXPECT_EQ(m.target, Vector3(0, 0, 0)); }},
        {"vector key overflow", R"("offset": {"x": 1e300})", "Manager.offset: 'x': 1e+300 is out of range",
         [](const Manager& m) { EXPECT_EQ(m.offset, Vector2(0, 0)); }},
        {"rotation overflow", R"("turn": [0, 0, 1e39])", "Manager.turn: item 2: ",
         [](const Manager& m) { EXPECT_EQ(m.turn, Quaternion(1, 0, 0, 0)); }},
        {"colour overflow", R"("tint": [1, 1e39, 1])", "Manager.tint: item 1: ",
         [](const Manager& m) { EXPECT_EQ(m.tint, Color::white()); }},
        {"int overflow", R"("count": 4294967296)", "Manager.count: 4294967296 is out of range",
         [](const Manager& m) { EXPECT_EQ(m.count, 0); }},
        {"int as a huge whole double", R"("count": 1e300)", "Manager.count: 1e+300 is out of range",
         [](const Manager& m) { EXPECT_EQ(m.count, 0); }},
        {"int at 2^31 written as a double", R"("count": 2147483648.0)", "Manager.count: 2147483648 is out of range",
         [](const Manager& m) { EXPECT_EQ(m.count, 0); }},
        {"nested list overflow", R"("grid": [[1, 2], [1e39]])", "Manager.grid[1][0]: 1e+39 is out of range", nullptr},
        {"enum out of its type", R"("mode": 99999999999)", "Manager.mode: 99999999999 is out of range",
         [](const Manager& m) { EXPECT_EQ(m.mode, Mode::Idle); }},
        {"layer mask past 64 bits", R"("componentsLayer": 18446744073709551615)",
         "Manager.componentsLayer: layer mask 18446744073709551615 is out of range",
         [](const Manager& m) { EXPECT_EQ(m.componentsLayer.value, 0); }},
        {"listener float argument overflow",
         R"("onComplete": [{"target": ".", "component": "Test.Manager", "method": "SetSpeed", "arg": 1e39}])",
         "Manager.onComplete[0].arg: 1e+39 is out of range", nullptr},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // Nothing is written to disk here; the name just has to turn up in the error.
        const std::string file = fmt::format("numbers{}.json", i);
        LogCapture capture;
        GameObject* root = ObjectReader::ParsePrefab(WithManager(c.fields), file);
        // A number out of range costs the field, not the object, so a root is expected in every
        // case.
        ASSERT_NE(root, nullptr);
        ASSERT_EQ(capture.Count(LogLevel::Error), 1) << (capture.lines().empty() ? "" : capture.lines()[0].text);
        EXPECT_TRUE(capture.Contains(c.error, LogLevel::Error)) << capture.lines()[0].text;
        // Fixes the start of the message: the file, then the object's path, here the root's own
        // name.
        EXPECT_TRUE(capture.Contains(file + ": Root: ", LogLevel::Error)) << capture.lines()[0].text;
        // Dereferenced without a test, so this relies on the component staying on the object when
        // one of its fields is rejected.
        const Manager& m = *root->GetComponent<Manager>();
        if (c.check) c.check(m);
        // One test covers three components: an infinity or a NaN in x, y or z makes the sum
        // infinite or NaN, and even two infinities of opposite sign add up to NaN.
        EXPECT_TRUE(std::isfinite(m.requiredDistance) && std::isfinite(m.target.x + m.target.y + m.target.z));
    }
}

TEST_F(BrokenInputTest, PositionBeyondAFloatKeepsTheDefaultPose) {
    LogCapture capture;
    // One component of each vector is too large, and the other two are fine.
    GameObject* root = ObjectReader::ParsePrefab(
        R"({"name": "Root", "transform": {"position": [1e39, 2, 0], "scale": [1, -1e39, 1]}})", "far.json");
    ASSERT_NE(root, nullptr);
    // One error for position and one for scale: the first does not stop the rest of the transform
    // from being read.
    EXPECT_EQ(capture.Count(LogLevel::Error), 2);
    // The vector is taken whole or not at all. The valid 2 is dropped together with 1e39, so the
    // result is (0, 0, 0) and not (0, 2, 0).
    EXPECT_EQ(root->transform()->localPosition(), Vector3(0, 0, 0));
    // The default scale is one, not zero.
    EXPECT_EQ(root->transform()->localScale(), Vector3(1, 1, 1));
}

TEST_F(BrokenInputTest, HostileNestingIsCutWithOneError) {
    std::string text;
    // Opens 300 objects, each inside the children list of the one before. The empty object and 300
    // closing pairs then make the text well formed, so the error has to come from the depth and
    // not from the syntax.
    for (int i = 0; i < 300; ++i) text += R"({"name": "N", "children": [)";
    text += "{}";
    for (int i = 0; i < 300; ++i) text += "]}";
    LogCapture capture;
    GameObject* root = ObjectReader::ParsePrefab(text, "deep.json");
    // Going too deep does not discard the prefab; the root still comes back.
    ASSERT_NE(root, nullptr);
    // The levels past the limit are not reported one by one.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains("nested deeper than 256 levels", LogLevel::Error));
}

TEST_F(BrokenInputTest, UnknownFieldIsAWarningOnly) {
    LogCapture capture;
    // The field name is misspelt, with an s for the c, so it matches nothing in Manager.
    GameObject* root = ObjectReader::ParsePrefab(WithManager(R"("requiredDistanse": 2)"), "typo.json");
    ASSERT_NE(root, nullptr);
    // A name that matches no field counts as less serious than a bad value: it is skipped with a
    // warning, and the error count stays at zero.
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    EXPECT_TRUE(capture.Contains("typo.json: Root: Manager: no field 'requiredDistanse'; ignored", LogLevel::Warning));
}

TEST_F(BrokenInputTest, ResourcePathsNeverLeaveTheAssetsFolder) {
    // The file has to exist for the last line, where the plain path loads. That shows the paths in
    // the loop fail because of their form.
    Write("Data/Notes.txt", "notes");
    // The explicit length 11 keeps the zero byte inside the string: seven characters before it,
    // the zero, then "tes". Without the length the constructor would stop at the zero and give
    // "Data/No". "Data/../../x" starts inside a folder and climbs out afterwards, so looking at
    // the first part of a path is not enough.
    const std::string paths[] = {"../Data/Notes", "Data/../../x", "/etc/hostname", "Data\\Notes",
                                 std::string("Data/No\0tes", 11), ""};
    for (const std::string& p : paths) {
        // The trace goes through Printable because one of the paths contains a zero byte.
        SCOPED_TRACE(detail::Printable(p));
        LogCapture capture;
        EXPECT_FALSE(Resources::Load<TextAsset>(p));
        // A rejected path, the empty one included, is reported once and not passed over in
        // silence.
        EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    }
    EXPECT_TRUE(Resources::Load<TextAsset>("Data/Notes"));
}

}  // namespace
