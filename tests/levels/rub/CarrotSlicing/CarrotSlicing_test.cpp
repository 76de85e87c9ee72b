// Carrot slicing: nothing is cut until the carrot has touched the knife; then only quick leftward
// strokes cut, one slice per 0.1 s at most, and the bowl shows each 0.5 s after its cut, never
// more than it holds; the carrot moves in x only, within -1.8..1.8; missing references are logged
// and cut nothing; the level's 120 frames per second end with it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "levels/rub/CarrotSlicing/Carrot.h"
#include "levels/rub/CarrotSlicing/CarrotSlicingManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using namespace Velmora::Trickset::CarrotSlicing;

class CarrotTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("CarrotSlicing");
        ASSERT_TRUE(h->WaitForLevelReady());
        manager = h->levelObject()->GetComponent<CarrotSlicingManager>();
        ASSERT_NE(manager, nullptr);
        carrot = manager->carrotObject->gameObject();
        h->SetPointer(harness::PointerDevice::Touch);
    }
    /// Presses the carrot, then moves the finger `perFrame` world units in x each frame, `frames` times.
    void Stroke(float perFrame, int frames) {
        ASSERT_TRUE(h->touchDown(0, harness::Target(carrot)));
        h->Step();
        engine::Vector3 finger = carrot->transform()->position();
        for (int i = 0; i < frames; ++i) {
            finger.x += perFrame;
            ASSERT_TRUE(h->touchMove(0, harness::Target(finger)));
            h->Step();
        }
        ASSERT_TRUE(h->touchUp(0));
        h->Step();
    }
    /// Puts the carrot at `x` as if it had already touched the knife.
    void PastTheKnifeAt(float x) {
        manager->carrotCutter->isCarrotInteract = true;
        engine::Transform* t = carrot->transform();
        t->SetPosition(engine::Vector3(x, t->position().y, 0.0f));
        manager->_lastX = x;
    }
    int Shown() const {
        int n = 0;
        for (const auto& s : manager->carrotSliceInBowl) n += s->activeSelf() ? 1 : 0;
        return n;
    }
    int bowlSize() const { return static_cast<int>(manager->carrotSliceInBowl.size()); }

    /// The gameplay scene's own rate, which the level's cap replaces while it plays.
    static constexpr int kGameplayRate = 90;
    CarrotSlicingManager* manager = nullptr;
    engine::GameObject* carrot = nullptr;
};

TEST_F(CarrotTest, TheSolutionFillsTheBowlOnceAndTheFrameRateComesBack) {
    EXPECT_EQ(engine::Application::targetFrameRate(), 120);
    ASSERT_TRUE(Solve("CarrotSlicing"));
    h->Advance(1.0f);  // cuts still on their way to the bowl find it full
    EXPECT_EQ(Shown(), bowlSize());
    EXPECT_EQ(manager->_currentBowlIndex, bowlSize());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(engine::Application::targetFrameRate(), kGameplayRate);
}

TEST_F(CarrotTest, LeavingTheLevelGivesTheFrameRateBack) {
    ASSERT_EQ(engine::Application::targetFrameRate(), 120);
    engine::Destroy(h->levelObject());
    h->Step();
    h->Step();
    EXPECT_EQ(engine::Application::targetFrameRate(), kGameplayRate);
}

TEST_F(CarrotTest, NothingIsCutBeforeTheCarrotHasTouchedTheKnife) {
    Stroke(-0.1f, 8);  // quick, but it stops short of the blade
    ASSERT_FALSE(manager->carrotCutter->isCarrotInteract);
    h->Advance(0.6f);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(CarrotTest, PushingTheCarrotIntoTheBladeArmsTheCut) {
    Stroke(-0.1f, 40);  // to the left end of its travel, through the blade
    EXPECT_TRUE(manager->carrotCutter->isCarrotInteract);
    h->Advance(0.6f);
    EXPECT_GE(Shown(), 1);
}

struct StrokeCase {
    const char* name;
    float startX;
    float perFrame;  // world units, + right
    int frames;
    int mostCuts, leastCuts;
};

class CarrotStroke : public CarrotTest, public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(CarrotStroke, AfterTheKnifeOnlyQuickLeftwardStrokesCut) {
    const StrokeCase& c = GetParam();
    PastTheKnifeAt(c.startX);
    Stroke(c.perFrame, c.frames);
    EXPECT_EQ(Shown(), 0) << "the bowl lags the cut by 0.5 s";
    h->Advance(0.6f);
    EXPECT_LE(Shown(), c.mostCuts);
    EXPECT_GE(Shown(), c.leastCuts);
}

// At 60 frames a second 0.1 s is 6 frames.
INSTANTIATE_TEST_SUITE_P(Strokes, CarrotStroke,
                         ::testing::Values(StrokeCase{"SlowLeft", 1.5f, -0.04f, 60, 0, 0},
                                           StrokeCase{"QuickRight", -1.5f, 0.1f, 24, 0, 0},
                                           StrokeCase{"QuickLeft", 1.5f, -0.1f, 24, 4, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarrotTest, CutsInFlightWhenTheBowlFillsAddNothing) {
    PastTheKnifeAt(1.5f);
    manager->_currentBowlIndex = bowlSize() - 1;
    for (int i = 0; i < bowlSize() - 1; ++i) manager->carrotSliceInBowl[static_cast<size_t>(i)]->SetActive(true);
    Stroke(-0.1f, 24);  // three or four cuts, all on their way while the bowl has one place
    h->Advance(1.5f);
    EXPECT_EQ(manager->_currentBowlIndex, bowlSize());
    EXPECT_EQ(Shown(), bowlSize());
    EXPECT_EQ(completions, 1);
}

TEST_F(CarrotTest, TheCarrotMovesInXOnlyWithinItsBounds) {
    const float y = carrot->transform()->position().y;
    ASSERT_TRUE(h->touchDown(0, harness::Target(carrot)));
    h->Step();
    ASSERT_TRUE(h->touchMove(0, harness::Target(engine::Vector3(5.5f, y + 2.0f, 0.0f))));
    h->Step();
    EXPECT_NEAR(carrot->transform()->position().x, 1.8f, 1e-3f);
    EXPECT_NEAR(carrot->transform()->position().y, y, 1e-3f);
    ASSERT_TRUE(h->touchMove(0, harness::Target(engine::Vector3(-5.5f, y - 2.0f, 0.0f))));
    h->Step();
    EXPECT_NEAR(carrot->transform()->position().x, -1.8f, 1e-3f);
    EXPECT_NEAR(carrot->transform()->position().y, y, 1e-3f);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
}

TEST_F(CarrotTest, MissingReferencesAreLoggedAndTheManagerStops) {
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<CarrotSlicingManager>();
    bare->carrotObject = manager->carrotObject;
    const size_t before = h->errors().size();
    h->Step();
    const std::vector<std::string> errors = h->errors();
    ASSERT_EQ(errors.size(), before + 3);
    EXPECT_NE(errors[before].find("Bare: CarrotSlicingManager.carrotTemplate is not assigned!"), std::string::npos);
    EXPECT_NE(errors[before + 1].find("spawnPoint"), std::string::npos);
    EXPECT_NE(errors[before + 2].find("carrotCutter"), std::string::npos);
    EXPECT_FALSE(bare->isActiveAndEnabled());
}

}  // namespace
