// A level drawn through a camera of its own is aimed through it: a tap on a balloon lands where
// that camera shows it, and the main camera takes over again once the level's is switched off. A
// camera that paints only part of the screen, or is drawn under the main one, is not the seen one.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "tools/harness/Harness.h"
#include "tools/harness/SeenCamera.h"

namespace {

using engine::Camera;
using harness::Harness;

/// Keeps the object a press lands on, read through the camera the level says it is seen with.
class PressProbe : public engine::Behaviour {
public:
    engine::Ref<Camera> through;
    engine::GameObject* pressed = nullptr;

    static void Describe(engine::Schema<PressProbe>& s) { s.Base<engine::Behaviour>(); }

protected:
    void Update() override {
        if (!engine::Input::PrimaryPointer().down || !through) return;
        const engine::Vector3 world =
            through->ScreenToWorldPoint(engine::Vector3(engine::Input::PrimaryPointer().position, 10.0f));
        const engine::Collider2D* hit = engine::Physics2D::OverlapPoint(engine::Vector2(world));
        pressed = hit ? hit->gameObject() : nullptr;
    }
};

// The level's camera follows a flight 30 units up; the balloon is seen only through it.
constexpr const char* kLevel = R"({
  "name": "Level",
  "components": [{"type": "Tests.PressProbe"}],
  "children": [
    {"name": "LevelCamera", "transform": {"position": [0, 30, -10]},
     "components": [{"type": "Camera", "orthographicSize": 5, "depth": 1}]},
    {"name": "Balloon", "transform": {"position": [1, 31, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:circle;r=60"}, {"type": "CircleCollider2D", "radius": 0.6}]},
    {"name": "Ground", "transform": {"position": [-1, -1, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:rect;size=120x120"}, {"type": "BoxCollider2D"}]}
  ]
})";

class SeenCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterComponent<PressProbe>("Tests.PressProbe");
        ASSERT_NE(h.LoadJson(kLevel, "level.json"), nullptr);
        probe = h.Find("Level")->GetComponent<PressProbe>();
        levelCamera = h.Find("LevelCamera")->GetComponent<Camera>();
        ASSERT_TRUE(probe && levelCamera);
        h.Step();
    }

    Harness h;
    PressProbe* probe = nullptr;
    Camera* levelCamera = nullptr;
};

TEST_F(SeenCameraTest, ATapLandsWhereTheLevelsOwnCameraShowsTheObject) {
    ASSERT_EQ(harness::SeenCamera(), levelCamera);
    probe->through = levelCamera;
    ASSERT_TRUE(h.tap("Balloon"));
    EXPECT_EQ(probe->pressed, h.Find("Balloon"));
}

TEST_F(SeenCameraTest, TheMainCameraIsAimedThroughOnceTheLevelsIsOff) {
    levelCamera->gameObject()->SetActive(false);
    h.Step();
    ASSERT_EQ(harness::SeenCamera(), Camera::main());
    probe->through = Camera::main();
    ASSERT_TRUE(h.tap("Ground"));
    EXPECT_EQ(probe->pressed, h.Find("Ground"));
}

struct NotSeenCase {
    const char* name;
    engine::CameraClearFlags clear;
    engine::Rect rect;
    float depth;
};

class SeenCameraNotSeen : public SeenCameraTest, public ::testing::WithParamInterface<NotSeenCase> {};

TEST_P(SeenCameraNotSeen, TheMainCameraStaysTheOneAimedThrough) {
    levelCamera->clearFlags = GetParam().clear;
    levelCamera->rect = GetParam().rect;
    levelCamera->depth = GetParam().depth;
    h.Step();
    EXPECT_EQ(harness::SeenCamera(), Camera::main());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SeenCameraNotSeen,
    ::testing::Values(NotSeenCase{"DrawsOverWithoutClearing", engine::CameraClearFlags::Depth, {0, 0, 1, 1}, 1.0f},
                      NotSeenCase{"PaintsHalfTheScreen", engine::CameraClearFlags::SolidColor, {0, 0, 1, 0.5f}, 1.0f},
                      NotSeenCase{"DrawnUnderTheMainCamera", engine::CameraClearFlags::SolidColor, {0, 0, 1, 1}, -1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
