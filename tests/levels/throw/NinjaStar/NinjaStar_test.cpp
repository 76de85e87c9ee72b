// The ninja-star level: what differs from the knife level: the next star comes 0.1 s (unscaled)
// after a stick and takes the spawn point's rotation; the icons run in a row.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/levels/throw/ThrowFixture.h"

namespace {

class NinjaStarTest : public throw_test::ThrowLevelTest {
protected:
    void SetUp() override {
        ThrowLevelTest::SetUp();
        Start("NinjaStar");
    }
};

TEST_F(NinjaStarTest, TheNextStarComesAfterATenthOfASecondOfRealTime) {
    DriveTrunk(0.0f);
    Obj("SpawnPoint")->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 30.0f));
    engine::Time::SetTimeScale(0.5f);  // the delay runs on real time
    ASSERT_TRUE(ThrowOne());
    EXPECT_EQ(Waiting(), nullptr);
    h->Advance(0.05f);
    EXPECT_EQ(Waiting(), nullptr);
    h->Advance(0.1f);
    engine::Time::SetTimeScale(1.0f);
    auto* next = Waiting();
    ASSERT_NE(next, nullptr);
    EXPECT_NEAR(next->transform()->eulerAngles().z, 30.0f, 1e-2f);
}

TEST_F(NinjaStarTest, TheIconsRunInARow) {
    ASSERT_EQ(process->icons.size(), 5u);
    h->Step(2);
    for (size_t i = 1; i < process->icons.size(); ++i)
        EXPECT_GT(process->icons[i]->transform()->position().x, process->icons[i - 1]->transform()->position().x);
}

}  // namespace
