// The 3D free-fall body: added at run time, it drops under gravity in the fixed step.
#include "PhysicsFixture.h"
#include "engine/physics/Rigidbody.h"

namespace physics_test {
namespace {

using Rigidbody3DTest = PhysicsTest;

// Kinematic and DisabledStays both leave gravity on, so their zero result shows that the other
// flag wins over it.
struct FallCase {
    const char* name;
    bool useGravity;
    bool isKinematic;
    bool enabled;
    Vector3 velocity;
    Vector3 expectedAfterOneSecond;  // from the origin, 50 fixed steps of 0.02 s
};

// GoogleTest finds this by argument-dependent lookup, so a failing case prints its name instead of
// its raw bytes.
void PrintTo(const FallCase& c, std::ostream* os) { *os << c.name; }

class Rigidbody3DFall : public Rigidbody3DTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(Rigidbody3DFall, MovesOnlyAsItsSettingsSay) {
    const FallCase& c = GetParam();
    GameObject* go = Object("Lock");
    Step();  // the object lives a frame before the body comes
    auto* body = go->AddComponent<Rigidbody>();
    body->useGravity = c.useGravity;
    body->isKinematic = c.isKinematic;
    body->velocity = c.velocity;
    body->SetEnabled(c.enabled);
    Step(50);
    // Semi-implicit Euler over 50 steps: y = -g dt² (1 + 2 + ... + 50) = -9.81 * 0.0004 * 1275.
    const Vector3 p = go->transform()->position();
    EXPECT_NEAR(p.x, c.expectedAfterOneSecond.x, 1e-3f);
    // The tolerance tells the stepped sum from the exact formula: half of 9.81 over one second is
    // 4.905, almost 0.1 short of 5.00310.
    EXPECT_NEAR(p.y, c.expectedAfterOneSecond.y, 1e-3f);
    EXPECT_NEAR(p.z, c.expectedAfterOneSecond.z, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, Rigidbody3DFall,
    ::testing::Values(FallCase{"FreeFall", true, false, true, {0, 0, 0}, {0, -5.00310f, 0}},
                      FallCase{"Kinematic", true, true, true, {0, 0, 0}, {0, 0, 0}},
                      FallCase{"NoGravityKeepsItsSpeed", false, false, true, {1, 0, -2}, {1, 0, -2}},
                      FallCase{"DisabledStays", true, false, false, {0, 0, 0}, {0, 0, 0}},
                      FallCase{"ThrownSideways", true, false, true, {2, 0, 0}, {2, -5.00310f, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The parent is turned a quarter circle, so a fall written to the local y axis would shift the
// lock along world x and fail both checks.
TEST_F(Rigidbody3DTest, FallsInWorldSpaceUnderATurnedParent) {
    GameObject* parent = Object("Head", {1, 2, 0});
    parent->transform()->SetEulerAngles({0, 0, 90});
    GameObject* lock = Object("Lock", {1, 3, 0});
    // Passing true keeps the world pose, so the lock still starts at (1, 3) although its local
    // position is now measured in the turned frame.
    lock->transform()->SetParent(parent->transform(), true);
    lock->AddComponent<Rigidbody>();
    Step(50);
    EXPECT_NEAR(lock->transform()->position().x, 1.0f, 1e-3f) << "straight down, whatever the parent's turn";
    EXPECT_NEAR(lock->transform()->position().y, 3.0f - 5.00310f, 1e-3f);
}

TEST_F(Rigidbody3DTest, MassIsKeptAndNeverZero) {
    auto* body = Object("Lock")->AddComponent<Rigidbody>();
    body->SetMass(7.0f);
    EXPECT_FLOAT_EQ(body->mass, 7.0f);
    // Only a mass above zero is required here; which value takes the place of 0 or -3 is left
    // open.
    body->SetMass(0.0f);
    EXPECT_GT(body->mass, 0.0f);
    body->SetMass(-3.0f);
    EXPECT_GT(body->mass, 0.0f);
}

}  // namespace
}  // namespace physics_test
