// Rolling bread: only frames in which the held pin moves up or down flatten the dough, one step per
// 0.35 s after the first; the pin keeps its x and the movement area's height range; the eighth step
// lets the pin go by itself and completes once; a short picture list is one error at start.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/GameBase.h"
#include "levels/rub/RollingBread/CrustShapingManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using namespace Velmora::Trickset::RollingBread;

class RollingBreadTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("RollingBread");
        ASSERT_TRUE(h->WaitForLevelReady());
        manager = h->levelObject()->GetComponent<CrustShapingManager>();
        ASSERT_NE(manager, nullptr);
        pin = manager->rollingPin.get();
        h->SetPointer(harness::PointerDevice::Touch);
        h->Advance(0.6f);  // the pin's slide down to the dough
    }
    /// Presses the pin and moves the finger by `perFrame` world units each frame, `frames` times.
    void Roll(engine::Vector3 perFrame, int frames, bool release = true) {
        // At the pin's own height: the pin goes to the finger's height, and a press elsewhere moves it.
        ASSERT_TRUE(h->touchDown(0, harness::Target(pin->transform()->position())));
        h->Step();
        engine::Vector3 finger = pin->transform()->position();
        for (int i = 0; i < frames; ++i) {
            finger += perFrame;
            ASSERT_TRUE(h->touchMove(0, harness::Target(finger)));
            h->Step();
        }
        if (!release) return;
        ASSERT_TRUE(h->touchUp(0));
        h->Step();
    }

    CrustShapingManager* manager = nullptr;
    engine::GameObject* pin = nullptr;
};

TEST_F(RollingBreadTest, TheSolutionFlattensEightStepsAndCompletesOnce) {
    const engine::Vector3 home = manager->initialPos;
    ASSERT_TRUE(Solve("RollingBread"));
    EXPECT_EQ(manager->counter, 9);
    EXPECT_FALSE(manager->isDragging);
    EXPECT_TRUE(Velmora::Trickset::GameBase::isInputDisabled);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(pin->transform()->localPosition().y, home.y, 1e-3f);
}

TEST_F(RollingBreadTest, TheFirstRollingFrameCountsAStepAtOnce) {
    Roll(engine::Vector3(0.0f, -0.05f, 0.0f), 1);
    EXPECT_EQ(manager->counter, 1);
}

struct RollCase {
    const char* name;
    float dx, dy;  // world units per frame
    int frames;
    int steps;     // counted when the finger lets go, from one step just done
};

class RollingBreadRoll : public RollingBreadTest, public ::testing::WithParamInterface<RollCase> {};

TEST_P(RollingBreadRoll, OnlyVerticalRollingCountsSteps) {
    const RollCase& c = GetParam();
    manager->counter = 1;  // the first step just done: the next needs 0.35 s of rolling
    manager->time = 0.0f;
    const float x = pin->transform()->position().x;
    Roll(engine::Vector3(c.dx, c.dy, 0.0f), c.frames);
    EXPECT_EQ(manager->counter, c.steps);
    EXPECT_NEAR(pin->transform()->position().x, x, 1e-3f);
}

// At 60 frames a second 0.35 s is 21 frames of rolling (the press may add one, a pixel's jump).
INSTANTIATE_TEST_SUITE_P(Rolls, RollingBreadRoll,
                         ::testing::Values(RollCase{"HeldStill", 0.0f, 0.0f, 60, 1},
                                           RollCase{"Sideways", 0.1f, 0.0f, 30, 1},
                                           RollCase{"DownThreeTenths", 0.0f, -0.05f, 18, 1},
                                           RollCase{"DownHalfASecond", 0.0f, -0.05f, 30, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RollingBreadTest, ThePinStaysInsideTheMovementAreaAndMovesBeyondItDoNotRoll) {
    const engine::Bounds area = manager->rollingPinMovementArea->bounds();
    Roll(engine::Vector3(0.0f, 0.3f, 0.0f), 20, false);
    EXPECT_NEAR(pin->transform()->position().y, area.max().y, 1e-3f);
    ASSERT_TRUE(h->touchMove(0, harness::Target(engine::Vector3(0.0f, -6.0f, 0.0f))));
    h->Step();
    EXPECT_NEAR(pin->transform()->position().y, area.min().y, 1e-3f);
    const int steps = manager->counter;
    for (int i = 1; i <= 40; ++i) {  // 40 frames of the finger moving on below the area
        ASSERT_TRUE(h->touchMove(0, harness::Target(engine::Vector3(0.0f, -6.0f - 0.07f * i, 0.0f))));
        h->Step();
    }
    EXPECT_NEAR(pin->transform()->position().y, area.min().y, 1e-3f);
    EXPECT_EQ(manager->counter, steps);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
}

TEST_F(RollingBreadTest, TheDoughShowsTheStepsPicture) {
    Roll(engine::Vector3(0.0f, -0.05f, 0.0f), 30);
    ASSERT_EQ(manager->counter, 2);
    EXPECT_EQ(manager->doughRenderer->sprite.get(), manager->requiredSprites[2].get());
}

TEST_F(RollingBreadTest, AShortPictureListIsOneErrorAndStepsPastItKeepThePicture) {
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<CrustShapingManager>();
    bare->rollingPin = manager->rollingPin;
    bare->doughRenderer = manager->doughRenderer;
    bare->requiredSprites.assign(manager->requiredSprites.begin(), manager->requiredSprites.begin() + 3);
    const size_t before = h->errors().size();
    h->Step();
    const std::vector<std::string> errors = h->errors();
    ASSERT_EQ(errors.size(), before + 1);
    EXPECT_NE(errors[before].find("Bare: CrustShapingManager.requiredSprites holds 3 pictures"), std::string::npos);
    bare->counter = 4;
    bare->time = 1.0f;
    const auto* shown = manager->doughRenderer->sprite.get();
    bare->ChangeDoughShape();
    EXPECT_EQ(bare->counter, 5);
    EXPECT_EQ(manager->doughRenderer->sprite.get(), shown);
    EXPECT_EQ(h->errors().size(), before + 1);
}

}  // namespace
