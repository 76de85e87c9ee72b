// Transform maths: world/local conversion, Euler read-back, re-parenting.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Compares axis by axis, with a tolerance the caller can widen, as the Euler read-back does with
// 1e-3 degrees.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public ::testing::Test {
protected:
    Engine engine;
};

TEST_F(TransformTest, ChildWorldPoseComposesParentScaleRotationAndPosition) {
    auto* p = GameObject::Create("P")->transform();
    p->SetPosition({10, 0, 0});
    p->SetEulerAngles({0, 0, 90});
    p->SetLocalScale({2, 2, 2});
    auto* c = GameObject::Create("C", p)->transform();
    c->SetLocalPosition({1, 0, 0});
    // The parent's scale comes first, then its rotation, then its position: (1, 0, 0) becomes (2,
    // 0, 0), turns by 90 degrees to (0, 2, 0) and lands at (10, 2, 0).
    ExpectNear(c->position(), {10, 2, 0});
    ExpectNear(p->TransformPoint({1, 0, 0}), {10, 2, 0});
    ExpectNear(p->InverseTransformPoint({10, 2, 0}), {1, 0, 0});
    ExpectNear(c->lossyScale(), {2, 2, 2});
    // The same steps undone: less the parent's position this is (0, -4, 0), turned back by 90
    // degrees (-4, 0, 0), and divided by the scale of 2 (-2, 0, 0).
    c->SetPosition({10, -4, 0});
    ExpectNear(c->localPosition(), {-2, 0, 0});
    // Moving the parent moves the cached child.
    p->SetPosition({0, 0, 0});
    ExpectNear(c->position(), {0, -4, 0});
}

struct EulerCase { Vector3 in; Vector3 out; };

class EulerTable : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerTable, ReadsBackInZeroTo360) {
    // The table does not derive from TransformTest, so it needs an engine of its own before it
    // creates an object.
    Engine engine;
    auto* t = GameObject::Create("T")->transform();
    t->SetLocalEulerAngles(GetParam().in);
    ExpectNear(t->localEulerAngles(), GetParam().out, 1e-3f);
}

// Angles come back within one turn: -90 reads as 270 and 450 as 90. The row with three different
// angles also checks that writing and reading use the same axis order.
INSTANTIATE_TEST_SUITE_P(Angles, EulerTable, ::testing::Values(
    EulerCase{{0, 0, 90}, {0, 0, 90}},
    EulerCase{{0, 0, -90}, {0, 0, 270}},
    EulerCase{{0, 0, 450}, {0, 0, 90}},
    EulerCase{{0, 0, 180}, {0, 0, 180}},
    EulerCase{{30, 45, 60}, {30, 45, 60}},
    EulerCase{{0, 0, 0}, {0, 0, 0}},
    EulerCase{{0, 0, 359.5f}, {0, 0, 359.5f}}));

TEST_F(TransformTest, ReparentKeepsWorldPoseOrLocalPoseAsAsked) {
    auto* a = GameObject::Create("A")->transform();
    a->SetPosition({5, 5, 0});
    a->SetEulerAngles({0, 0, 45});
    a->SetLocalScale({2, 1, 1});
    auto* x = GameObject::Create("X")->transform();
    x->SetPosition({1, 2, 0});
    x->SetEulerAngles({0, 0, 10});

    // true keeps the world pose, so the local pose has to be worked out anew against the parent's
    // position, turn and scale.
    x->SetParent(a, true);
    ExpectNear(x->position(), {1, 2, 0});
    EXPECT_NEAR(x->eulerAngles().z, 10, 1e-3f);
    EXPECT_EQ(x->parent(), a);

    // false keeps the local pose, so on leaving the parent the object may jump in the world. Its
    // world position becomes whatever its local position was.
    x->SetParent(nullptr, false);
    EXPECT_EQ(x->parent(), nullptr);
    ExpectNear(x->position(), x->localPosition());  // a root: world pose is local pose

    auto* y = GameObject::Create("Y")->transform();
    y->SetLocalPosition({1, 0, 0});
    // The opposite of the first re-parenting: the local numbers stay as they are and the world
    // position follows from the new parent.
    y->SetParent(a, false);
    ExpectNear(y->localPosition(), {1, 0, 0});
    ExpectNear(y->position(), a->TransformPoint({1, 0, 0}));
}

TEST_F(TransformTest, CannotParentUnderOwnDescendant) {
    auto* a = GameObject::Create("A")->transform();
    auto* b = GameObject::Create("B", a)->transform();
    // This would close a loop, as b is already a child of a. The call changes nothing, and both
    // parent links stay as they were.
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
}

// Adding the component to an active object enables it once. Moving it under the inactive parent
// disables it once, and leaving that parent enables it a second time, though the object's own
// active flag is never touched.
TEST_F(TransformTest, ReparentingUnderAnInactiveParentDisablesTheObject) {
    struct Flag : Behaviour {
        int enables = 0, disables = 0;
        void OnEnable() override { ++enables; }
        void OnDisable() override { ++disables; }
    };
    auto* off = GameObject::Create("Off");
    off->SetActive(false);
    auto* go = GameObject::Create("Go");
    auto* f = go->AddComponent<Flag>();
    go->transform()->SetParent(off->transform());
    EXPECT_FALSE(go->activeInHierarchy());
    EXPECT_EQ(f->disables, 1);
    go->transform()->SetParent(nullptr);
    EXPECT_TRUE(go->activeInHierarchy());
    EXPECT_EQ(f->enables, 2);
}

// A copy placed at a world pose under a scaled parent keeps the original's local scale, so a row
// of copies under a scaled canvas is as big as the original there, wherever it stands.
TEST_F(TransformTest, InstantiateAtAPoseUnderAScaledParentKeepsTheLocalScale) {
    GameObject* original = GameObject::Create("Dot");
    original->transform()->SetLocalScale(Vector3(2, 2, 1));
    GameObject* parent = GameObject::Create("Strip");
    parent->transform()->SetLocalScale(Vector3(0.5f, 0.5f, 1));
    parent->transform()->SetPosition(Vector3(10, 0, 0));
    // The pose is given in world space while the scale stays local. With the parent at x = 10 and
    // scaled by 0.5, the copy's local position has to be (8, 6, 0) to stand at (14, 3, 0), and its
    // local scale stays 2 instead of growing to 4 to make up for the parent.
    GameObject* copy = Instantiate(original, Vector3(14, 3, 0), math::Euler(Vector3(0, 0, 90)), parent->transform());
    ASSERT_NE(copy, nullptr);
    ExpectNear(copy->transform()->localScale(), Vector3(2, 2, 1));
    ExpectNear(copy->transform()->position(), Vector3(14, 3, 0));
    EXPECT_NEAR(copy->transform()->eulerAngles().z, 90.0f, 1e-3f);
}

}  // namespace

// ---- observers ----

struct CountingObserver final : TransformObserver {
    // Counts notices, not edits: several edits between two reads of the pose add only one.
    int changes = 0;
    bool destroyed = false;
    void OnTransformChanged() override { ++changes; }
    void OnTransformDestroyed() override { destroyed = true; }
};

// Reading the position re-arms the notice. Each change below is therefore preceded by a read;
// without it the next change would go unreported and the count would stay behind.
TEST_F(TransformTest, AnObserverIsToldOfEveryChangeSinceThePoseWasLastRead) {
    auto* parent = GameObject::Create("P")->transform();
    auto* child = GameObject::Create("C", parent)->transform();
    auto* other = GameObject::Create("O")->transform();
    CountingObserver seen;
    child->AddObserver(&seen);
    child->AddObserver(&seen);  // once per observer
    (void)child->position();

    child->SetLocalPosition({1, 0, 0});
    child->SetLocalScale({2, 2, 2});
    EXPECT_EQ(seen.changes, 1) << "unread since the first change: one word is enough";
    (void)child->position();
    parent->SetEulerAngles({0, 0, 30});
    EXPECT_EQ(seen.changes, 2) << "an ancestor turned";
    (void)child->position();
    child->SetParent(other, false);
    EXPECT_EQ(seen.changes, 3) << "re-parented";
    (void)child->position();
    other->SetPosition({0, 4, 0});
    EXPECT_EQ(seen.changes, 4) << "the new parent moved";
    // The re-parenting kept the local position (1, 0, 0), so with the new parent at (0, 4, 0) the
    // child stands at (1, 4, 0). This read also re-arms the notice, so the silence checked below
    // is due to the removal alone.
    ExpectNear(child->position(), {1, 4, 0});

    // The observer is a local of this test, while the fixture's engine lives on after the body
    // ends.
    child->RemoveObserver(&seen);
    child->SetLocalPosition({9, 9, 9});
    EXPECT_EQ(seen.changes, 4);
}

TEST_F(TransformTest, AnObserverHearsOfItsTransformsDestruction) {
    GameObject* go = GameObject::Create("Gone");
    CountingObserver seen;
    go->transform()->AddObserver(&seen);
    Destroy(go);
    // The notice is checked after a full frame, so it need not arrive within the Destroy call
    // itself.
    engine.Step(0.02f);
    EXPECT_TRUE(seen.destroyed);
}
