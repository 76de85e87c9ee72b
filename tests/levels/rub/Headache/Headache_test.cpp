// Head massage: each push of the hands into the zone counts once, re-armed only by a lift to the
// reset height or a release; the hands keep to their vertical line between their two heights,
// which are the level object's, and the tenth push completes the level at once.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "levels/rub/Headache/Arms.h"
#include "levels/rub/Headache/HeadacheManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::Headache::Arms;

class HeadacheTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("Headache");
        ASSERT_TRUE(h->WaitForLevelReady());
        arms = h->levelObject()->GetComponentInChildren<Arms>();
        ASSERT_TRUE(arms && arms->massageCount);
        h->SetPointer(harness::PointerDevice::Touch);
    }
    float Height() const { return arms->transform()->localPosition().y; }
    /// The finger at the point that puts the hands at `local` (the level object's units).
    engine::Vector3 FingerFor(float x, float y) const {
        return h->levelObject()->transform()->TransformPoint(engine::Vector3(x, y, 0.0f) - arms->_offset);
    }
    void Press() {
        ASSERT_TRUE(h->touchDown(0, harness::Target(arms->gameObject())));
        h->Step();
    }
    /// Slides the held finger so the hands head for height `y`, a frame a step.
    void SlideTo(float y, int frames = 8) {
        const float from = Height();
        for (int i = 1; i <= frames; ++i) {
            ASSERT_TRUE(h->touchMove(0, harness::Target(FingerFor(arms->_initialPos.x, from + (y - from) * i / frames))));
            h->Step();
        }
    }
    void Lift() {
        ASSERT_TRUE(h->touchUp(0));
        h->Step();
    }
    int Plays(const std::string& clip) const {
        int n = 0;
        for (const auto& s : h->sounds())
            if (s.clip == clip) ++n;
        return n;
    }

    Arms* arms = nullptr;
};

TEST_F(HeadacheTest, TheHandsRestOnScreenAtTheirHeightInTheLevelObjectsSpace) {
    EXPECT_FLOAT_EQ(Height(), 12.0f);
    const engine::Vector3 seen = engine::Camera::main()->WorldToViewportPoint(arms->transform()->position());
    EXPECT_GT(seen.y, 0.1f);
    EXPECT_LT(seen.y, 0.8f) << "below the top buttons";
    const engine::Vector3 low = engine::Camera::main()->WorldToViewportPoint(
        h->levelObject()->transform()->TransformPoint(engine::Vector3(0.0f, Arms::kLowestY, 0.0f)));
    EXPECT_GT(low.y, 0.1f) << "pushed all the way down, still above the banner";
}

struct PushCase {
    const char* name;
    float lift;         // height the hands are lifted to between the two pushes
    bool release;       // let go (and wait out the glide home) between them
    int counted;        // massages counted after both pushes
};

class HeadachePushes : public HeadacheTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(HeadachePushes, APushCountsOnceUntilTheHandsAreLiftedHighOrLetGo) {
    const PushCase& c = GetParam();
    Press();
    SlideTo(8.0f);
    SlideTo(7.6f, 30);  // a long stay in the zone
    EXPECT_EQ(arms->_totalMassageCount, 9);
    if (c.release) {
        Lift();
        h->Advance(0.4f);
        Press();
    } else {
        SlideTo(c.lift);
    }
    SlideTo(8.0f);
    EXPECT_EQ(10 - arms->_totalMassageCount, c.counted);
    EXPECT_EQ(arms->massageCount->text, std::to_string(arms->_totalMassageCount));
    EXPECT_EQ(Plays("buddihappy"), c.counted);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeadachePushes,
                         ::testing::Values(PushCase{"LiftedShortOfTheReset", 10.8f, false, 1},
                                           PushCase{"LiftedToTheReset", 11.0f, false, 2},
                                           PushCase{"LetGo", 0.0f, true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeadacheTest, TheHandsKeepToTheirLineBetweenTheirHeights) {
    Press();
    const float x = arms->_initialPos.x;
    for (const auto& [dx, y] : {std::pair{3.0f, 2.0f}, std::pair{-3.0f, 20.0f}, std::pair{2.0f, 9.5f}}) {
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(h->touchMove(0, harness::Target(FingerFor(x + dx, y))));
            h->Step();
        }
        EXPECT_FLOAT_EQ(arms->transform()->localPosition().x, x);
        EXPECT_GE(Height(), Arms::kLowestY);
        EXPECT_LE(Height(), Arms::kHighestY);
    }
}

TEST_F(HeadacheTest, APressWhileTheHandsGlideHomeDoesNothing) {
    Press();
    SlideTo(8.0f);
    Lift();
    ASSERT_LT(Height(), 11.0f) << "still on the way home";
    ASSERT_FALSE(arms->_isClickable);
    Press();
    EXPECT_FALSE(arms->_isHold);
    h->Advance(0.5f);
    EXPECT_TRUE(arms->_isClickable);
    EXPECT_FLOAT_EQ(Height(), 12.0f);
}

TEST_F(HeadacheTest, TheTenthPushCompletesAtOnceAndTheReleaseStillSoundsSad) {
    engine::LogCapture capture;
    ASSERT_TRUE(Solve("Headache"));
    EXPECT_EQ(arms->_totalMassageCount, 0);
    EXPECT_EQ(arms->massageCount->text, "0");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Plays("buddihappy"), 10);
    h->Advance(0.2f);
    EXPECT_EQ(Plays("buddisad"), 1) << "0.05 s after the release";
    EXPECT_TRUE(capture.Contains("Completed", engine::LogLevel::Info));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
}

TEST(HeadacheData, MissingReferencesAndAnImpossibleCountAreReported) {
    engine::Engine engine;
    auto* level = engine::GameObject::Create("Level");
    auto* hands = engine::GameObject::Create("Hands");
    hands->transform()->SetParent(level->transform());
    auto* arms = hands->AddComponent<Arms>();
    arms->_totalMassageCount = 0;
    engine::LogCapture capture;
    engine.Step(0.02f);
    EXPECT_TRUE(capture.Contains("Arms.headacheManager is not set"));
    EXPECT_TRUE(capture.Contains("Arms.massageCount is not set"));
    EXPECT_TRUE(capture.Contains("Arms._totalMassageCount is 0"));
    EXPECT_EQ(arms->_totalMassageCount, 1);
}

}  // namespace
