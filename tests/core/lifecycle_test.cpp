// Life-cycle order, deferred destruction and weak references.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Points at the running fixture's log, and is null outside a test so that Record drops the line.
std::vector<std::string>* g_log = nullptr;

void Record(const std::string& s) {
    if (g_log) g_log->push_back(s);
}

/// Writes every callback it receives into the shared log as "<object>.<callback>".
class Recorder : public Behaviour {
public:
    // Optional hooks, empty by default. Each runs after its callback has been recorded, so
    // whatever a hook triggers appears in the log after the line that caused it.
    std::function<void(Recorder&)> onAwake, onStart, onUpdate, onDestroy, onEnable, onDisable;
    void Awake() override { Record(name() + ".Awake"); if (onAwake) onAwake(*this); }
    void OnEnable() override { Record(name() + ".OnEnable"); if (onEnable) onEnable(*this); }
    void Start() override { Record(name() + ".Start"); if (onStart) onStart(*this); }
    void Update() override { Record(name() + ".Update"); if (onUpdate) onUpdate(*this); }
    void LateUpdate() override { Record(name() + ".LateUpdate"); }
    void OnDisable() override { Record(name() + ".OnDisable"); if (onDisable) onDisable(*this); }
    void OnDestroy() override { Record(name() + ".OnDestroy"); if (onDestroy) onDestroy(*this); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_log = &log; }
    // Must happen before the fixture's members are destroyed: log is declared after engine and so
    // goes first, and a callback arriving after that would write into a dead vector.
    void TearDown() override { g_log = nullptr; }
    // Adding the Recorder to an active object wakes it at once, so Awake and OnEnable are in the
    // log before this returns.
    GameObject* Make(const std::string& name, Transform* parent = nullptr) {
        auto* go = GameObject::Create(name, parent);
        go->AddComponent<Recorder>();
        return go;
    }
    // Empties the log as it reads it, so each expectation covers just the lines since the previous
    // call. Tests also call it bare to discard set-up noise.
    std::vector<std::string> Take() { auto out = log; log.clear(); return out; }

    Engine engine;
    std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

TEST_F(LifecycleTest, CreationRunsAwakeEnableAtOnceAndStartBeforeFirstUpdate) {
    Make("A");
    EXPECT_EQ(Take(), (Lines{"A.Awake", "A.OnEnable"}));
    engine.Step(0.016f);
    EXPECT_EQ(Take(), (Lines{"A.Start", "A.Update", "A.LateUpdate"}));
    engine.Step(0.016f);
    EXPECT_EQ(Take(), (Lines{"A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, InstantiatedTreeWakesCompletelyBeforeAnyStart) {
    // Template: root with two children, built detached so nothing wakes.
    GameObject* tpl = GameObject::Create("T");
    // The move comes before any Recorder is added; on an active object in the ordinary scene,
    // AddComponent would wake it straight away. The children are created under the moved root and
    // stay asleep with it.
    tpl->MoveToScene(engine.templateScene());
    tpl->AddComponent<Recorder>();
    GameObject::Create("C1", tpl->transform())->AddComponent<Recorder>();
    GameObject::Create("C2", tpl->transform())->AddComponent<Recorder>();
    EXPECT_TRUE(Take().empty()) << "templates never wake";

    GameObject* copy = Instantiate(tpl);
    ASSERT_NE(copy, nullptr);
    // Waking goes parent first, then children in sibling order, and each object gets both
    // callbacks before the next one wakes.
    EXPECT_EQ(Take(), (Lines{"T.Awake", "T.OnEnable", "C1.Awake", "C1.OnEnable", "C2.Awake", "C2.OnEnable"}));
    engine.Step(0.016f);
    auto frame = Take();
    // Stops the test here if the frame is too short, since the next line indexes three entries.
    ASSERT_GE(frame.size(), 3u);
    EXPECT_EQ((Lines{frame[0], frame[1], frame[2]}), (Lines{"T.Start", "C1.Start", "C2.Start"}));
}

TEST_F(LifecycleTest, DeactivatingAndReactivatingASubtree) {
    GameObject* root = Make("R");
    GameObject* child = Make("C", root->transform());
    GameObject* off = Make("Off", root->transform());
    // Off was active when made, so it has already had its Awake. That is why reactivation below
    // gives it OnEnable alone.
    off->SetActive(false);
    engine.Step(0.016f);
    Take();

    root->SetActive(false);
    EXPECT_EQ(Take(), (Lines{"R.OnDisable", "C.OnDisable"})) << "an already inactive child gets nothing";
    // The child's own flag is untouched; only its effective state follows the parent. That kept
    // flag is what lets it come back with the root.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    engine.Step(0.016f);
    EXPECT_TRUE(Take().empty());

    off->SetActive(true);  // parent still inactive: nothing wakes
    EXPECT_TRUE(Take().empty());
    root->SetActive(true);
    // Off now wakes with the rest, because its own flag was set while the root was still inactive.
    EXPECT_EQ(Take(), (Lines{"R.OnEnable", "C.OnEnable", "Off.OnEnable"}));
}

TEST_F(LifecycleTest, ObjectCreatedInactiveWakesOnFirstActivation) {
    GameObject* go = GameObject::Create("Late");
    go->SetActive(false);
    // Added while the object is inactive, so Awake is held back, and a whole frame passes without
    // any callback.
    go->AddComponent<Recorder>();
    engine.Step(0.016f);
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"Late.Awake", "Late.OnEnable"}));
    engine.Step(0.016f);
    EXPECT_EQ(Take()[0], "Late.Start");
}

TEST_F(LifecycleTest, DisabledBehaviourStartsOnlyOnceEnabled) {
    GameObject* go = GameObject::Create("B");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    // Disabled before the object first becomes active. Activation then gives Awake, which needs
    // only an active object, but not OnEnable, which also needs an enabled behaviour.
    r->SetEnabled(false);
    go->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"B.Awake"}));
    engine.Step(0.016f);
    EXPECT_TRUE(Take().empty());
    r->SetEnabled(true);
    EXPECT_EQ(Take(), (Lines{"B.OnEnable"}));
    engine.Step(0.016f);
    // Start was held back through the disabled frame and comes in the first frame after enabling,
    // ahead of Update.
    EXPECT_EQ(Take(), (Lines{"B.Start", "B.Update", "B.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyDuringUpdateIsDeferredToEndOfFrame) {
    GameObject* a = Make("A");
    GameObject* b = Make("B");
    Ref<GameObject> refB(b);
    engine.Step(0.016f);
    Take();
    // The hook holds a Ref because it runs again in the last frame, when B is gone: get() then
    // gives null where a raw pointer would dangle.
    a->GetComponent<Recorder>()->onUpdate = [refB](Recorder&) { Destroy(refB.get()); };
    engine.Step(0.016f);
    // B still updates this frame (destruction is deferred), then goes at the end.
    EXPECT_EQ(Take(), (Lines{"A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate", "B.OnDisable", "B.OnDestroy"}));
    EXPECT_FALSE(refB);
    engine.Step(0.016f);
    EXPECT_EQ(Take(), (Lines{"A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyingAParentTakesItsChildrenAndClearsEveryRef) {
    GameObject* root = Make("R");
    GameObject* child = Make("C", root->transform());
    Ref<GameObject> r(root), c(child);
    Ref<Recorder> comp(child->GetComponent<Recorder>());
    Ref<Transform> t(child->transform());
    engine.Step(0.016f);
    Take();
    Destroy(root);
    // Destroy only marks the object; the refs turn null once the next frame has ended.
    EXPECT_TRUE(r) << "still there until the end of the frame";
    engine.Step(0.016f);
    auto lines = Take();
    // The frame's updates come first, so only the last four lines count. The whole subtree is
    // disabled before any OnDestroy runs, parent ahead of child in both passes.
    EXPECT_EQ((Lines(lines.end() - 4, lines.end())), (Lines{"R.OnDisable", "C.OnDisable", "R.OnDestroy", "C.OnDestroy"}));
    EXPECT_FALSE(r);
    EXPECT_FALSE(c);
    EXPECT_FALSE(comp);
    EXPECT_FALSE(t);
    EXPECT_TRUE(SceneManager::GetActiveScene().GetRootGameObjects().empty());
}

// Roots destroyed together leave their scene's list together: the survivors keep their order,
// a root made from inside an OnDestroy joins at the end (even at a freed object's address), and
// the list read from a callback holds no object already deleted.
TEST_F(LifecycleTest, RootsDestroyedTogetherLeaveTheSceneListInOrder) {
    std::vector<GameObject*> made;
    for (int i = 0; i < 6; ++i) made.push_back(Make("R" + std::to_string(i)));
    engine.Step(0.016f);
    std::vector<std::string> seenInCallback;
    std::vector<GameObject*> late;
    // By the time R3's hook runs, R0 and R2 have been deleted, while R3 itself and R5, still
    // waiting for its turn, remain listed.
    made[3]->GetComponent<Recorder>()->onDestroy = [&](Recorder&) {
        for (GameObject* go : SceneManager::GetActiveScene().GetRootGameObjects())
            seenInCallback.push_back(go->name);
    };
    // R5 is the last of the four to go, so its new objects are created after R0, R2 and R3 have
    // left memory.
    made[5]->GetComponent<Recorder>()->onDestroy = [&](Recorder&) {
        for (int i = 0; i < 4; ++i) late.push_back(GameObject::Create("Late" + std::to_string(i)));
    };
    for (int i : {0, 2, 3, 5}) Destroy(made[static_cast<std::size_t>(i)]);
    engine.Step(0.016f);
    std::vector<std::string> names;
    for (GameObject* go : SceneManager::GetActiveScene().GetRootGameObjects()) names.push_back(go->name);
    EXPECT_EQ(names, (Lines{"R1", "R4", "Late0", "Late1", "Late2", "Late3"}));
    EXPECT_EQ(seenInCallback, (Lines{"R1", "R3", "R4", "R5"}));  // R0 and R2 are gone already
    // Six again: two survivors plus four late objects. The count has to agree with the list read
    // above.
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 6);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
    GameObject* go = Make("A");
    // A second Recorder on the same object logs under the same name, so the checks below use the
    // Ref and the component count instead of log lines.
    auto* extra = go->AddComponent<Recorder>();
    Ref<Recorder> ref(extra);
    engine.Step(0.016f);
    Take();
    Destroy(extra);
    engine.Step(0.016f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponents<Recorder>().size(), 1u);
    Destroy(go->transform());  // not allowed
    engine.Step(0.016f);
    EXPECT_TRUE(go->alive());
}

TEST_F(LifecycleTest, DestroyWithDelayUsesScaledTime) {
    GameObject* go = Make("A");
    Ref<GameObject> ref(go);
    Destroy(go, 0.5f);
    // Uses up 0.4 of the 0.5 s. The frozen second adds nothing, and the final 0.2 s takes the
    // total to 0.6.
    engine.Advance(0.4f, 0.1f);
    EXPECT_TRUE(ref);
    Time::SetTimeScale(0);
    engine.Advance(1.0f, 0.1f);
    EXPECT_TRUE(ref) << "frozen time never reaches the delay";
    Time::SetTimeScale(1);
    engine.Advance(0.2f, 0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ObjectsCreatedInsideCallbacksJoinTheNextFrame) {
    GameObject* a = Make("A");
    int spawned = 0;
    a->GetComponent<Recorder>()->onUpdate = [&](Recorder&) {
        // The post-increment makes only the first Update spawn; without it every frame would add
        // another object.
        if (spawned++ == 0) Make("New");
    };
    Take();
    engine.Step(0.016f);
    // New wakes in the middle of the update pass, but gets neither Update nor LateUpdate in the
    // frame that made it.
    EXPECT_EQ(Take(), (Lines{"A.Start", "A.Update", "New.Awake", "New.OnEnable", "A.LateUpdate"}));
    engine.Step(0.016f);
    // Start calls come before the frame's first Update, so New starts ahead of A's update although
    // A is older. After that each pass covers both objects before the next pass begins.
    EXPECT_EQ(Take(), (Lines{"New.Start", "A.Update", "New.Update", "A.LateUpdate", "New.LateUpdate"}));
}

TEST_F(LifecycleTest, DisablingAnotherBehaviourMidUpdateSkipsIt) {
    GameObject* a = Make("A");
    GameObject* b = Make("B");
    engine.Step(0.016f);
    Take();
    // A was created first and updates first, so B is disabled before its turn comes and misses
    // both Update and LateUpdate in that same frame.
    a->GetComponent<Recorder>()->onUpdate = [b](Recorder&) { b->GetComponent<Recorder>()->SetEnabled(false); };
    engine.Step(0.016f);
    EXPECT_EQ(Take(), (Lines{"A.Update", "B.OnDisable", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    GameObject* a = Make("A");
    Make("B");
    a->GetComponent<Recorder>()->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    LogCapture logs;
    engine.Step(0.016f);
    EXPECT_TRUE(logs.Contains("boom", LogLevel::Error));
    auto lines = Take();
    // B comes after A in the update order, so finding its line shows that the pass carried on
    // beyond the behaviour that threw.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "B.Update"), lines.end());
}

// Destroying everything also takes what the teardown's own callbacks make, and ends with one
// error when they never stop making objects.
struct MakesOneOnDestroy : Behaviour {
    // Static because each made object is a new instance: the remaining count has to outlive the
    // one that reads it.
    static inline int left = 0;  // objects still to make; -1: for ever
    void OnDestroy() override {
        if (left == 0) return;
        // Counts down only from positive values, so -1 stays -1. With 3, "First" and two of its
        // successors each make one more, and the fourth object finds 0 and stops the chain.
        if (left > 0) --left;
        GameObject::Create("Made")->AddComponent<MakesOneOnDestroy>();
    }
};

TEST_F(LifecycleTest, DestroyAllTakesWhatItsCallbacksMakeAndEndsWhenTheyNeverStop) {
    for (const int made : {3, -1}) {
        SCOPED_TRACE(made);
        MakesOneOnDestroy::left = made;
        GameObject::Create("First")->AddComponent<MakesOneOnDestroy>();
        LogCapture logs;
        engine.DestroyAll();
        EXPECT_FALSE(engine.tearingDown());
        if (made >= 0) {
            // Passing true also looks at inactive objects, so nothing can be left over merely
            // switched off.
            EXPECT_EQ(FindObjectOfType<MakesOneOnDestroy>(true), nullptr);
            EXPECT_EQ(logs.Count(LogLevel::Error), 0);
        } else {
            EXPECT_EQ(logs.Count(LogLevel::Error), 1);
            // Breaks the endless chain first, so this second teardown can finish off whatever the
            // abandoned one left behind.
            MakesOneOnDestroy::left = 0;
            engine.DestroyAll();
        }
    }
}

struct Early : Behaviour { void Update() override { Record("Early"); } };
struct Late : Behaviour { void Update() override { Record("Late"); } };

TEST_F(LifecycleTest, ExecutionOrderSortsUpdatesAcrossObjects) {
    // The order belongs to the type, not to this fixture, so it is set back to 0 at the end. Late
    // is created first and would otherwise log first; the lower number moves Early ahead.
    ComponentRegistry::Of(typeid(Early)).executionOrder = -100;
    GameObject::Create("x")->AddComponent<Late>();
    GameObject::Create("y")->AddComponent<Early>();
    engine.Step(0.016f);
    EXPECT_EQ(Take(), (Lines{"Early", "Late"}));
    ComponentRegistry::Of(typeid(Early)).executionOrder = 0;
}

TEST_F(LifecycleTest, RefReadsNullAfterDestructionAndComparesByTarget) {
    GameObject* a = GameObject::Create("A");
    Ref<GameObject> r1(a), r2(a), empty;
    EXPECT_TRUE(r1 == r2);
    EXPECT_FALSE(empty);
    // assigned() tells a reference that was never set from one whose target has died. get() and
    // the comparison with null do not make that distinction.
    EXPECT_FALSE(empty.assigned());
    EXPECT_NE(a->GetInstanceID(), a->transform()->GetInstanceID());
    Destroy(a);
    engine.Step(0.016f);
    EXPECT_EQ(r1.get(), nullptr);
    EXPECT_TRUE(r1.assigned()) << "assigned but gone, as a missing reference reads";
    EXPECT_TRUE(r1 == nullptr);
}

TEST_F(LifecycleTest, KeptObjectsSurviveSceneLoadsOthersAreDestroyed) {
    // An entry's position is its build index, so LoadScene(1) below means "Second". The function
    // builds the scene's contents when the load takes effect.
    SceneManager::SetBuildList({{"First", "", [](Scene&) { GameObject::Create("InFirst"); }},
                                {"Second", "", [](Scene&) { GameObject::Create("InSecond"); }}});
    SceneManager::LoadScene("First");
    engine.Step(0.016f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    Ref<GameObject> inFirst(GameObject::Find("InFirst"));
    GameObject* keep = Make("Keep");
    DontDestroyOnLoad(keep);
    Ref<GameObject> kept(keep);
    SceneManager::LoadScene(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First") << "loads take effect at the end of the frame";
    engine.Step(0.016f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
    // InFirst went with its scene. Keep was made in that same scene and differs only by the
    // DontDestroyOnLoad call.
    EXPECT_FALSE(inFirst);
    EXPECT_TRUE(kept);
    EXPECT_NE(GameObject::Find("InSecond"), nullptr);
    EXPECT_NE(GameObject::Find("Keep"), nullptr);
}

TEST_F(LifecycleTest, AsyncLoadWaitsForActivationAndReportsProgress) {
    SceneManager::SetBuildList({{"A", "", [](Scene&) {}}, {"B", "", [](Scene&) { GameObject::Create("InB"); }}});
    auto op = SceneManager::LoadSceneAsync("B");
    ASSERT_TRUE(op);
    // Holds the load at 0.9: five frames pass, yet it is not done and the scene's builder has not
    // run.
    op->allowSceneActivation = false;
    int completed = 0;
    op->completed.Add([&] { ++completed; });
    engine.Advance(0.5f, 0.1f);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(GameObject::Find("InB"), nullptr);
    op->allowSceneActivation = true;
    // One frame after permission is enough to build the scene, finish the operation and fire
    // completed exactly once.
    engine.Step(0.1f);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_NE(GameObject::Find("InB"), nullptr);
}

TEST_F(LifecycleTest, UnknownSceneIsALoggedErrorAndNothingChanges) {
    SceneManager::SetBuildList({{"A", "", [](Scene&) {}}});
    LogCapture logs;
    SceneManager::LoadScene("Nope");
    SceneManager::LoadScene(7);
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nope"), nullptr);
    // Loads take effect at the end of a frame, so without this step the name check would pass even
    // if a bad load had been queued.
    engine.Step(0.016f);
    // One error for each request: the unknown name, index 7 in a list of one, and the async load,
    // which also returns null.
    EXPECT_EQ(logs.Count(LogLevel::Error), 3);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
}

TEST_F(LifecycleTest, ReloadingTheActiveSceneBuildsItAnew) {
    int builds = 0;
    SceneManager::SetBuildList({{"Game", "", [&](Scene&) { ++builds; Make("Ctl"); }}});
    SceneManager::LoadScene(0);
    engine.Step(0.016f);
    Ref<GameObject> first(GameObject::Find("Ctl"));
    Take();
    // Asking for the scene that is already active is a real load: the builder runs again and the
    // first Ctl dies.
    SceneManager::LoadScene(SceneManager::GetActiveScene().buildIndex());
    engine.Step(0.016f);
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(first);
    auto lines = Take();
    // The old scene is torn down completely before the new one is built, so the two Ctl objects do
    // not overlap.
    EXPECT_EQ((Lines(lines.end() - 4, lines.end())), (Lines{"Ctl.OnDisable", "Ctl.OnDestroy", "Ctl.Awake", "Ctl.OnEnable"}));
}

TEST_F(LifecycleTest, FindAndComponentQueriesFollowHierarchyOrder) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", root->transform());
    GameObject* b = GameObject::Create("B", root->transform());
    GameObject* a1 = GameObject::Create("A1", a->transform());
    // B gets its Recorder before A1 does, so the expectations below can hold only if results
    // follow the hierarchy and not the order of adding.
    auto* rb = b->AddComponent<Recorder>();
    auto* ra1 = a1->AddComponent<Recorder>();
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), ra1) << "depth first: A's subtree before B";
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(), (std::vector<Recorder*>{ra1, rb}));
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), rb);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), ra1);
    // The search starts at A1 itself, which does hold a Recorder; it is passed over because its
    // parent A is inactive.
    EXPECT_EQ(a1->GetComponentInParent<Recorder>(), nullptr) << "A1 is inactive in the hierarchy";
    EXPECT_EQ(root->transform()->Find("A/A1"), a1->transform());
    EXPECT_EQ(root->transform()->Find("A/Nope"), nullptr);
    EXPECT_EQ(GameObject::Find("A1"), nullptr) << "Find skips inactive objects";
    EXPECT_EQ(FindObjectOfType<Recorder>(), rb);
    EXPECT_EQ(FindObjectOfType<Recorder>(true), ra1);
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), b->transform());
    // Moving B to the front pushes A from index 0 to 1.
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
}

}  // namespace
