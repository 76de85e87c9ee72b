// Only changed transforms are synced into the physics world: every kind of change must still
// reach the very next query (no step in between) and the next step's contacts.
#include <functional>

#include "PhysicsFixture.h"
#include "engine/physics/Physics2DSystem.h"

namespace physics_test {
namespace {

struct SyncCase {
    const char* name;
    /// Changes the world after the first query; `box` is a 1x1 box on "Piece" at the origin,
    /// `holder` an empty object at (10, 0) and `body` a kinematic body at (-10, 0).
    std::function<void(BoxCollider2D& box, Transform& holder, Rigidbody2D& body)> change;
    Vector2 nowAt;              // a point the box covers after the change
    Vector2 goneFrom;           // a point it no longer covers
    bool onBody = false;        // the box moves with `body` afterwards
};

class PhysicsSync : public PhysicsTest, public ::testing::WithParamInterface<SyncCase> {};

std::string NameAt(Vector2 p) {
    Collider2D* c = Physics2D::OverlapPoint(p);
    return c ? c->gameObject()->name : "";
}

TEST_P(PhysicsSync, TheNextQuerySeesTheChange) {
    const SyncCase& c = GetParam();
    BoxCollider2D* box = Box("Piece", {0, 0, 0});
    Transform* holder = Object("Holder", {10, 0, 0})->transform();
    Rigidbody2D* body = Body(Object("Carrier", {-10, 0, 0})->transform(), RigidbodyType2D::Kinematic, 0);
    Step();
    ASSERT_EQ(NameAt({0, 0}), "Piece");

    c.change(*box, *holder, *body);
    EXPECT_EQ(NameAt(c.nowAt), "Piece");
    EXPECT_EQ(NameAt(c.goneFrom), "");
    EXPECT_EQ(box->attachedRigidbody(), c.onBody ? body : nullptr);
    EXPECT_EQ(NameAt(c.nowAt), "Piece") << "a second query without a change answers the same";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PhysicsSync,
    ::testing::Values(
        SyncCase{"Moved", [](BoxCollider2D& b, Transform&, Rigidbody2D&) { b.transform()->SetPosition({3, 0, 0}); },
                 {3, 0}, {0, 0}},
        SyncCase{"MovedTwiceBeforeTheQuery",
                 [](BoxCollider2D& b, Transform&, Rigidbody2D&) {
                     b.transform()->SetPosition({3, 0, 0});
                     (void)b.transform()->position();  // read in between: the second move is told again
                     b.transform()->SetPosition({5, 0, 0});
                 },
                 {5, 0}, {3, 0}},
        SyncCase{"Scaled", [](BoxCollider2D& b, Transform&, Rigidbody2D&) { b.transform()->SetLocalScale({4, 1, 1}); },
                 {1.8f, 0}, {0, 2}},
        SyncCase{"Resized", [](BoxCollider2D& b, Transform&, Rigidbody2D&) { b.SetSize({1, 4}); }, {0, 1.8f}, {3, 0}},
        SyncCase{"ReparentedKeepingItsLocalPose",
                 [](BoxCollider2D& b, Transform& holder, Rigidbody2D&) { b.transform()->SetParent(&holder, false); },
                 {10, 0}, {0, 0}},
        SyncCase{"ItsNewParentMoved",
                 [](BoxCollider2D& b, Transform& holder, Rigidbody2D&) {
                     b.transform()->SetParent(&holder, true);
                     (void)NameAt({0, 0});  // synced under the new parent
                     holder.SetPosition({10, 5, 0});
                 },
                 {0, 5}, {0, 0}},
        SyncCase{"ReparentedOntoABody",
                 [](BoxCollider2D& b, Transform&, Rigidbody2D& body) {
                     b.transform()->SetParent(body.transform(), true);
                     body.transform()->SetPosition({-10, 3, 0});
                 },
                 {0, 3}, {0, 0}, true},
        SyncCase{"ItsBodyWasMovedByTheStep",
                 [](BoxCollider2D& b, Transform&, Rigidbody2D& body) {
                     b.transform()->SetParent(body.transform(), true);
                     body.MovePosition({-10, -4});
                     Engine::current()->GetSystem<Physics2DSystem>().FixedStep();
                 },
                 {0, -4}, {0, 0}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ADisabledOrDestroyedColliderLeavesTheNextQuery) {
    BoxCollider2D* a = Box("A", {0, 0, 0});
    BoxCollider2D* b = Box("B", {3, 0, 0});
    Step();
    a->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    Destroy(b->gameObject());
    EXPECT_NE(Physics2D::OverlapPoint({3, 0}), nullptr) << "destruction waits for the end of the frame";
    Step();
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);
    // A collider made while others are queued, then moved at once, is found where it went.
    BoxCollider2D* c = Box("C", {6, 0, 0});
    c->transform()->SetPosition({7, 0, 0});
    ASSERT_NE(Physics2D::OverlapPoint({7, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({7, 0})->gameObject()->name, "C");
}

TEST_F(PhysicsTest, ALayerChangeAloneReachesTheContacts) {
    constexpr int kApart = 9;
    ProjectSettings::IgnoreLayerCollision(0, kApart, true);
    BoxCollider2D* wall = Box("Wall", {0, 0, 0}, {2, 2});
    Recorder* log = Record(wall);
    CircleCollider2D* ball = Circle("Ball", {5, 0, 0});
    Body(ball, RigidbodyType2D::Dynamic, 0);
    Step();
    ball->gameObject()->SetLayer(kApart);
    ball->transform()->SetPosition({0, 0, 0});
    Step();
    EXPECT_EQ(log->Count("collision-enter Ball"), 0);
    ball->gameObject()->SetLayer(0);  // only the layer changes: the pair must be filtered again
    Step(2);  // Box2D pairs it at the end of one step and touches it in the next
    EXPECT_EQ(log->Count("collision-enter Ball"), 1);
}

}  // namespace
}  // namespace physics_test
