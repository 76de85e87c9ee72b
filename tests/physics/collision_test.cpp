// Collision callbacks: from Box2D for dynamic bodies, from our own pass for the pairs Box2D skips.
#include "PhysicsFixture.h"
#include "engine/physics/PhysicsMaterial2D.h"

// Box2D counts its time-of-impact calls in a global that its headers do not declare.
extern int b2_toiCalls;

namespace physics_test {
namespace {

/// Moves its object by `step` every frame (a collider dragged or tweened, no rigid body).
class FrameMover : public Behaviour {
public:
    Vector3 step{0, 0, 0};
    void Update() override { transform()->Translate(step); }
};

using PhysicsCollisionTest = PhysicsTest;

TEST_F(PhysicsCollisionTest, TransformMovedColliderHitsAKinematicBody) {
    BoxCollider2D* blade = Box("Blade", {-3, 0, 0}, {1, 0.4f});
    blade->gameObject()->AddComponent<FrameMover>()->step = Vector3(0.1f, 0, 0);
    Recorder* bladeLog = Record(blade);
    CircleCollider2D* button = Circle("Button", {0, 0, 0}, 0.3f);
    Body(button, RigidbodyType2D::Kinematic);
    Recorder* buttonLog = Record(button);

    Step(30);  // the blade's front edge reaches the button's at about frame 23
    ASSERT_EQ(buttonLog->Count("collision-enter Blade"), 1);
    ASSERT_EQ(bladeLog->Count("collision-enter Button"), 1);
    const Collision2D& onButton = buttonLog->collisionEnters.front();
    ASSERT_GT(onButton.contactCount(), 0);
    EXPECT_NEAR(onButton.GetContact(0).normal.x, 1, 1e-3f) << "from the blade towards the button";
    EXPECT_EQ(onButton.otherCollider.get(), button);
    EXPECT_EQ(onButton.rigidbody.get(), nullptr) << "the blade has no body";
    EXPECT_NEAR(bladeLog->collisionEnters.front().GetContact(0).normal.x, -1, 1e-3f);

    Step(30);  // the blade moves on through and out
    EXPECT_EQ(buttonLog->Count("collision-exit Blade"), 1);
    EXPECT_GT(buttonLog->Count("collision-stay Blade"), 0);
}

TEST_F(PhysicsCollisionTest, FallingBallLandsWithAnUpwardNormalAndSleeps) {
    Box("Ground", {0, 0, 0}, {10, 1});
    CircleCollider2D* ball = Circle("Ball", {0, 3, 0}, 0.5f);
    Rigidbody2D* rb = Body(ball, RigidbodyType2D::Dynamic);
    Recorder* ballLog = Record(ball);

    Step(200);  // 4 s
    ASSERT_EQ(ballLog->Count("collision-enter Ground"), 1);
    const Collision2D& hit = ballLog->collisionEnters.front();
    ASSERT_GT(hit.contactCount(), 0);
    EXPECT_GT(hit.GetContact(0).normal.y, 0.99f) << "points from the ground up into the ball";
    EXPECT_GT(hit.relativeVelocity.y, 4.0f) << "the ground's velocity minus the falling ball's";
    EXPECT_NEAR(hit.GetContact(0).point.y, 0.5f, 0.05f);
    EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.03f) << "resting on the top face";
    EXPECT_TRUE(rb->IsSleeping());
    EXPECT_EQ(ballLog->Count("collision-exit Ground"), 0);
}

struct BounceCase {
    float bounciness;
    float minRebound, maxRebound;  // highest point after the first landing, world units above rest
};

class PhysicsBounce : public PhysicsCollisionTest, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(PhysicsBounce, MaterialBouncinessSetsTheRebound) {
    Box("Ground", {0, 0, 0}, {10, 1});
    CircleCollider2D* ball = Circle("Ball", {0, 3, 0}, 0.5f);
    auto material = std::make_shared<PhysicsMaterial2D>();
    material->bounciness = GetParam().bounciness;
    ball->SetSharedMaterial(material);
    Recorder* log = Record(ball);
    Body(ball, RigidbodyType2D::Dynamic);

    float highest = -1;
    for (int i = 0; i < 150; ++i) {
        Step();
        if (log->Count("collision-enter Ground") > 0) highest = std::max(highest, ball->transform()->position().y - 1.0f);
    }
    EXPECT_GE(highest, GetParam().minRebound);
    EXPECT_LE(highest, GetParam().maxRebound);
}

INSTANTIATE_TEST_SUITE_P(Materials, PhysicsBounce,
                         ::testing::Values(BounceCase{0.0f, -0.1f, 0.05f}, BounceCase{1.0f, 1.6f, 2.3f}));

TEST_F(PhysicsCollisionTest, BallHittingTheSideSeesASidewaysNormal) {
    BoxCollider2D* kicker = Box("Kicker", {0, 0, 0}, {1, 1});
    Body(kicker, RigidbodyType2D::Kinematic);
    CircleCollider2D* ball = Circle("Ball", {-2, 0, 0}, 0.25f);
    Body(ball, RigidbodyType2D::Dynamic, 0)->SetVelocity({4, 0});
    Recorder* log = Record(ball);
    Step(30);
    ASSERT_EQ(log->Count("collision-enter Kicker"), 1);
    const Vector2 n = log->collisionEnters.front().GetContact(0).normal;
    EXPECT_LT(n.y, 0.5f);
    EXPECT_NEAR(n.x, -1, 1e-3f);
}

TEST_F(PhysicsCollisionTest, TriggersAndIgnoredLayersMakeNoCollision) {
    Box("Ground", {0, 0, 0}, {10, 1});
    Box("Glass", {0, 2, 0}, {10, 0.2f}, false, 8);
    Box("Sensor", {0, 3, 0}, {10, 0.2f}, true);
    Physics2D::IgnoreLayerCollision(0, 8);
    CircleCollider2D* ball = Circle("Ball", {0, 4, 0}, 0.25f);
    Body(ball, RigidbodyType2D::Dynamic);
    Recorder* log = Record(ball);
    Step(100);
    EXPECT_EQ(log->Count("trigger-enter Sensor"), 1);
    EXPECT_EQ(log->Count("collision-enter Sensor"), 0) << "a trigger does not stop the ball";
    EXPECT_EQ(log->Count("collision-enter Glass"), 0) << "layer 8 ignores layer 0";
    EXPECT_EQ(log->Count("collision-enter Ground"), 1);

    // Moving the ground to an ignored layer drops the resting ball through it.
    GameObject::Find("Ground")->SetLayer(8);
    Step(30);
    EXPECT_EQ(log->Count("collision-exit Ground"), 1);
    EXPECT_LT(ball->transform()->position().y, 0);
}

// A fast ball against a thin plank that is itself a moving body (Box2D sweeps every body against
// static ones anyway): a discrete ball jumps the plank in one step, a continuous one hits it.
TEST_F(PhysicsCollisionTest, OnlyAContinuousFastBodyIsStoppedByAThinMovingBody) {
    for (const auto mode : {CollisionDetectionMode2D::Discrete, CollisionDetectionMode2D::Continuous}) {
        SCOPED_TRACE(static_cast<int>(mode));
        BoxCollider2D* plank = Box("Plank", {0, 0, 0}, {0.1f, 4});
        Body(plank, RigidbodyType2D::Dynamic, 0);
        CircleCollider2D* ball = Circle("Ball", {-1.5f, 0, 0}, 0.2f);
        Rigidbody2D* rb = Body(ball, RigidbodyType2D::Dynamic, 0);
        rb->SetCollisionDetectionMode(mode);
        rb->SetVelocity({95, 0});  // 1.9 units a 0.02 s step, under Box2D's 2 a step
        Step();
        const float past = ball->transform()->position().x - plank->transform()->position().x;
        if (mode == CollisionDetectionMode2D::Discrete)
            EXPECT_GT(past, 0.3f) << "through, as a discrete body may";
        else
            EXPECT_LT(past, 0) << "stopped at the plank";
        Destroy(plank->gameObject());
        Destroy(ball->gameObject());
        Step();
    }
}

// Continuous bodies spawned overlapping on one spot and barely moving are not swept against each
// other: each touching pair would cost a time-of-impact event per sub-step. They still push apart.
TEST_F(PhysicsCollisionTest, ContinuousBodiesOverlappingAtRestAreNotSwept) {
    std::vector<Rigidbody2D*> pile;
    for (int i = 0; i < 6; ++i) {
        Rigidbody2D* rb = Body(Box("Piece" + std::to_string(i), {0.01f * i, 0, 0}, {1, 1}), RigidbodyType2D::Dynamic, 0);
        rb->SetCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
        pile.push_back(rb);
    }
    const int before = b2_toiCalls;
    Step(5);
    EXPECT_EQ(b2_toiCalls, before);
    float left = 0, right = 0;
    for (const Rigidbody2D* rb : pile) {
        left = std::min(left, rb->transform()->position().x);
        right = std::max(right, rb->transform()->position().x);
    }
    EXPECT_GT(right - left, 0.5f) << "the pile spreads";
}

}  // namespace
}  // namespace physics_test
