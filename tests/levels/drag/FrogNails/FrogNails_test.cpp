// The frog's nails: a press beyond 0.35 of every free nail picks nothing and of two equally near
// nails the later is picked, a nail let go on another finger (or just beyond its own 0.65) stays
// where it was let go at scale 1, and a nail counts and is placed from its drop on.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "levels/drag/FrogNails/FrogNailsLevelController.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::FrogNails::FrogNailsLevelController;

class FrogNailsTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("FrogNails");
        frog = h->levelObject()->GetComponent<FrogNailsLevelController>();
        ASSERT_NE(frog, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    engine::Transform* Nail(const std::string& colour) const { return Obj("Nail" + colour)->transform(); }
    engine::Vector3 Finger(const std::string& colour) const { return Pos("Hand/Finger" + colour + "/Spot"); }
    /// Picks the nail at its centre and lets it go exactly at `at`.
    bool DropAt(const std::string& colour, engine::Vector3 at) {
        if (!h->press(Nail(colour)->position())) return false;
        h->Step();
        Nail(colour)->SetPosition(at);
        return h->release();
    }
    FrogNailsLevelController* frog = nullptr;
};

TEST_F(FrogNailsTest, APressPicksTheNearestFreeNailWithinReachTheLaterOnATie) {
    struct Case { float yellowFromRed; float pressFromRed; const char* held; } cases[] = {
        {1.0f, -0.36f, nullptr},  // beyond 0.35 of every nail
        {1.0f, -0.3f, "NailRed"},
        {0.3f, 0.25f, "NailYellow"},  // the nearer
        {0.0f, 0.1f, "NailYellow"},   // one on the other: the later in the list (red is first)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressFromRed);
        Nail("Yellow")->SetPosition(Nail("Red")->position() + engine::Vector3(c.yellowFromRed, 0.0f, 0.0f));
        ASSERT_TRUE(h->press(Nail("Red")->position() + engine::Vector3(c.pressFromRed, 0.0f, 0.0f)));
        EXPECT_EQ(frog->HeldPiece(), c.held ? Obj(c.held) : nullptr);
        ASSERT_TRUE(h->release());
        ASSERT_TRUE(h->WaitUntilIdle());
    }
}

TEST_F(FrogNailsTest, ANailShortOfItsOwnFingerStaysWhereItIsLetGoAtScaleOne) {
    struct Case { const char* what; engine::Vector3 at; } cases[] = {
        {"on another nail's finger", Finger("Blue")},
        {"just beyond its own finger's reach", Finger("Red") + engine::Vector3(0.66f, 0.0f, 0.0f)},
    };
    int drops = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(DropAt("Red", c.at));
        EXPECT_EQ(h->soundsPlayed("FrogNailsDrop"), ++drops);
        ASSERT_TRUE(h->WaitUntilIdle());
        EXPECT_NEAR(glm::distance(Nail("Red")->position(), c.at), 0.0f, 1e-4f);
        EXPECT_NEAR(Nail("Red")->localScale().x, 1.0f, 1e-4f);
        EXPECT_EQ(frog->placedCount, 0);
        EXPECT_FALSE(frog->nails[0].IsPlaced);
    }
    EXPECT_EQ(h->soundsPlayed("FrogNailsOn"), 0);
}

// Counted and placed at the drop, before the snap ends: a grab in flight takes nothing.
TEST_F(FrogNailsTest, ANailWithinReachOfItsFingerCountsAndIsPlacedFromItsDrop) {
    ASSERT_TRUE(DropAt("Red", Finger("Red") + engine::Vector3(0.64f, 0.0f, 0.0f)));
    EXPECT_EQ(h->soundsPlayed("FrogNailsOn"), 1);
    EXPECT_EQ(frog->placedCount, 1);
    EXPECT_TRUE(frog->nails[0].IsPlaced);
    ASSERT_TRUE(h->press(Nail("Red")->position()));
    EXPECT_EQ(frog->HeldPiece(), nullptr);
    ASSERT_TRUE(h->release());
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_EQ(frog->placedCount, 1);
    EXPECT_EQ(Nail("Red")->parent(), Obj("Hand/FingerRed/Spot")->transform());
    EXPECT_NEAR(glm::distance(Nail("Red")->position(), Finger("Red")), 0.0f, 1e-4f);
}

}  // namespace
