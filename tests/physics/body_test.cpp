// Rigid bodies: type switches, forces and impulses, constraints, joints, bodies added and removed.
#include "PhysicsFixture.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/physics/WheelJoint2D.h"

namespace physics_test {
namespace {

using PhysicsBodyTest = PhysicsTest;

// The gravity scale is 1 throughout, so it is the body type alone that holds the ball for the
// first 10 steps. The mass is set while kinematic and must survive the switch.
TEST_F(PhysicsBodyTest, KinematicBodySwitchedToDynamicStartsFalling) {
    CircleCollider2D* ball = Circle("Ball", {0, 0, 0}, 0.5f);
    Rigidbody2D* rb = Body(ball, RigidbodyType2D::Kinematic);
    rb->SetMass(2);
    Step(10);
    EXPECT_EQ(ball->transform()->position().y, 0.0f);

    rb->SetBodyType(RigidbodyType2D::Dynamic);
    Step(25);  // 0.5 s of free fall: about g t^2 / 2 = 1.23
    // The engine adds up whole steps, which gives 9.81 x 0.0004 x 325 = 1.275 rather than the
    // exact 1.226. The tolerance of 0.05 just covers that difference, so tightening it would fail
    // the test.
    EXPECT_NEAR(ball->transform()->position().y, -1.23f, 0.05f);
    EXPECT_NEAR(rb->velocity().y, -4.9f, 0.05f);
    EXPECT_FLOAT_EQ(rb->mass(), 2);
}

struct FallCase {
    float worldGravity, gravityScale;
    // For gravity -9.81 and scale 1 this is 9.81 x 0.0004 x 325 = 1.2753. The value is a positive
    // distance, which is why the test negates y before comparing.
    float expectedDrop;  // world units after 25 steps of dt: g x scale x dt^2 x 25 x 26 / 2 (stepwise)
};

class PhysicsFall : public PhysicsBodyTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(PhysicsFall, GravityTimesScale) {
    Physics2D::SetGravity({0, GetParam().worldGravity});
    CircleCollider2D* ball = Circle("Ball", {0, 0, 0});
    Body(ball, RigidbodyType2D::Dynamic, GetParam().gravityScale);
    Step(25);
    EXPECT_NEAR(-ball->transform()->position().y, GetParam().expectedDrop, 1e-3f);
    EXPECT_EQ(Physics2D::gravity(), Vector2(0, GetParam().worldGravity));
}

// Scale 0 must cancel gravity, scale 2 doubles the drop, and halving the world gravity halves it
// to 0.63765, so both factors are varied on their own.
INSTANTIATE_TEST_SUITE_P(Scales, PhysicsFall,
                         ::testing::Values(FallCase{-9.81f, 1, 1.2753f}, FallCase{-9.81f, 0, 0},
                                           FallCase{-9.81f, 2, 2.5506f}, FallCase{-4.905f, 1, 0.63765f}));

struct ImpulseCase {
    float mass;
    Vector2 impulse;
};

class PhysicsImpulse : public PhysicsBodyTest, public ::testing::WithParamInterface<ImpulseCase> {};

// Velocity is read right after AddForce with no step between, so an impulse has to act at once.
// Gravity is off, so the velocity then stays constant, and after one second the distance travelled
// has the same number as the velocity.
TEST_P(PhysicsImpulse, ChangesVelocityByImpulseOverMass) {
    BoxCollider2D* button = Box("Button", {0, 0, 0}, {0.5f, 0.5f});
    Rigidbody2D* rb = Body(button, RigidbodyType2D::Dynamic, 0);
    rb->SetMass(GetParam().mass);
    Step();
    rb->AddForce(GetParam().impulse, ForceMode2D::Impulse);
    const Vector2 expected = GetParam().impulse / GetParam().mass;
    EXPECT_NEAR(rb->velocity().x, expected.x, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, expected.y, 1e-4f);
    Step(50);  // one second
    EXPECT_NEAR(button->transform()->position().x, expected.x, 1e-3f);
    EXPECT_NEAR(button->transform()->position().y, expected.y, 1e-3f);
}

// The expected velocities are {0, 6}, {-2, 10} and {2, 0}: a mass below 1 enlarges the impulse and
// a mass above 1 shrinks it.
INSTANTIATE_TEST_SUITE_P(Masses, PhysicsImpulse,
                         ::testing::Values(ImpulseCase{1, {0, 6}}, ImpulseCase{0.5f, {-1, 5}}, ImpulseCase{4, {8, 0}}));

TEST_F(PhysicsBodyTest, ForceAddedInFixedUpdateActsForOneStep) {
    struct Push : Behaviour {
        bool once = true;
        void FixedUpdate() override {
            // No mode is passed, so this relies on the default being a continuous force and not an
            // impulse, which would give a speed of 20.
            if (once) GetComponent<Rigidbody2D>()->AddForce({0, 10});
            once = false;
        }
    };
    CircleCollider2D* bee = Circle("Bee", {0, 0, 0});
    Rigidbody2D* rb = Body(bee, RigidbodyType2D::Dynamic, 0);
    rb->SetMass(0.5f);
    bee->gameObject()->AddComponent<Push>();
    Step(5);
    EXPECT_NEAR(rb->velocity().y, 10 / 0.5f * Time::fixedDeltaTime(), 1e-4f);  // F / m x dt
}

struct ConstraintCase {
    RigidbodyConstraints2D constraints;
    bool xMoves, yMoves, turns;
};

class PhysicsConstraints : public PhysicsBodyTest, public ::testing::WithParamInterface<ConstraintCase> {};

// The body gets the same motion on x, y and rotation, and the flags decide what is left. In 25
// steps a free axis travels about 0.5 units and a free rotation about 45 degrees, so the limits of
// 0.4 and 20 separate moving from frozen with some room for error.
TEST_P(PhysicsConstraints, FrozenAxesDoNotMove) {
    BoxCollider2D* box = Box("Box", {0, 0, 0});
    Rigidbody2D* rb = Body(box, RigidbodyType2D::Dynamic, 0);
    // Set before the velocities, so the constraints already hold when motion is asked for.
    rb->SetConstraints(GetParam().constraints);
    rb->SetVelocity({1, 1});
    rb->SetAngularVelocity(90);
    Step(25);
    const Vector3 p = box->transform()->position();
    EXPECT_EQ(std::fabs(p.x) > 0.4f, GetParam().xMoves);
    EXPECT_EQ(std::fabs(p.y) > 0.4f, GetParam().yMoves);
    EXPECT_EQ(std::fabs(rb->rotation()) > 20, GetParam().turns);
}

INSTANTIATE_TEST_SUITE_P(Flags, PhysicsConstraints,
                         ::testing::Values(ConstraintCase{RigidbodyConstraints2D::None, true, true, true},
                                           ConstraintCase{RigidbodyConstraints2D::FreezePositionX, false, true, true},
                                           ConstraintCase{RigidbodyConstraints2D::FreezePositionY, true, false, true},
                                           ConstraintCase{RigidbodyConstraints2D::FreezeRotation, true, true, false},
                                           ConstraintCase{RigidbodyConstraints2D::FreezeAll, false, false, false}));

// Covers both directions of the link between transform and body: a transform write is taken up by
// the next step, while a body write shows in the transform without a step. The velocity of 1
// survives the teleport and adds 1 x 0.02 to x.
TEST_F(PhysicsBodyTest, MovingTheTransformTeleportsTheBody) {
    CircleCollider2D* ball = Circle("Ball", {0, 0, 0});
    Rigidbody2D* rb = Body(ball, RigidbodyType2D::Dynamic, 0);
    rb->SetVelocity({1, 0});
    Step(5);
    ball->transform()->SetPosition({10, 5, 3});
    Step();
    EXPECT_NEAR(ball->transform()->position().x, 10 + 0.02f, 1e-4f) << "moved on from where it was put";
    EXPECT_NEAR(rb->position().y, 5, 1e-5f);
    EXPECT_EQ(ball->transform()->position().z, 3) << "z belongs to the transform";

    rb->SetPosition({-4, 0});
    EXPECT_NEAR(ball->transform()->position().x, -4, 1e-5f) << "the transform follows at once";
}

// The bee starts inside the zone, so the enter comes without any movement. After that the exit
// count tells whether losing the body also disturbed the overlap.
TEST_F(PhysicsBodyTest, RemovingTheBodyLeavesAStaticColliderThatStillTriggers) {
    BoxCollider2D* zone = Box("Zone", {0, 0, 0}, {2, 2}, true);
    Recorder* log = Record(zone);
    CircleCollider2D* bee = Circle("Bee", {0, 0, 0}, 0.25f);
    Rigidbody2D* rb = Body(bee, RigidbodyType2D::Dynamic, 0);
    Step(2);
    ASSERT_EQ(log->Count("trigger-enter Bee"), 1);

    Destroy(rb);
    // These steps let the destruction take effect before the collider is asked for its body.
    Step(3);
    EXPECT_EQ(bee->attachedRigidbody(), nullptr);
    EXPECT_EQ(log->Count("trigger-exit Bee"), 0) << "the collider stays where it was";
    // The zone reaches from -1 to 1 and the bee now from 4.75 to 5.25, so the overlap has clearly
    // ended.
    bee->transform()->SetPosition({5, 0, 0});
    Step();
    EXPECT_EQ(log->Count("trigger-exit Bee"), 1) << "and follows its transform";

    // A body added at run time takes the collider along.
    Rigidbody2D* again = Body(bee, RigidbodyType2D::Dynamic);
    // The new body uses the default gravity scale of 1 and falls about 1.28 in 25 steps, past the
    // limit of -1.
    Step(25);
    EXPECT_EQ(bee->attachedRigidbody(), again);
    EXPECT_LT(bee->transform()->position().y, -1.0f);
}

struct WheelCase {
    const char* name;
    bool connected;       // the joint sits on a fixed chassis and drives a connected wheel
    // The sign depends on which side holds the joint: a motor speed of 90 turns the joint's own
    // body at -90, but a connected body at +90.
    float expectedSpeed;  // degrees per second of the wheel
};

class PhysicsWheel : public PhysicsBodyTest, public ::testing::WithParamInterface<WheelCase> {};

// Runs the same motor through both setups, then reverses it at half speed. The second expectation
// is therefore the first one times -1/2: -90 becomes 45, and 90 becomes -45.
TEST_P(PhysicsWheel, MotorTurnsTheWheel) {
    CircleCollider2D* wheel = Circle("Wheel", {0, 0, 0}, 0.5f);
    Rigidbody2D* wheelBody = Body(wheel, RigidbodyType2D::Dynamic, 0);
    WheelJoint2D* joint;
    if (GetParam().connected) {
        BoxCollider2D* chassis = Box("Chassis", {0, 2, 0});
        Body(chassis, RigidbodyType2D::Kinematic);
        joint = chassis->gameObject()->AddComponent<WheelJoint2D>();
        joint->SetConnectedBody(wheelBody);
        // The chassis is at y = 2, so an anchor 2 below it falls on the wheel's centre; elsewhere
        // the wheel would not turn about its own middle.
        joint->SetAnchor({0, -2});
    } else {
        joint = wheel->gameObject()->AddComponent<WheelJoint2D>();
    }
    joint->SetMotor({90, 1000});
    Step(50);
    EXPECT_NEAR(wheelBody->angularVelocity(), GetParam().expectedSpeed, 1.0f);
    // One second at 90 degrees per second is 90 degrees, so the speed doubles as the expected
    // angle. The wider tolerance of 6 leaves room for the spin-up.
    EXPECT_NEAR(wheelBody->rotation(), GetParam().expectedSpeed, 6.0f) << "about a second at full speed";

    joint->SetMotor({-45, 1000});
    Step(25);
    EXPECT_NEAR(wheelBody->angularVelocity(), -GetParam().expectedSpeed / 2, 1.0f) << "a new speed acts at once";
}

// The lambda makes the case name part of the test name, so names must be unique and hold just
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Setups, PhysicsWheel,
                         ::testing::Values(WheelCase{"ToTheWorld", false, -90}, WheelCase{"OnAChassis", true, 90}),
                         [](const auto& info) { return std::string(info.param.name); });

// Gravity is off, so the spring's rest position is exactly its distance below the anchor. The body
// starts 3 away with a distance of 3 and should not move; shortening the distance to 1.5 must then
// move it to y = -1.5.
TEST_F(PhysicsBodyTest, ShorterSpringDistancePullsTheBodyIn) {
    CircleCollider2D* pinata = Circle("Pinata", {0, -3, 0}, 0.5f);
    Body(pinata, RigidbodyType2D::Dynamic, 0);
    auto* spring = pinata->gameObject()->AddComponent<SpringJoint2D>();
    // With both automatic settings off, the anchor and the distance are the values given here and
    // not measured ones.
    spring->SetAutoConfigureConnectedAnchor(false);
    spring->SetConnectedAnchor({0, 0});  // a world point
    spring->SetAutoConfigureDistance(false);
    spring->SetDistance(3);
    spring->SetFrequency(2);
    spring->SetDampingRatio(1);
    Step(50);
    EXPECT_NEAR(pinata->transform()->position().y, -3, 0.01f) << "at rest at its distance";

    spring->SetDistance(1.5f);
    // Five steps are 0.1 s, enough to show that the change took hold on a resting body; the 100
    // after them give the spring two seconds to settle.
    Step(5);
    EXPECT_GT(pinata->transform()->position().y, -2.95f) << "pulled at once";
    Step(100);
    EXPECT_NEAR(pinata->transform()->position().y, -1.5f, 0.05f);
}

// The automatic distance is left at its default here. The weight hangs 2 below the hook, so 2 is
// what must be measured, and with no gravity the weight stays put. The flag reads false
// afterwards, so later moves do not change the distance.
TEST_F(PhysicsBodyTest, SpringMeasuresItsDistanceWhenBuilt) {
    CircleCollider2D* weight = Circle("Weight", {0, -2, 0}, 0.25f);
    Body(weight, RigidbodyType2D::Dynamic, 0);
    CircleCollider2D* hook = Circle("Hook", {0, 0, 0}, 0.25f);
    auto* spring = weight->gameObject()->AddComponent<SpringJoint2D>();
    spring->SetConnectedBody(Body(hook, RigidbodyType2D::Static));
    spring->SetAutoConfigureConnectedAnchor(false);
    spring->SetConnectedAnchor({0, 0});  // the hook's centre
    Step(20);
    EXPECT_NEAR(spring->distance(), 2, 1e-4f);
    EXPECT_FALSE(spring->autoConfigureDistance()) << "measured once";
    EXPECT_NEAR(weight->transform()->position().y, -2, 1e-3f);
}

}  // namespace
}  // namespace physics_test
