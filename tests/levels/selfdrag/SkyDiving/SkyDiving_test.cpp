// What SkyDiving adds to the self-drag family: a diver locks strictly within 0.75 units in x and
// y of its place, whatever its depth, and otherwise stays where it was dropped; a release on a
// locked diver changes nothing; the win check runs as the last diver locks, before its move ends.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "levels/selfdrag/SkyDiving/SkyDivingManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

namespace S = Velmora::Trickset::SkyDiving;

class SkyDivingTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("SkyDiving");
        manager = h->levelObject()->GetComponent<S::SkyDivingManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        ASSERT_EQ(manager->characters.size(), 4u);
    }
    /// Lets the diver go at `at` as the end of a drag does.
    void ReleaseAt(S::SkyDivingCharacter* diver, engine::Vector3 at) {
        diver->transform()->SetPosition(at);
        diver->pressed = true;
        diver->OnMouseUp();
    }
    S::SkyDivingManager* manager = nullptr;
};

struct LockCase {
    const char* name;
    float dx;
    bool locks;
};

class SkyDivingLock : public SkyDivingTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(SkyDivingLock, LocksStrictlyInsideThreeQuartersOfAUnitInXAndY) {
    S::SkyDivingCharacter* diver = manager->characters[0].get();
    const engine::Vector3 at = diver->finalPosition + engine::Vector3(GetParam().dx, 0.0f, -3.0f);
    ReleaseAt(diver, at);
    h->Advance(0.3f);
    EXPECT_EQ(diver->isLocked, GetParam().locks);
    if (GetParam().locks)
        EXPECT_NEAR(glm::distance(diver->transform()->position(), diver->finalPosition), 0.0f, 1e-4f);
    else
        EXPECT_NEAR(glm::distance(diver->transform()->position(), at), 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Table, SkyDivingLock,
                         ::testing::Values(LockCase{"inside", 0.74f, true}, LockCase{"atTheDistance", 0.75f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkyDivingTest, AReleaseOnALockedDiverChangesNothing) {
    S::SkyDivingCharacter* diver = manager->characters[0].get();
    ReleaseAt(diver, diver->finalPosition);
    h->Advance(0.3f);
    ASSERT_TRUE(diver->isLocked);
    ReleaseAt(diver, diver->finalPosition + engine::Vector3(0.3f, 0.0f, 0.0f));
    h->Advance(0.3f);
    EXPECT_EQ(h->soundsPlayed("Placed"), 1);
}

TEST_F(SkyDivingTest, TheLastLockChecksTheWinAtOnce) {
    for (size_t i = 0; i + 1 < manager->characters.size(); ++i) manager->characters[i]->isLocked = true;
    S::SkyDivingCharacter* last = manager->characters.back().get();
    ASSERT_TRUE(h->drag(last->gameObject(), last->finalPosition, 0.3f));
    EXPECT_GE(uiHiddenAt, 0.0f);  // before the 0.2 s move has ended
    EXPECT_GT(glm::distance(last->transform()->position(), last->finalPosition), 1e-4f);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
