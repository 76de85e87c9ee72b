// The running rats: a tap shows the paw wherever it lands and catches a rat only under the finger
// (inside its window: a tap beside a running rat misses it); a caught rat is stunned, fades and
// cannot be caught again; the last fade completes the level 0.5 s later. The runs start 0.6 s
// apart and cross near the middle; the rats' tweens die with the level.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/events/GameBase.h"
#include "levels/tap/RatsRun/CatPaw.h"
#include "levels/tap/RatsRun/Rat.h"
#include "levels/tap/RatsRun/RatsRunManager.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tools/harness/TapInRegion.h"

namespace {

using Velmora::Trickset::GameBase;
using namespace Velmora::Trickset::RatsRun;

class RatsRunTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("RatsRun");
        level = h->levelObject()->GetComponent<RatsRunManager>();
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->aliveRatsList.size(), 4u);
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    Rat* First() const { return level->aliveRatsList.front().get(); }
    /// The middle of the view, clear of the buttons and banner.
    static engine::Rect Middle() { return {-3.0f, -5.0f, 6.0f, 10.0f}; }
    bool CatchFirst() {
        return harness::TapInRegion(*h, First()->gameObject(),
                                    {harness::PositionOf(First()->gameObject()), Middle(), 1}, 30.0f);
    }

    RatsRunManager* level = nullptr;
};

TEST_F(RatsRunTest, RunsStartSixTenthsOfASecondApart) {
    const auto rats = h->levelObject()->GetComponentsInChildren<Rat>(true);
    ASSERT_EQ(rats.size(), 4u);
    for (size_t i = 0; i < rats.size(); ++i) EXPECT_FLOAT_EQ(rats[i]->startDelay, 0.6f * static_cast<float>(i));
}

TEST_F(RatsRunTest, ACrossingPointStaysNearTheMiddle) {
    const engine::Camera* cam = engine::Camera::main();
    const float r = std::min(cam->orthographicSize * cam->aspect(), cam->orthographicSize) * 0.3f;
    const engine::Vector3 c = cam->transform()->position();
    for (int i = 0; i < 100; ++i) {
        const engine::Vector3 t = First()->DrawCrossingPoint();
        EXPECT_LE(std::abs(t.x - c.x), r);
        EXPECT_LE(std::abs(t.y - c.y), r);
    }
}

struct TapCase {
    const char* name;
    /// World units the tap lands beside the rat, along x.
    float offset;
    bool catches;
};

class RatsRunWindow : public RatsRunTest, public ::testing::WithParamInterface<TapCase> {};

// The tap comes while the rat crosses the middle: on it, it is caught; beside it, only the paw.
TEST_P(RatsRunWindow, CatchesOnlyUnderTheFinger) {
    const TapCase& c = GetParam();
    Rat* rat = First();
    ASSERT_TRUE(h->AdvanceUntil([&] { return Middle().Contains(engine::Vector2(rat->transform()->position())); },
                                20.0f));
    const engine::Vector3 p = rat->transform()->position();
    const harness::Target target = c.offset == 0.0f ? harness::Target(rat->gameObject())
                                                    : harness::Target(p + engine::Vector3(c.offset, 0, 0));
    ASSERT_TRUE(h->tap(target));
    EXPECT_EQ(rat->isDead, c.catches);
    EXPECT_EQ(h->soundsPlayed("rathit"), c.catches ? 1 : 0);
    EXPECT_NEAR(level->catPaw->transform()->position().x, p.x + c.offset, 0.3f) << "the paw shows either way";
}

INSTANTIATE_TEST_SUITE_P(Cases, RatsRunWindow,
                         ::testing::Values(TapCase{"OnTheRat", 0.0f, true}, TapCase{"BesideIt", 2.2f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RatsRunTest, ACaughtRatCannotBeCaughtAgainAndFadesOut) {
    ASSERT_TRUE(CatchFirst());
    h->Step();
    Rat* rat = First();
    ASSERT_TRUE(rat->isDead);
    const engine::Vector3 at = rat->transform()->position();
    ASSERT_TRUE(h->tap(harness::Target(at)));
    // The runs cross near the middle, so another rat may pass under the same point and be caught:
    // each catch sounds once, and the caught rat is not among them twice.
    const auto rats = h->levelObject()->GetComponentsInChildren<Rat>(true);
    const auto dead = static_cast<size_t>(std::count_if(rats.begin(), rats.end(), [](const Rat* r) { return r->isDead; }));
    EXPECT_EQ(h->soundsPlayed("rathit"), static_cast<int>(dead)) << "its collider is gone";
    ASSERT_TRUE(h->AdvanceUntil([&] { return level->aliveRatsList.size() == rats.size() - dead; }, 2.0f));
    EXPECT_EQ(rat->transform()->position(), at) << "a caught rat stops running";
    EXPECT_EQ(completions, 0);
}

TEST_F(RatsRunTest, TheGateHoldsTheTap) {
    GameBase::isInputDisabled = true;
    ASSERT_TRUE(h->AdvanceUntil([this] { return Middle().Contains(engine::Vector2(First()->transform()->position())); },
                                20.0f));
    ASSERT_TRUE(h->tap(First()->gameObject()));
    EXPECT_FALSE(First()->isDead);
}

TEST_F(RatsRunTest, EveryRatCaughtCompletesOnce) {
    ASSERT_TRUE(Solve("RatsRun"));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(h->soundsPlayed("rathit"), 4);
    EXPECT_TRUE(h->errors().empty()) << h->errors().front();
}

TEST_F(RatsRunTest, TheRatsTweensDieWithTheLevel) {
    h->Advance(2.0f);
    std::vector<engine::TweenHandle> runs;
    for (const auto& rat : level->aliveRatsList) runs.push_back(rat->moveSequence);
    ASSERT_TRUE(std::any_of(runs.begin(), runs.end(), [](const auto& r) { return r.IsActive(); }));
    engine::Destroy(h->levelObject());
    h->Step(2);
    for (const auto& r : runs) EXPECT_FALSE(r.IsActive());
}

}  // namespace
