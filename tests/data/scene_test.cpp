// Scene files through SceneManager: built detached, then woken in hierarchy order.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/data/ObjectWriter.h"
#include "engine/data/SceneLoader.h"
#include "tests/data/DataFixture.h"

using namespace engine;
using namespace datatest;

namespace {

// Each Probe writes its lifecycle calls as "Name.Event" into one shared list, so a test can
// compare the order across a whole scene with a single vector.
class SceneLoadTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        Probe::log = &log;
        SceneLoader::Install();
        // Each entry maps a scene name to its file path. Scenes/Missing is never written, so
        // loading "Missing" exercises the absent file.
        SceneManager::SetBuildList({{"Main", "Scenes/Main", nullptr}, {"Missing", "Scenes/Missing", nullptr}});
    }
    void TearDown() override {
        // The static pointer leads to a member of this fixture. Clearing it before the base
        // teardown keeps probes from writing to the list from then on, and keeps the pointer from
        // dangling into the next test.
        Probe::log = nullptr;
        DataTest::TearDown();
    }
    std::vector<std::string> log;
};

// A refers to B/B2, which comes later in the file, and B refers back into A. References therefore
// cannot be resolved while reading top to bottom; the objects must exist first. "Off" is inactive
// and should stay silent.
const char* kScene = R"({"objects": [
  {"name": "A", "components": [{"type": "Test.Probe", "other": {"ref": "B/B2"}}],
   "children": [{"name": "A1", "components": [{"type": "Test.Probe"}],
                 "children": [{"name": "A11", "components": [{"type": "Test.Probe"}]}]},
                {"name": "Off", "active": false, "components": [{"type": "Test.Probe"}]}]},
  {"name": "B", "components": [{"type": "Test.Probe", "other": {"ref": "A/A1/A11"}}],
   "children": [{"name": "B2", "components": [{"type": "Test.Probe"}]}]}
]})";

TEST_F(SceneLoadTest, ObjectsWakeInHierarchyOrderBeforeAnyStart) {
    Write("Scenes/Main.json", kScene);
    LogCapture capture;
    SceneManager::LoadScene("Main");
    // LoadScene only asks for the scene; the step carries the load out and wakes the objects.
    engine.Step(0.016f);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    // The order is depth first, parent before children, with each object's Awake directly followed
    // by its OnEnable before the next object wakes. "Off" is absent because it is inactive.
    EXPECT_EQ(log, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A1.Awake", "A1.OnEnable", "A11.Awake",
                                             "A11.OnEnable", "B.Awake", "B.OnEnable", "B2.Awake", "B2.OnEnable"}));
    // Emptied so that the next comparison sees the second step alone, which brings the Start calls
    // in the same hierarchy order.
    log.clear();
    engine.Step(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"A.Start", "A1.Start", "A11.Start", "B.Start", "B2.Start"}));

    Scene& scene = SceneManager::GetActiveScene();
    EXPECT_EQ(scene.name(), "Main");
    ASSERT_EQ(scene.rootCount(), 2);
    GameObject* a = scene.GetRootGameObjects()[0];
    GameObject* b = scene.GetRootGameObjects()[1];
    // References cross roots.
    EXPECT_EQ(a->GetComponent<Probe>()->other.get(), b->transform()->Find("B2")->gameObject());
    EXPECT_EQ(b->GetComponent<Probe>()->other.get(), a->transform()->Find("A1/A11")->gameObject());
    EXPECT_FALSE(a->transform()->Find("Off")->gameObject()->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("B2"), b->transform()->Find("B2")->gameObject());

    // The scene writes back to the same shape.
    const Json written = ObjectWriter::WriteScene(scene);
    // The reference was resolved to an object and is written back as a path from the scene root,
    // the form it was read from.
    EXPECT_TRUE(JsonNear(written["objects"][0]["components"][0]["other"], Json::parse(R"({"ref": "B/B2"})")));
    // Child 1 of A is "Off"; its inactive state must survive the round trip.
    EXPECT_EQ(written["objects"][0]["children"][1]["active"], false);
}

TEST_F(SceneLoadTest, MissingOrBrokenSceneFileGivesOneErrorAndAnEmptyScene) {
    // The text breaks off after the first object. A is complete by itself, yet it must not appear:
    // a broken file yields no part of its scene.
    Write("Scenes/Main.json", R"({"objects": [{"name": "A", "components": [{"type": "Test.Probe"}]}, )");
    for (const char* name : {"Missing", "Main"}) {
        SCOPED_TRACE(name);
        LogCapture capture;
        SceneManager::LoadScene(name);
        engine.Step(0.016f);
        EXPECT_EQ(capture.Count(LogLevel::Error), 1);
        // The failed scene still becomes the active one under the requested name, only without
        // roots.
        EXPECT_EQ(SceneManager::GetActiveScene().name(), name);
        EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
    }
    // No probe ever woke, so A was not built and then thrown away after running its callbacks.
    EXPECT_TRUE(log.empty());
}

// A scene object can be a copy of a prefab, with its own name, pose and activity; references reach
// into the copy by the names it has in the scene.
TEST_F(SceneLoadTest, PrefabInstancesAreCopiedIntoTheScene) {
    Write("Prefabs/Service.json", R"({"name": "Service", "components": [{"type": "Test.Probe"}],
      "children": [{"name": "Sound", "components": [{"type": "Test.Probe"}]}]})");
    // The prefab has itself as a child, so unchecked copying would never end.
    Write("Prefabs/Loop.json", R"({"name": "Loop", "children": [{"prefab": "Prefabs/Loop"}]})");
    // Six entries should yield five roots. The entries test, in order, an override of name and
    // position, a plain copy, a reference by the overriding name, a missing prefab, a
    // self-containing prefab, and an inactive copy below another object.
    Write("Scenes/Main.json", R"({"objects": [
      {"prefab": "Prefabs/Service", "name": "Copy", "transform": {"position": [1, 2, 0]}},
      {"prefab": "Prefabs/Service"},
      {"name": "User", "components": [{"type": "Test.Probe", "other": {"ref": "Copy/Sound"}}]},
      {"prefab": "Prefabs/Nowhere"},
      {"prefab": "Prefabs/Loop"},
      {"name": "Holder", "children": [{"prefab": "Prefabs/Service", "active": false, "components": []}]}
    ]})");
    LogCapture capture;
    SceneManager::LoadScene("Main");
    engine.Step(0.016f);

    Scene& scene = SceneManager::GetActiveScene();
    std::vector<std::string> roots;
    for (GameObject* r : scene.GetRootGameObjects()) roots.push_back(r->name);
    // The missing prefab is left out; the self-containing one keeps only its outer copy.
    EXPECT_EQ(roots, (std::vector<std::string>{"Copy", "Service", "User", "Loop", "Holder"}));
    // Indices count the roots that were built: Copy 0, Service 1, User 2, Loop 3, Holder 4. The
    // missing prefab takes no place.
    GameObject* copy = scene.GetRootGameObjects()[0];
    EXPECT_EQ(copy->transform()->localPosition(), Vector3(1, 2, 0));
    GameObject* sound = copy->transform()->Find("Sound")->gameObject();
    EXPECT_EQ(scene.GetRootGameObjects()[2]->GetComponent<Probe>()->other.get(), sound);
    // The prefab is copied three times, but the copy under Holder is inactive, so its Sound does
    // not wake and the count is 2.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Sound.Awake"), 2);  // both active copies woke, once each
    // This copy gives no name of its own, so it is found under the name from the prefab.
    GameObject* nested = scene.GetRootGameObjects()[4]->transform()->Find("Service")->gameObject();
    EXPECT_FALSE(nested->activeSelf());
    EXPECT_TRUE(capture.Contains("Prefabs/Nowhere", LogLevel::Error));
    EXPECT_TRUE(capture.Contains("contains itself", LogLevel::Error));
    // An instance entry cannot replace the prefab's components; the key is skipped with a warning
    // and the copy is still made.
    EXPECT_TRUE(capture.Contains("'components' ignored", LogLevel::Warning));
}

}  // namespace
