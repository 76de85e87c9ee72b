// Injection at world points through a camera, and the gesture helpers built on it.
#include <vector>

#include "InputFixture.h"
#include "engine/core/Log.h"
#include "engine/input/InputInjector.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

/// Records the primary pointer every frame, as a level would see it.
class PointerProbe : public Behaviour {
public:
    std::vector<PointerState> frames;
    void Update() override { frames.push_back(Input::PrimaryPointer()); }
};

class InjectorTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        auto* go = GameObject::Create("Main Camera");
        go->tag = Camera::kMainCameraTag;
        go->transform()->SetPosition({2, 3, -10});
        go->transform()->SetRotation(math::AngleZ(90));
        camera = go->AddComponent<Camera>();
        camera->orthographicSize = 11;
        probe = GameObject::Create("Probe")->AddComponent<PointerProbe>();
    }
    Camera* camera = nullptr;
    PointerProbe* probe = nullptr;
};

TEST_F(InjectorTest, WorldPointsLandOnTheirScreenPoints) {
    // Turned 90 degrees: the camera's up is world -x, so the top-centre of the screen is at
    // x = 2 - 11 = -9.
    Input::InjectTouchDown(0, Vector3(-9, 3, 0), *camera);
    Input::InjectMouseMove(Vector3(2, 3, 0), *camera);
    Frame();
    EXPECT_NEAR(Input::GetTouch(0).position.x, 540, 1e-2f);
    EXPECT_NEAR(Input::GetTouch(0).position.y, 1920, 1e-2f);
    EXPECT_NEAR(Input::mousePosition().x, 540, 1e-2f);
    EXPECT_NEAR(Input::mousePosition().y, 960, 1e-2f);

    // And back: the pointer's world point 10 units in front of the camera.
    const Vector3 world = camera->ScreenToWorldPoint(Vector3(Input::GetTouch(0).position, 10));
    EXPECT_NEAR(world.x, -9, 1e-3f);
    EXPECT_NEAR(world.y, 3, 1e-3f);
    EXPECT_NEAR(world.z, 0, 1e-3f);
}

TEST_F(InjectorTest, DragAlongSpreadsPointsEvenlyByPathLength) {
    InputInjector finger(engine);
    finger.Press({0, 0});
    finger.DragAlong({{300, 0}, {300, 100}}, 4);  // 400 px of path: 100 px per frame
    finger.Release();

    ASSERT_EQ(probe->frames.size(), 6u);
    const Vector2 expected[] = {{0, 0}, {100, 0}, {200, 0}, {300, 0}, {300, 100}, {300, 100}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(probe->frames[i].position.x, expected[i].x, 1e-3f) << "frame " << i;
        EXPECT_NEAR(probe->frames[i].position.y, expected[i].y, 1e-3f) << "frame " << i;
    }
    EXPECT_TRUE(probe->frames.front().down);
    for (size_t i = 1; i < 5; ++i) EXPECT_TRUE(probe->frames[i].held && !probe->frames[i].down);
    EXPECT_TRUE(probe->frames.back().up);
}

TEST_F(InjectorTest, GesturesWorkWithTheMouseAndInWorldPoints) {
    for (auto device : {InputInjector::Device::Touch, InputInjector::Device::Mouse}) {
        SCOPED_TRACE(device == InputInjector::Device::Touch ? "touch" : "mouse");
        probe->frames.clear();
        InputInjector pointer(engine, device, 4);
        pointer.Drag(*camera, Vector3(2, 3, 0), Vector3(2, 6, 0), 3);  // 3 units to the camera's right (world +y)
        ASSERT_EQ(probe->frames.size(), 5u);
        EXPECT_EQ(probe->frames.front().isTouch, device == InputInjector::Device::Touch);
        EXPECT_TRUE(probe->frames.front().down);
        EXPECT_TRUE(probe->frames.back().up);
        const Vector3 end = camera->ScreenToWorldPoint(Vector3(probe->frames.back().position, 10));
        EXPECT_NEAR(end.x, 2, 1e-3f);
        EXPECT_NEAR(end.y, 6, 1e-3f);
        EXPECT_GT(probe->frames.back().position.x, 540);  // right of centre on the screen
    }
}

TEST_F(InjectorTest, MisuseIsLoggedAndChangesNothing) {
    LogCapture log;
    InputInjector finger(engine);
    finger.Release();
    finger.MoveTo({1, 1});
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(probe->frames.empty());

    finger.Tap({5, 5});
    EXPECT_FALSE(finger.pressed());
    EXPECT_EQ(probe->frames.size(), 2u);
}

}  // namespace
