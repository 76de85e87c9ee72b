// What MonsterMakeUp adds to the self-drag family: an eye on the other eye's place bounces back;
// the lipstick dropped away from the lips goes home without colour, while touching the mouth
// area takes it along the lips (in the waypoints' world places, though its parent is not at the
// origin) growing the colour to full width and back to where it started, for good.
#include <algorithm>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "levels/selfdrag/MonsterMakeUp/MonsterMakeUpManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

namespace M = Velmora::Trickset::MonsterMakeUp;

class MonsterMakeUpTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("MonsterMakeUp");
        manager = h->levelObject()->GetComponent<M::MonsterMakeUpManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    M::MakeUpItem* Item(const char* name) { return h->Find(name)->GetComponent<M::MakeUpItem>(); }
    float LipWidth() const { return manager->lipstickRenderer->transform()->localScale().x; }
    M::MonsterMakeUpManager* manager = nullptr;
};

TEST_F(MonsterMakeUpTest, AnEyeOnTheOtherEyesPlaceBouncesBack) {
    M::MakeUpItem* left = Item("LeftEye");
    const engine::Vector3 home = left->transform()->position();
    ASSERT_TRUE(h->drag(left->gameObject(), h->Find("EyePlaceR"), 0.3f));
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_FALSE(left->placed);
    EXPECT_NEAR(glm::distance(left->transform()->position(), home), 0.0f, 1e-4f);
    // The right eye first, then the left: any order.
    ASSERT_TRUE(h->drag(Item("RightEye")->gameObject(), h->Find("EyePlaceR"), 0.3f));
    ASSERT_TRUE(h->drag(left->gameObject(), h->Find("EyePlaceL"), 0.3f));
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_TRUE(left->placed);
    EXPECT_TRUE(Item("RightEye")->placed);
    EXPECT_EQ(h->soundsPlayed("ItemPlace"), 2);
    EXPECT_EQ(completions, 0);  // the lips are still to paint
}

TEST_F(MonsterMakeUpTest, TheLipstickPaintsOnlyByTouchingTheMouthAndSweepsAlongTheLips) {
    M::MakeUpItem* lipstick = Item("Lipstick");
    const engine::Vector3 home = lipstick->transform()->position();
    EXPECT_FLOAT_EQ(LipWidth(), 0.0f);

    // Dropped beside the face, away from the mouth: home, no colour.
    ASSERT_TRUE(h->drag(lipstick->gameObject(), engine::Vector3(4.0f, -1.0f, 0.0f), 0.3f));
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_NEAR(glm::distance(lipstick->transform()->position(), home), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(LipWidth(), 0.0f);
    EXPECT_TRUE(lipstick->clickable);

    ASSERT_TRUE(h->drag(lipstick->gameObject(), h->Find("MouthArea"), 0.5f));
    EXPECT_FALSE(lipstick->clickable);
    const engine::Vector3 end = h->Find("WayEnd")->transform()->position();
    float closest = 1e9f;
    ASSERT_TRUE(h->AdvanceUntil([&] {
        closest = std::min(closest, glm::distance(lipstick->transform()->position(), end));
        return lipstick->placed;
    }, 3.0f));
    EXPECT_LT(closest, 0.05f);
    EXPECT_NEAR(glm::distance(lipstick->transform()->position(), home), 0.0f, 1e-3f);
    EXPECT_NEAR(LipWidth(), 1.0f, 0.02f);
    // For good: it no longer follows the pointer.
    ASSERT_TRUE(h->drag(lipstick->gameObject(), engine::Vector3(3.0f, -2.0f, 0.0f), 0.3f));
    h->Advance(0.5f);
    EXPECT_NEAR(glm::distance(lipstick->transform()->position(), home), 0.0f, 1e-3f);
    EXPECT_EQ(completions, 0);
}

}  // namespace
