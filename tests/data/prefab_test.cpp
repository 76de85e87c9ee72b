// Prefabs: loading every field kind, instantiating with references remapped, writing back.
#include <gtest/gtest.h>

#include "engine/data/ObjectReader.h"
#include "engine/data/ObjectWriter.h"
#include "tests/data/DataFixture.h"

using namespace engine;
using namespace datatest;

namespace {

// Every test starts from the Level prefab of the fixture folder, loaded without a single log line.
// The tests compare three things: the template as read, a copy made by Instantiate, and the tree
// that comes back after writing and parsing again. References are checked by pointer against the
// object found at the same path, which tells a properly remapped reference from one that still
// points into another tree.
class PrefabTest : public DataTest {
protected:
    // The base set-up runs first, and the resource root is moved to the fixture folder after it
    // and before the load, which looks the path up under that root.
    void SetUp() override {
        DataTest::SetUp();
        Resources::SetRoot(TRICKSET_TEST_DATA_DIR "/fixtures");
        LogCapture capture;
        prefab = Resources::Load<GameObject>("Prefabs/Level");
        ASSERT_TRUE(prefab);
        // The text after << is evaluated only when the check fails, and then there is at least one
        // line, so front() is not called on an empty list.
        EXPECT_EQ(capture.lines().size(), 0u) << capture.lines().front().text;
    }
    // Gives null for a path that does not exist, but most callers use the result directly, so a
    // wrong path in a test ends in a crash and not in a failed check.
    static GameObject* At(GameObject* root, const char* path) {
        Transform* t = root->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    AssetRef<GameObject> prefab;
};

TEST_F(PrefabTest, LoadsEveryFieldKindIntoADetachedTemplate) {
    GameObject* root = prefab.get();
    // A loaded prefab sits in the template scene and does not count as active there; it is a
    // pattern for copies, not part of the running scene.
    EXPECT_FALSE(root->activeInHierarchy());
    EXPECT_EQ(root->scene(), &engine.templateScene());

    auto* m = root->GetComponent<Manager>();
    ASSERT_NE(m, nullptr);
    EXPECT_FLOAT_EQ(m->requiredDistance, 0.75f);
    EXPECT_DOUBLE_EQ(m->precise, 2.5);
    EXPECT_EQ(m->count, 3);
    EXPECT_TRUE(m->flag);
    EXPECT_EQ(m->label, "shoes");
    EXPECT_EQ(m->mode, Mode::Place);
    EXPECT_EQ(m->offset, Vector2(1.5f, -2));
    EXPECT_EQ(m->target, Vector3(1, 2, 3));
    EXPECT_EQ(m->v4, Vector4(1, 2, 3, 4));
    EXPECT_FLOAT_EQ(m->tint.r, 1.0f);
    EXPECT_FLOAT_EQ(m->tint.g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(m->tint.a, 128 / 255.0f);
    // Compared with a tolerance because the angle is stored as a quaternion and converted back.
    EXPECT_NEAR(math::ToEuler(m->turn).z, 90.0f, 1e-3);
    // Pieces is bit 8 and Water bit 4, together 256 + 16 = 272.
    EXPECT_EQ(m->componentsLayer.value, (1 << 8) | (1 << 4));
    EXPECT_EQ(m->numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(m->grid, (std::vector<std::vector<float>>{{1, 2}, {3.5f}}));
    ASSERT_TRUE(m->notes);
    EXPECT_EQ(m->notes->text, "Shoes go on feet.\n");
    EXPECT_EQ(m->notesShared.get(), m->notes.get());  // one load per path

    GameObject* shoe1 = At(root, "Shoes/Shoe1");
    GameObject* shoe2 = At(root, "Shoes/Shoe2");
    EXPECT_EQ(shoe1->tag, "CollisionObject");
    EXPECT_EQ(shoe1->layer(), 8);
    EXPECT_FALSE(shoe2->activeSelf());
    // A disabled component is still found by GetComponent; disabling it does not remove it.
    EXPECT_FALSE(shoe2->GetComponent<Item>()->enabled());
    EXPECT_EQ(At(root, "Background")->layer(), LayerMask::NameToLayer("Water"));
    EXPECT_NEAR(At(root, "Feet/Foot2")->transform()->localEulerAngles().z, 45.0f, 1e-3);
    EXPECT_EQ(At(root, "Background")->transform()->localScale(), Vector3(2, 2, 1));

    // References of every shape point at the right objects and components.
    ASSERT_EQ(m->items.size(), 2u);
    // The list holds components, not objects: the reference names an object and is resolved to the
    // Item on it.
    EXPECT_EQ(m->items[0].get(), shoe1->GetComponent<Item>());
    EXPECT_EQ(m->items[1].get(), shoe2->GetComponent<Item>());
    ASSERT_EQ(m->slots.size(), 2u);
    EXPECT_EQ(m->slots[0].place.get(), At(root, "Feet/Foot1")->transform());
    EXPECT_EQ(m->slots[0].marks[0].get(), At(root, "Feet"));
    // A reference may also point at the root of the prefab itself.
    EXPECT_EQ(m->slots[0].marks[1].get(), root);
    EXPECT_FLOAT_EQ(m->slots[0].tint.g, 0.25f);
    EXPECT_EQ(m->slots[1].tint, Color::white());  // left out: keeps its default
    EXPECT_EQ(m->anchor.get(), At(root, "Feet")->transform());
    EXPECT_EQ(shoe1->GetComponent<Item>()->slot.get(), At(root, "Feet/Foot1")->transform());
    ASSERT_EQ(m->onComplete.GetPersistentEventCount(), 3);
    EXPECT_EQ(m->onComplete.persistentListeners()[0].target.get(), shoe1);
    EXPECT_EQ(m->onComplete.persistentListeners()[1].arg.objectValue.get(), At(root, "Background"));
}

TEST_F(PrefabTest, InstantiatedCopyPointsIntoItselfAndKeepsOutsideReferences) {
    GameObject* outsider = GameObject::Create("Outsider");
    GameObject* tmpl = prefab.get();
    // Set before the copy is made, so that the copy has one reference to something that is not
    // part of the template's tree.
    tmpl->GetComponent<Manager>()->outside = outsider;

    GameObject* copy = Instantiate(tmpl);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->activeInHierarchy());
    auto* m = copy->GetComponent<Manager>();
    auto* original = tmpl->GetComponent<Manager>();
    // If both were the same component, the checks below would compare the template with itself.
    ASSERT_NE(m, original);

    GameObject* shoe1 = At(copy, "Shoes/Shoe1");
    // A reference into the template's tree must become one to the object at the same place in the
    // copy. The following lines check this for list items, fields of nested records, the root
    // itself, a transform and a listener's target.
    EXPECT_EQ(m->items[0].get(), shoe1->GetComponent<Item>());
    EXPECT_EQ(m->items[1].get(), At(copy, "Shoes/Shoe2")->GetComponent<Item>());
    EXPECT_EQ(m->slots[0].place.get(), At(copy, "Feet/Foot1")->transform());
    EXPECT_EQ(m->slots[0].marks[1].get(), copy);
    EXPECT_EQ(m->bg.get(), At(copy, "Background"));
    EXPECT_EQ(m->anchor.get(), At(copy, "Feet")->transform());
    EXPECT_EQ(shoe1->GetComponent<Item>()->slot.get(), At(copy, "Feet/Foot1")->transform());
    EXPECT_EQ(shoe1->GetComponent<Item>()->onLanded.persistentListeners()[0].target.get(), copy);
    // The target is not in the copied tree, so there is nothing to remap it to, and it keeps
    // pointing at the same object.
    EXPECT_EQ(m->outside.get(), outsider);
    // Values that hold no references are copied as they are.
    EXPECT_EQ(m->label, "shoes");
    EXPECT_EQ(m->grid, original->grid);
    // Assets are shared between template and copy and not duplicated.
    EXPECT_EQ(m->notes.get(), original->notes.get());
    // The template keeps its own references.
    EXPECT_EQ(original->items[0].get(), At(tmpl, "Shoes/Shoe1")->GetComponent<Item>());

    // The copy's listeners act on the copy only.
    m->onComplete.Invoke();
    // The first of the three listeners targets Shoe1 and switches it off. It does not go through
    // Manager, which is why calls below holds two entries and not three.
    EXPECT_FALSE(shoe1->activeSelf());
    EXPECT_TRUE(At(tmpl, "Shoes/Shoe1")->activeSelf());
    EXPECT_EQ(m->calls, (std::vector<std::string>{"PopObject(Background)", "SetLabel(done)"}));
    // Invoking the copy's event must not reach the template's Manager, whose call list stays
    // empty.
    EXPECT_TRUE(original->calls.empty());
}

TEST_F(PrefabTest, WriteThenReadGivesTheSameTree) {
    GameObject* copy = Instantiate(prefab.get());
    // Lives to the end of the writing and reading, so the zero lines expected below cover both
    // directions.
    LogCapture capture;
    const Json first = ObjectWriter::WritePrefab(*copy);
    // The copy holds what the template holds.
    EXPECT_TRUE(JsonNear(ObjectWriter::WritePrefab(*prefab.get()), first));

    // Goes through text and not just through the Json value, so number formatting and parsing are
    // part of the round trip.
    GameObject* again = ObjectReader::ParsePrefab(ObjectWriter::ToText(first), "roundtrip.json");
    ASSERT_NE(again, nullptr);
    const Json second = ObjectWriter::WritePrefab(*again);
    // Near and not equal, to leave room for rounding in the numbers.
    EXPECT_TRUE(JsonNear(first, second)) << ObjectWriter::ToText(first);
    EXPECT_EQ(capture.lines().size(), 0u);

    // Spot checks that the text carries the data, not just the same shape.
    const Json& mgr = first["components"][0];
    EXPECT_EQ(mgr["type"], "Test.Manager");
    EXPECT_EQ(mgr["mode"], "Place");
    // The mask is stored as bits and written as names again, Water (4) ahead of Pieces (8).
    EXPECT_EQ(mgr["componentsLayer"], Json::parse(R"(["Water", "Pieces"])"));
    // Compares the text itself: the float must come out as the short 0.75, with no extra digits.
    EXPECT_EQ(mgr["requiredDistance"].dump(), "0.75");
    // No component is named, because the type of the field already says that an Item is wanted.
    EXPECT_EQ(mgr["items"][1], Json::parse(R"({"ref": "Shoes/Shoe2"})"));
    EXPECT_EQ(mgr["slots"][1]["place"], Json::parse(R"({"ref": "Feet/Foot2"})"));
    // "." stands for the root of the written tree.
    EXPECT_EQ(mgr["slots"][0]["marks"][1], Json::parse(R"({"ref": "."})"));
    EXPECT_EQ(mgr["anchor"], Json::parse(R"({"ref": "Feet"})"));
    EXPECT_EQ(mgr["notes"], "Data/Notes");
    EXPECT_EQ(mgr["notesShared"], "Data/Notes");
    EXPECT_EQ(mgr["onComplete"][1]["arg"], Json::parse(R"({"ref": "Background"})"));
    auto* again1 = again->transform()->Find("Shoes/Shoe1")->gameObject()->GetComponent<Item>();
    // Find starts at the new root, so this shows that the path was resolved in the tree just read.
    EXPECT_EQ(again1->slot.get(), again->transform()->Find("Feet/Foot1"));
}

TEST_F(PrefabTest, ReferenceLeavingTheWrittenTreeIsWrittenAsNullWithAWarning) {
    GameObject* outsider = GameObject::Create("Outsider");
    GameObject* copy = Instantiate(prefab.get());
    // References are written as paths within the tree, and no such path leads to an object beside
    // it.
    copy->GetComponent<Manager>()->outside = outsider;
    LogCapture capture;
    const Json j = ObjectWriter::WritePrefab(*copy);
    EXPECT_TRUE(j["components"][0]["outside"].is_null());
    // The loss is reported once, and the warning names the object the reference pointed to.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(capture.Contains("Outsider", LogLevel::Warning));
}

TEST_F(PrefabTest, ListenerWhoseTargetIsGoneSurvivesWriteThenRead) {
    GameObject* copy = Instantiate(prefab.get());
    Manager* m = copy->GetComponent<Manager>();
    ASSERT_GT(m->onComplete.GetPersistentEventCount(), 0);
    // Takes a copy of a listener with its method and argument intact, so that the target is the
    // one thing that changes.
    SceneEventListener lost = m->onComplete.persistentListeners()[0];
    lost.target = GameObject::Create("Outsider");  // a target outside the written tree
    // Assigning an empty event drops the loaded listeners; the one added next is then the whole
    // list.
    m->onComplete = SceneEvent();
    m->onComplete.AddPersistentListener(lost);
    const int listeners = 1;
    LogCapture capture;
    const Json first = ObjectWriter::WritePrefab(*copy);
    // The target is written as null, but the entry itself stays in the list. This is an ASSERT
    // because the rest of the test depends on having such text.
    ASSERT_TRUE(first["components"][0]["onComplete"][0]["target"].is_null());
    GameObject* again = ObjectReader::ParsePrefab(ObjectWriter::ToText(first), "nulltarget.json");
    ASSERT_NE(again, nullptr);
    // Reading a null target is accepted without an error, unlike a path that leads to no object.
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    EXPECT_EQ(again->GetComponent<Manager>()->onComplete.GetPersistentEventCount(), listeners);
    // A second write must match the first exactly, so the method and the argument have survived as
    // well.
    EXPECT_EQ(ObjectWriter::WritePrefab(*again)["components"][0]["onComplete"], first["components"][0]["onComplete"]);
}

// Rotations go through quaternions; writing what was read must give the same text, cycle after cycle.
TEST_F(PrefabTest, RotationsDoNotCreepOverWriteReadCycles) {
    // The values are chosen for trouble: an x of almost 90 degrees, where the other two angles are
    // poorly determined, a z just short of a full turn, and an angle close to zero.
    const std::vector<Vector3> angles = {{0, 0, 33.3f}, {12.5f, 200.1f, 359.99f}, {89.9999f, 10, 20},
                                         {0, 0, 0.0001f}, {45, 45, 45}, {0.1f, 0.2f, 0.3f}};
    for (const Vector3& e : angles) {
        SCOPED_TRACE(fmt::format("{} {} {}", e.x, e.y, e.z));
        // Doubled braces are how fmt writes a literal brace; the six single pairs take the values.
        // The same angles go into the transform and into the turn field, so both places that hold
        // a rotation are tested.
        const std::string text = fmt::format(
            R"({{"name": "R", "transform": {{"rotation": [{}, {}, {}]}}, "components": [{{"type": "Test.Manager", "turn": [{}, {}, {}]}}]}})",
            e.x, e.y, e.z, e.x, e.y, e.z);
        GameObject* go = ObjectReader::ParsePrefab(text, "turn.json");
        ASSERT_NE(go, nullptr);
        // The reference is the first text written, not the input. The first pass may choose other
        // angles for the same rotation, but after that nothing may change.
        const std::string once = ObjectWriter::ToText(ObjectWriter::WritePrefab(*go));
        std::string now = once;
        Quaternion q1{}, qn{};
        // Each cycle reads the text the last one wrote, so a tiny error per pass would add up over
        // the 20 passes.
        for (int cycle = 0; cycle < 20; ++cycle) {
            GameObject* next = ObjectReader::ParsePrefab(now, "turn.json");
            ASSERT_NE(next, nullptr);
            if (cycle == 0) q1 = next->transform()->localRotation();
            qn = next->transform()->localRotation();
            now = ObjectWriter::ToText(ObjectWriter::WritePrefab(*next));
        }
        // Both checks are exact: a tolerance would hide the slow drift this test looks for.
        EXPECT_EQ(now, once);
        EXPECT_EQ(q1, qn);
    }
}

// ---- field overrides on prefab copies ----

class PrefabOverrideTest : public DataTest {
protected:
    // The piece has itemID 7 and no slot, so an overridden value can be told from one that comes
    // from the prefab. Its child Glow gives a reference inside the copy something to point at.
    void SetUp() override {
        DataTest::SetUp();
        Write("Prefabs/Piece.json", R"({"name": "Piece", "components": [{"type": "Test.Item", "itemID": 7}],
          "children": [{"name": "Glow"}]})");
    }
    // A board with two feet and the given copies of the piece.
    GameObject* Board(const std::string& copies) {
        // The copies are spliced into the list after Feet and a comma, so at least one must be
        // given, separated by commas when there are more.
        return ObjectReader::ParsePrefab(
            R"({"name": "Board", "children": [{"name": "Feet", "children": [{"name": "Foot1"}]}, )" + copies + "]}",
            "Board.json");
    }
    // Has no test for a missing path: the callers must name an object that exists.
    static GameObject* At(GameObject* root, const char* path) { return root->transform()->Find(path)->gameObject(); }
};

TEST_F(PrefabOverrideTest, FieldsApplyToTheCopyAndItsReferencesResolveInTheFile) {
    LogCapture capture;
    // Piece1 changes both fields, Piece2 changes one, and Piece3 has no fields at all, which shows
    // that the copies do not affect one another.
    GameObject* board = Board(R"(
      {"prefab": "Prefabs/Piece", "name": "Piece1", "fields": {"Test.Item": {"itemID": 1, "slot": {"ref": "Feet/Foot1"}}}},
      {"prefab": "Prefabs/Piece", "name": "Piece2", "fields": {"Test.Item": {"slot": {"ref": "Piece2/Glow"}}}},
      {"prefab": "Prefabs/Piece", "name": "Piece3"})");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(capture.lines().size(), 0u) << capture.lines().front().text;

    auto* item1 = At(board, "Piece1")->GetComponent<Item>();
    auto* item2 = At(board, "Piece2")->GetComponent<Item>();
    auto* item3 = At(board, "Piece3")->GetComponent<Item>();
    EXPECT_EQ(item1->itemID, 1);
    // The path starts at the root of the board, not at the piece, so an override can point at
    // objects the prefab knows nothing about.
    EXPECT_EQ(item1->slot.get(), At(board, "Feet/Foot1")->transform());
    EXPECT_EQ(item2->itemID, 7);  // fields not overridden keep the prefab's values
    EXPECT_EQ(item2->slot.get(), At(board, "Piece2/Glow")->transform());  // the copy's child, not the template's
    EXPECT_EQ(item3->itemID, 7);
    EXPECT_EQ(item3->slot.get(), nullptr);
    // Loads the prefab on its own to show that the overrides went into the copies and not into the
    // template they were made from.
    auto piece = Resources::Load<GameObject>("Prefabs/Piece");
    EXPECT_EQ(piece->GetComponent<Item>()->itemID, 7);  // the template is untouched
    EXPECT_EQ(piece->GetComponent<Item>()->slot.get(), nullptr);

    // A copy of the board carries the overrides, pointing into itself.
    GameObject* copy = Instantiate(board);
    // The overridden references are remapped like loaded ones: they lead to the new board's
    // objects and not back to the first board.
    EXPECT_EQ(At(copy, "Piece1")->GetComponent<Item>()->slot.get(), At(copy, "Feet/Foot1")->transform());
    EXPECT_EQ(At(copy, "Piece2")->GetComponent<Item>()->slot.get(), At(copy, "Piece2/Glow")->transform());
}

TEST_F(PrefabOverrideTest, EachBadOverrideGivesOneErrorAndTheRestApplies) {
    // Each case sets itemID to 2 next to its mistake, so the same check after loading shows that
    // the good part was applied. In the first case the wrong name differs just in the case of one
    // letter. An unknown field is an error here, while in a component's own data it is a warning.
    const struct {
        const char* fields;
        const char* error;
    } cases[] = {
        {R"({"Test.Item": {"itemID": 2, "itemId": 3}})", "Board.json: Piece: fields.Item: no field 'itemId'"},
        {R"({"Test.Item": {"itemID": 2}, "Test.Probe": {"other": null}})", "Piece: fields.Probe: the copy has no component 'Test.Probe'"},
        {R"({"Test.Item": {"itemID": 2}, "Test.Nothing": {}})", "the copy has no component 'Test.Nothing'"},
        {R"({"Test.Item": {"itemID": 2, "slot": {"ref": "Feet/Foot9"}}})", "Piece: fields.Item.slot: no object 'Feet/Foot9'"},
        {R"({"Test.Item": {"itemID": 2}, "Transform": 3})", "Piece: fields.Transform: expected an object of fields, got an integer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        LogCapture capture;
        // The copy is named Piece, which is the object name the expected errors contain.
        GameObject* board = Board(std::string(R"({"prefab": "Prefabs/Piece", "name": "Piece", "fields": )") + c.fields + "}");
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(capture.Count(LogLevel::Error), 1);
        EXPECT_TRUE(capture.Contains(c.error, LogLevel::Error)) << (capture.lines().empty() ? "" : capture.lines().front().text);
        EXPECT_EQ(At(board, "Piece")->GetComponent<Item>()->itemID, 2);
    }
    LogCapture capture;
    // Here the whole fields value has the wrong shape, so nothing can be applied; the board is
    // still built, with one error.
    ASSERT_NE(Board(R"({"prefab": "Prefabs/Piece", "name": "Piece", "fields": [1]})"), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains("Piece: fields: expected {\"Component\": {fields}}, got", LogLevel::Error));
}

// ---- scene events ----

class SceneEventTest : public DataTest {
protected:
    // A root with a Manager whose onComplete holds the given listeners, and a child with an Item.
    Manager* Build(const std::string& listeners) {
        // The argument is a complete JSON list with its brackets, since it becomes the value of
        // onComplete as it stands.
        const std::string text = R"({"name": "Root", "components": [{"type": "Test.Manager", "onComplete": )" +
                                 listeners + R"(}], "children": [{"name": "Child", "components": [{"type": "Test.Item"}]}]})";
        GameObject* tmpl = ObjectReader::ParsePrefab(text, "events.json");
        // Null tells the caller that the text did not parse; the tests assert on it before they
        // use the Manager.
        if (!tmpl) return nullptr;
        // The event is raised on a copy in the running scene, not on the inactive template. The
        // targets "." and "Child" then lead to the copy's own objects.
        root = Instantiate(tmpl);
        return root->GetComponent<Manager>();
    }
    // Set by Build and null before it; another call makes a new tree and points this at it.
    GameObject* root = nullptr;
};

TEST_F(SceneEventTest, PersistentListenersPassEachArgumentKind) {
    struct Case {
        const char* method;
        // Pasted into the listener unquoted, so a string argument has to bring its own quotes.
        const char* arg;  // JSON, or null for no "arg"
        const char* expected;
    };
    // Shows how the argument is fitted to the parameter. A missing one becomes zero, as in
    // SetCount(0), and the whole number 2 is accepted for a speed. A reference is converted in
    // both directions: PopObject gets the object even when its Item is named, and TakeItem gets
    // the Item even when just the object is.
    const Case cases[] = {
        {"Ping", nullptr, "Ping()"},
        {"SetCount", "4", "SetCount(4)"},
        {"SetCount", nullptr, "SetCount(0)"},
        {"SetSpeed", "1.5", "SetSpeed(1.5)"},
        {"SetSpeed", "2", "SetSpeed(2)"},
        {"SetFlag", "true", "SetFlag(true)"},
        {"SetLabel", R"("hi")", "SetLabel(hi)"},
        {"PopObject", R"({"ref": "Child"})", "PopObject(Child)"},
        {"PopObject", R"({"ref": "Child", "component": "Test.Item"})", "PopObject(Child)"},
        {"TakeItem", R"({"ref": "Child"})", "TakeItem(Child)"},
        {"TakeItem", R"({"ref": "Child", "component": "Test.Item"})", "TakeItem(Child)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + (c.arg ? c.arg : "(none)"));
        // Builds a list of one listener in pieces. For SetCount and 4 the end reads "method":
        // "SetCount", "arg": 4}]; with a null arg the key is left out altogether, which is not the
        // same as writing null.
        std::string listener = std::string(R"([{"target": ".", "component": "Test.Manager", "method": ")") + c.method + "\"";
        if (c.arg) listener += std::string(R"(, "arg": )") + c.arg;
        listener += "}]";
        LogCapture capture;
        Manager* m = Build(listener);
        ASSERT_NE(m, nullptr);
        m->onComplete.Invoke();
        // Compares the whole list, so a listener that ran twice would fail as well.
        EXPECT_EQ(m->calls, std::vector<std::string>{c.expected});
        EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    }
}

TEST_F(SceneEventTest, GameObjectListenerSwitchesTheTargetOff) {
    // "GameObject" in place of a component type means the target object itself, so its own
    // SetActive can be called.
    Manager* m = Build(R"([{"target": "Child", "component": "GameObject", "method": "SetActive", "arg": false}])");
    ASSERT_NE(m, nullptr);
    GameObject* child = root->transform()->Find("Child")->gameObject();
    ASSERT_TRUE(child->activeSelf());
    m->onComplete.Invoke();
    EXPECT_FALSE(child->activeSelf());
}

TEST_F(SceneEventTest, BrokenListenersLogOneErrorEachAndTheRestStillRun) {
    // Three ways to fail come before one that works: a target that will be destroyed, a root that
    // has no Item, and a method that fails while running. Ping stands last, so it runs only if
    // none of these stops the raise.
    Manager* m = Build(R"([
        {"target": "Child", "component": "Test.Item", "method": "Land"},
        {"target": ".", "component": "Test.Item", "method": "Land"},
        {"target": ".", "component": "Test.Manager", "method": "Fail"},
        {"target": ".", "component": "Test.Manager", "method": "Ping"}])");
    ASSERT_NE(m, nullptr);
    // A listener added in code stands behind the broken ones too, and must still be reached.
    m->onComplete.AddListener([m] { m->calls.push_back("code"); });
    Destroy(root->transform()->Find("Child")->gameObject());
    // Runs one frame between the destroy and the raise, so the listener's target is gone by then.
    engine.Step(0.016f);

    // Started after the frame, so the three errors counted below come from the raise alone.
    LogCapture capture;
    m->onComplete.Invoke();
    // Fail leaves no entry, so the two names are those of the listeners that ran to their end.
    EXPECT_EQ(m->calls, (std::vector<std::string>{"Ping()", "code"}));
    EXPECT_EQ(capture.Count(LogLevel::Error), 3);
    EXPECT_TRUE(capture.Contains("target object is missing", LogLevel::Error));
    EXPECT_TRUE(capture.Contains("'Root' has no component Test.Item", LogLevel::Error));
    EXPECT_TRUE(capture.Contains("boom", LogLevel::Error));
}

TEST_F(SceneEventTest, CodeListenersRunAfterPersistentOnesOverASnapshot) {
    Manager* m = Build(R"([{"target": ".", "component": "Test.Manager", "method": "Ping"}])");
    ASSERT_NE(m, nullptr);
    // Declared ahead of the first listener, which captures it by reference. It gets its real value
    // when the second listener is added, before Invoke runs the code that reads it.
    SceneEvent::Id second = 0;
    m->onComplete.AddListener([&] {
        m->calls.push_back("first");
        m->onComplete.RemoveListener(second);                          // skipped this raise
        m->onComplete.AddListener([m] { m->calls.push_back("late"); });  // not in this raise
    });
    second = m->onComplete.AddListener([m] { m->calls.push_back("second"); });
    m->onComplete.Invoke();
    // Ping comes first because it is persistent. Then "first" removes "second" before its turn and
    // adds "late". A removal thus takes effect during the raise, while an addition waits for the
    // next one.
    EXPECT_EQ(m->calls, (std::vector<std::string>{"Ping()", "first"}));

    m->calls.clear();
    // Clears the listeners added in code, "late" among them; without this the next raise would run
    // "first" and "late" as well.
    m->onComplete.RemoveAllListeners();
    m->onComplete.Invoke();
    EXPECT_EQ(m->calls, (std::vector<std::string>{"Ping()"}));  // persistent listeners stay
}

}  // namespace
