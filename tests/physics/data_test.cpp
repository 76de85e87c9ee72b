// Physics components read from scene data, and copies made from live objects.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "PhysicsFixture.h"
#include "engine/core/Log.h"
#include "engine/data/ObjectReader.h"
#include "engine/data/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/WheelJoint2D.h"

namespace physics_test {
namespace {

namespace fs = std::filesystem;

// Adds a temporary resource folder to the engine fixture, holding the one material file the
// prefabs refer to. The process id in the folder name keeps test processes running at the same
// time from sharing or deleting each other's files.
class PhysicsDataTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // Comes before any parsing, since the prefabs name their components by type.
        RegisterPhysicsTypes();
        root = fs::temp_directory_path() / ("trickset-physics-" + std::to_string(getpid()));
        fs::create_directories(root / "Data");
        // The stream is a temporary that closes at the end of this statement, so the file is fully
        // written before anything loads it.
        std::ofstream(root / "Data/Bouncy.json") << R"({"friction": 0.1, "bounciness": 0.9})";
        Resources::SetRoot(root);
    }
    void TearDown() override {
        // The resource root is taken away before its folder is deleted.
        Resources::SetRoot({});
        std::error_code ec;
        // The overload with an error code does not throw for a failed removal, so cleanup cannot
        // fail a test that passed.
        fs::remove_all(root, ec);
        PhysicsTest::TearDown();
    }
    fs::path root;
};

// Follows the data the whole way: text to template, template to live object, then the live
// components and a physics query. The values differ from the defaults where a default could hide a
// field that was never read.
TEST_F(PhysicsDataTest, ComponentsReadTheirFieldsFromPrefabs) {
    const char* text = R"({"name": "Ball", "transform": {"position": [0, 3, 0]}, "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0.5, "mass": 2,
         "constraints": "FreezeRotation", "collisionDetectionMode": "Continuous"},
        {"type": "CircleCollider2D", "radius": 0.25, "offset": [0, 0.5], "isTrigger": true,
         "sharedMaterial": "Data/Bouncy"},
        {"type": "PolygonCollider2D", "paths": [[[0, 0], [1, 0], [0, 1]]]},
        {"type": "WheelJoint2D", "useMotor": false, "motor": {"motorSpeed": 45, "maxMotorTorque": 500},
         "suspension": {"frequency": 0}},
        {"type": "BoxCollider", "center": [0, 0, 1], "size": [2, 2, 2]}]})";
    LogCapture capture;
    GameObject* templ = ObjectReader::ParsePrefab(text, "Ball.json");
    ASSERT_NE(templ, nullptr);
    // Counted before Instantiate, so this covers errors from parsing.
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    GameObject* ball = Instantiate(templ);

    auto* rb = ball->GetComponent<Rigidbody2D>();
    ASSERT_NE(rb, nullptr);
    EXPECT_EQ(rb->bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_FLOAT_EQ(rb->gravityScale(), 0.5f);
    EXPECT_FLOAT_EQ(rb->mass(), 2);
    EXPECT_TRUE(rb->freezeRotation());
    EXPECT_EQ(rb->collisionDetectionMode(), CollisionDetectionMode2D::Continuous);
    auto* circle = ball->GetComponent<CircleCollider2D>();
    EXPECT_FLOAT_EQ(circle->radius(), 0.25f);
    EXPECT_EQ(circle->offset(), Vector2(0, 0.5f));
    EXPECT_TRUE(circle->isTrigger());
    ASSERT_TRUE(circle->sharedMaterial());
    // The prefab says "Data/Bouncy" without an extension; finding 0.9 here shows that the name led
    // to Data/Bouncy.json under the test's root.
    EXPECT_FLOAT_EQ(circle->effectiveMaterial().bounciness, 0.9f);
    EXPECT_EQ(ball->GetComponent<PolygonCollider2D>()->GetPath(0), (std::vector<Vector2>{{0, 0}, {1, 0}, {0, 1}}));
    auto* wheel = ball->GetComponent<WheelJoint2D>();
    EXPECT_FALSE(wheel->useMotor());
    EXPECT_FLOAT_EQ(wheel->motor().motorSpeed, 45);
    EXPECT_FLOAT_EQ(wheel->suspension().frequency, 0);
    EXPECT_FLOAT_EQ(wheel->suspension().angle, 90) << "left out: the default";
    EXPECT_EQ(ball->GetComponent<BoxCollider>()->size, Vector3(2, 2, 2));

    // Live: the trigger sits 0.5 above the body and finds points there.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 3.6f}), circle);
    EXPECT_EQ(ball->GetComponentByName("Collider2D"), circle) << "the base name finds the first collider";
}

// One field has an unknown enum name and the other a string where a number belongs. Each gives one
// error, and neither stops the template from being built.
TEST_F(PhysicsDataTest, BadFieldValuesAreLoggedAndKeepTheirDefaults) {
    LogCapture capture;
    GameObject* templ = ObjectReader::ParsePrefab(
        R"({"name": "X", "components": [{"type": "Rigidbody2D", "bodyType": "Floating", "mass": "heavy"}]})", "X.json");
    ASSERT_NE(templ, nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error), 2);
    auto* rb = Instantiate(templ)->GetComponent<Rigidbody2D>();
    EXPECT_EQ(rb->bodyType(), RigidbodyType2D::Dynamic);
    EXPECT_FLOAT_EQ(rb->mass(), 1);
}

// Hostile level data: each bad value is one error, the level still loads and steps, and
// nothing reaches Box2D that would stop the game.
TEST_F(PhysicsDataTest, HostileNumbersNeverReachBox2D) {
    // The object text is a list of JSON members without outer braces, because it is spliced in
    // after the name. The error count spans parsing, instantiating and three steps, so a value may
    // be reported at whichever stage notices it.
    struct Case { const char* name; const char* object; int errors; };
    // Two kinds of large number are used. 1e39 exceeds the largest float, about 3.4e38, so it
    // fails by itself. 3e38 still fits, but what is computed from it does not: a circle's area
    // takes the square of its radius. The drag case expects 2 errors because it has two bad
    // fields.
    const std::vector<Case> cases = {
        {"position beyond a float", R"("transform": {"position": [1e39, 0, 0]}, "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D"}])", 1},
        {"negative box size", R"("components": [{"type": "BoxCollider2D", "size": [-2, 1]}])", 1},
        {"box size beyond a float", R"("components": [{"type": "BoxCollider2D", "size": [1e39, 1]}])", 1},
        {"gravity scale beyond a float", R"("components": [{"type": "Rigidbody2D", "gravityScale": -1e39}, {"type": "CircleCollider2D"}])", 1},
        {"negative drag", R"("components": [{"type": "Rigidbody2D", "drag": -5, "angularDrag": -1}, {"type": "CircleCollider2D"}])", 2},
        {"box whose mass overflows", R"("components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [3e38, 1]}])", 1},
        {"circle whose mass overflows", R"("components": [{"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "radius": 3e38}])", 1},
        {"huge radius", R"("components": [{"type": "CircleCollider2D", "radius": 1e39}])", 1},
        {"polygon point beyond a float", R"("components": [{"type": "PolygonCollider2D", "paths": [[[0, 0], [1e39, 0], [0, 1]]]}])", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Created inside the loop, so the count starts from zero for each case.
        LogCapture capture;
        const std::string text = std::string(R"({"name": "Hostile", )") + c.object + "}";
        GameObject* templ = ObjectReader::ParsePrefab(text, "Hostile.json");
        ASSERT_NE(templ, nullptr);
        GameObject* live = Instantiate(templ);
        Step(3);
        // On a mismatch the first captured line is printed, which usually shows which value was
        // reported.
        EXPECT_EQ(capture.Count(LogLevel::Error), c.errors) << (capture.lines().empty() ? "" : capture.lines()[0].text);
        // Applies to the cases with a box; a rejected size such as -2 must not remain on the live
        // collider.
        if (auto* box = live->GetComponent<BoxCollider2D>()) {
            EXPECT_GE(std::min(box->size().x, box->size().y), 0.0f);
        }
        Destroy(live);
        // Lets the destruction finish, so the next case does not step together with this object.
        Step();
    }
}

// Poses made at run time that no float can hold are kept away from Box2D with one error.
TEST_F(PhysicsDataTest, UnusablePoseIsReportedOnceAndLeftOutOfTheStep) {
    GameObject* go = GameObject::Create("Far");
    go->AddComponent<Rigidbody2D>();
    go->AddComponent<BoxCollider2D>();
    // One step at an ordinary pose comes first, so the bad pose reaches an object that is already
    // being simulated.
    Step();
    LogCapture capture;
    go->transform()->SetPosition(Vector3(3e38f, 0, 0));
    go->transform()->SetLocalScale(Vector3(10, 10, 1));  // lossy scale stays finite; the pose does not fit
    // Five steps with the same bad pose must give one error, not five.
    Step(5);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains("not a usable pose", LogLevel::Error));
    // A usable pose brings no further error, so the count stays at 1 over the next two steps.
    go->transform()->SetPosition(Vector3(1, 2, 0));
    Step(2);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    // An infinite velocity is a separate route to a bad number. The test asks that the velocity
    // read back is finite after a step, and leaves open what value it has and whether anything is
    // logged.
    go->GetComponent<Rigidbody2D>()->SetVelocity(Vector2(INFINITY, 0));
    Step();
    EXPECT_TRUE(std::isfinite(go->GetComponent<Rigidbody2D>()->velocity().x));
}

// The provider stands for the sprite and is changed halfway to show when fitting happens. A box
// without a size takes the provider's size on instantiation, while one with a size in the data
// keeps it.
TEST_F(PhysicsDataTest, ShapesLeftOutFitWhenWokenAndCopiesOfLiveObjectsKeepThem) {
    Collider2D::SetSpriteShapeProvider([](const GameObject&, SpriteShape& out) {
        out.size = {2, 3};
        return true;
    });
    GameObject* templ = ObjectReader::ParsePrefab(
        R"({"name": "Piece", "components": [{"type": "BoxCollider2D"}, {"type": "BoxCollider2D", "size": [1, 1]}]})",
        "Piece.json");
    GameObject* live = Instantiate(templ);
    auto boxes = live->GetComponents<BoxCollider2D>();
    EXPECT_EQ(boxes[0]->size(), Vector2(2, 3)) << "no size in the data: the sprite's";
    EXPECT_EQ(boxes[1]->size(), Vector2(1, 1));

    Collider2D::SetSpriteShapeProvider([](const GameObject&, SpriteShape& out) {
        out.size = {5, 5};
        return true;
    });
    GameObject* copy = Instantiate(live);
    EXPECT_EQ(copy->GetComponents<BoxCollider2D>()[0]->size(), Vector2(2, 3)) << "copied, not fitted again";
    // The template still has no size of its own, so a new instance is fitted with the current
    // provider: 5 x 5, although the earlier instance got 2 x 3.
    EXPECT_EQ(Instantiate(templ)->GetComponents<BoxCollider2D>()[0]->size(), Vector2(5, 5));
    // The provider is set through a static call and would outlive this test, so it is cleared for
    // the tests that follow.
    Collider2D::SetSpriteShapeProvider({});
}

}  // namespace
}  // namespace physics_test
