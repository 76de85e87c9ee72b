// Pointer callbacks on 2D colliders: which collider a press picks, and down, drag and up.
#include "PhysicsFixture.h"
#include "engine/core/LayerMask.h"
#include "engine/input/ColliderPointer.h"
#include "engine/input/InputInjector.h"
#include "engine/render/Camera.h"

namespace physics_test {
namespace {

/// Logs the pointer callbacks as "<callback> <own object's name>" into a shared list.
class PointerLog : public Behaviour, public IPointerCallbacks {
public:
    std::vector<std::string>* log = nullptr;
    void OnMouseDown() override { Add("down"); }
    void OnMouseDrag() override { Add("drag"); }
    void OnMouseUp() override { Add("up"); }
    void OnMouseUpAsButton() override { Add("button"); }

private:
    void Add(const char* what) { log->push_back(std::string(what) + " " + gameObject()->name); }
};

class PhysicsPointerTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        auto* go = GameObject::Create("Main Camera");
        go->tag = Camera::kMainCameraTag;
        go->transform()->SetPosition({0, 0, -10});
        camera = go->AddComponent<Camera>();
        ColliderPointer::Install(engine);
    }
    BoxCollider2D* Piece(const std::string& name, Vector3 position, bool trigger = false, int layer = 0) {
        BoxCollider2D* box = Box(name, position, {1, 1}, trigger, layer);
        box->gameObject()->AddComponent<PointerLog>()->log = &log;
        return box;
    }
    int Count(const std::string& line) const { return static_cast<int>(std::count(log.begin(), log.end(), line)); }

    Camera* camera = nullptr;
    std::vector<std::string> log;
};

struct PieceSetup {
    const char* name;
    float z;
    bool trigger;
    int layer;
};

struct PickCase {
    const char* name;
    std::vector<PieceSetup> pieces;  // created in this order, all under the press point
    const char* expected;           // nullptr: nothing picked
};

class PhysicsPick : public PhysicsPointerTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(PhysicsPick, PressGoesToTheColliderNearestTheCamera) {
    for (const PieceSetup& p : GetParam().pieces) Piece(p.name, {0.1f, 0, p.z}, p.trigger, p.layer);
    InputInjector finger(engine, InputInjector::Device::Touch);
    finger.Tap(*camera, {0, 0, 0});
    if (!GetParam().expected) {
        EXPECT_TRUE(log.empty());
        return;
    }
    const std::string who = GetParam().expected;
    EXPECT_EQ(log, (std::vector<std::string>{"down " + who, "up " + who, "button " + who}));
}

constexpr int kIgnore = LayerMask::IgnoreRaycastLayer;

INSTANTIATE_TEST_SUITE_P(
    Overlaps, PhysicsPick,
    ::testing::Values(PickCase{"Single", {{"A", 0, false, 0}}, "A"},
                      PickCase{"SmallerZIsNearer", {{"Back", 1, false, 0}, {"Front", -1, false, 0}}, "Front"},
                      PickCase{"SameZOldestFirst", {{"Old", 0, false, 0}, {"New", 0, false, 0}}, "Old"},
                      PickCase{"TriggersCount", {{"Solid", 0, false, 0}, {"Trigger", -2, true, 0}}, "Trigger"},
                      PickCase{"IgnoreRaycastIsSkipped", {{"Under", 0, false, 0}, {"Ignored", -2, false, kIgnore}},
                               "Under"},
                      PickCase{"OnlyIgnored", {{"Ignored", 0, false, kIgnore}}, nullptr},
                      PickCase{"BehindTheCamera", {{"Behind", -20, false, 0}, {"Ahead", 3, false, 0}}, "Ahead"}),
    [](const auto& info) { return std::string(info.param.name); });

struct GestureCase {
    const char* name;
    InputInjector::Device device;
    bool releaseElsewhere;
};

class PhysicsGesture : public PhysicsPointerTest, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(PhysicsGesture, DragAndReleaseGoToThePressedObject) {
    Piece("Item", {0, 0, 0});
    Piece("Target", {3, 0, 0});
    InputInjector pointer(engine, GetParam().device);
    pointer.Press(*camera, {0, 0, 0});
    EXPECT_EQ(log, std::vector<std::string>{"down Item"}) << "no drag on the press frame";
    pointer.DragAlong(*camera, {{3, 0, 0}}, 4);
    if (!GetParam().releaseElsewhere) pointer.MoveTo(*camera, {0, 0, 0});
    pointer.Release();

    EXPECT_EQ(Count("down Item"), 1);
    EXPECT_EQ(Count("drag Item"), GetParam().releaseElsewhere ? 4 : 5);
    EXPECT_EQ(Count("up Item"), 1) << "released over another collider, still to the pressed one";
    EXPECT_EQ(Count("button Item"), GetParam().releaseElsewhere ? 0 : 1);
    EXPECT_EQ(Count("down Target") + Count("up Target") + Count("drag Target"), 0);
    EXPECT_EQ(log.back(), GetParam().releaseElsewhere ? "up Item" : "button Item");
}

INSTANTIATE_TEST_SUITE_P(Devices, PhysicsGesture,
                         ::testing::Values(GestureCase{"TouchReleasedElsewhere", InputInjector::Device::Touch, true},
                                           GestureCase{"MouseReleasedElsewhere", InputInjector::Device::Mouse, true},
                                           GestureCase{"TouchBackOverItself", InputInjector::Device::Touch, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsPointerTest, PressedObjectDestroyedWhileHeldGetsNothingMore) {
    BoxCollider2D* item = Piece("Item", {0, 0, 0});
    InputInjector finger(engine, InputInjector::Device::Touch);
    finger.Press(*camera, {0, 0, 0});
    Destroy(item->gameObject());  // goes at the end of the next frame, which still drags it
    finger.MoveTo(*camera, {1, 0, 0});
    finger.MoveTo(*camera, {2, 0, 0});
    finger.Release();
    EXPECT_EQ(log, (std::vector<std::string>{"down Item", "drag Item"}));
}

bool gateHeld = false;

TEST_F(PhysicsPointerTest, PressesPickNothingWhileTheGateHoldsAndAHeldPressGoesOn) {
    Piece("Held", {0, 0, 0});
    Piece("Other", {3, 0, 0});
    engine.GetSystem<ColliderPointer>().SetPressGate([] { return gateHeld; });
    InputInjector finger(engine, InputInjector::Device::Touch);
    finger.Press(*camera, {0, 0, 0});
    gateHeld = true;  // a dialog comes up over a piece already held
    finger.MoveTo(*camera, {1, 0, 0});
    finger.Release();
    finger.Tap(*camera, {3, 0, 0});
    gateHeld = false;
    finger.Tap(*camera, {3, 0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"down Held", "drag Held", "up Held", "down Other", "up Other",
                                             "button Other"}));
}

TEST_F(PhysicsPointerTest, ANewPressPicksAgain) {
    Piece("A", {0, 0, 0});
    Piece("B", {3, 0, 0});
    InputInjector finger(engine, InputInjector::Device::Touch);
    finger.Tap(*camera, {0, 0, 0});
    finger.Tap(*camera, {3, 0, 0});
    finger.Tap(*camera, {6, 0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"down A", "up A", "button A", "down B", "up B", "button B"}));
}

}  // namespace
}  // namespace physics_test
