// The cat wigs queue: of two overlapping wigs the later is picked, a right wig short of the head
// glides back silently while a wrong one on the head shakes back with the wrong clip, a worn wig
// leaves with its cat, input waits while a cat walks, footsteps repeat while it walks (and stay
// silent with the sound off), and a cat without a wig is an error at load.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "framework/state/SettingsState.h"
#include "levels/drag/CatWigs/CatWigsLevelController.h"
#include "tests/levels/drag/templates/LevelDataEdit.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Core::SettingsState;
using Velmora::Trickset::CatWigs::CatWigsLevelController;
using Velmora::Trickset::CatWigs::WigOption;

class CatWigsTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("CatWigs");
        cats = h->levelObject()->GetComponent<CatWigsLevelController>();
        ASSERT_NE(cats, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    void TearDown() override {
        SettingsState::SetSoundState(true);
        GameplayLevelTest::TearDown();
    }
    /// Until the cat stands at its stop with its picture at rest.
    bool WaitForCat() { return h->AdvanceUntil([&] { return !cats->isTransitioning; }, 5.0f) && h->WaitUntilIdle(); }
    /// The wig the current cat wants, and one it does not.
    int Wig(bool wanted) const {
        for (size_t i = 0; i < cats->wigs.size(); ++i)
            if (!cats->wigUsed[i] && (cats->wigs[i].correctCharacterIndex == cats->currentCharacterIndex) == wanted)
                return static_cast<int>(i);
        return -1;
    }
    engine::Transform* Root(int wig) const { return cats->wigs[static_cast<size_t>(wig)].root.get(); }
    engine::Vector3 Head(int wig) const { return cats->GetEquippedWorldPosition(cats->wigs[static_cast<size_t>(wig)]); }
    CatWigsLevelController* cats = nullptr;
};

TEST_F(CatWigsTest, InputWaitsWhileACatWalksIn) {
    ASSERT_TRUE(cats->isTransitioning);
    ASSERT_TRUE(h->press(Root(0)->position()));
    EXPECT_EQ(cats->HeldPiece(), nullptr);
    ASSERT_TRUE(h->release());
}

TEST_F(CatWigsTest, OfTwoOverlappingWigsTheLaterIsPicked) {
    ASSERT_TRUE(WaitForCat());
    Root(0)->SetPosition(Root(2)->position() + engine::Vector3(0.3f, 0.0f, 0.0f));
    ASSERT_TRUE(h->press(Root(2)->position() + engine::Vector3(0.15f, 0.0f, 0.0f)));
    EXPECT_EQ(cats->HeldPiece(), Root(2)->gameObject());
    ASSERT_TRUE(h->release());
}

TEST_F(CatWigsTest, ARightWigShortOfTheHeadGlidesBackSilentlyAndAWrongOneShakesBack) {
    ASSERT_TRUE(WaitForCat());
    struct Case { bool wanted; float gap; const char* clip; int plays; } cases[] = {
        {true, 1.3f, "CatWigsMeow1", 0},  // just beyond the 1.25 of a head
        {false, 0.0f, "CatWigsWrong", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        const int wig = Wig(c.wanted);
        ASSERT_GE(wig, 0);
        const engine::Vector3 home = Root(wig)->position();
        ASSERT_TRUE(h->drag(home, Head(wig) + engine::Vector3(c.gap, 0.0f, 0.0f), 0.3f));
        ASSERT_TRUE(h->WaitUntilIdle());
        EXPECT_NEAR(glm::distance(Root(wig)->position(), home), 0.0f, 1e-3f);
        EXPECT_EQ(h->soundsPlayed(c.clip), c.plays);
        EXPECT_EQ(h->soundsPlayed("CatWigsMeow2"), 0);
        EXPECT_FALSE(cats->wigUsed[static_cast<size_t>(wig)]);
    }
}

TEST_F(CatWigsTest, AWornWigLeavesWithItsCatAndCannotBePickedAgain) {
    ASSERT_TRUE(WaitForCat());
    const int wig = Wig(true);
    ASSERT_TRUE(h->drag(Root(wig)->position(), Head(wig), 0.3f));
    EXPECT_TRUE(cats->wigUsed[static_cast<size_t>(wig)]);
    h->Advance(cats->correctSnapDuration + 0.05f);
    EXPECT_EQ(Root(wig)->parent(), cats->characterVisualRoot.get());
    ASSERT_TRUE(h->press(Root(wig)->position()));
    EXPECT_EQ(cats->HeldPiece(), nullptr);
    ASSERT_TRUE(h->release());
    h->Advance(cats->characterMoveDuration + 0.1f);
    EXPECT_FALSE(Root(wig)->gameObject()->activeSelf());
    EXPECT_EQ(cats->currentCharacterIndex, 0);
    ASSERT_TRUE(WaitForCat());
    EXPECT_EQ(cats->currentCharacterIndex, 1);
}

TEST_F(CatWigsTest, FootstepsRepeatWhileACatWalksAndStaySilentWithTheSoundOff) {
    ASSERT_TRUE(WaitForCat());
    // The walk in: one step at once, then one every 0.18 s for 0.85 s.
    EXPECT_EQ(h->soundsPlayed("CatWigsStep"), 5);
    h->Advance(1.0f);
    EXPECT_EQ(h->soundsPlayed("CatWigsStep"), 5) << "a standing cat makes no steps";
    SettingsState::SetSoundState(false);
    const int wig = Wig(true);
    ASSERT_TRUE(h->drag(Root(wig)->position(), Head(wig), 0.3f));
    h->Advance(cats->correctSnapDuration + cats->characterMoveDuration + 0.1f);
    EXPECT_EQ(h->soundsPlayed("CatWigsStep"), 5);
    EXPECT_EQ(h->soundsPlayed("CatWigsMeow1") + h->soundsPlayed("CatWigsMeow2"), 0);
}

TEST_F(CatWigsTest, ACatWithoutAWigIsAnErrorAtLoad) {
    std::string json = controller_test::LevelJsonOf("CatWigs");
    ASSERT_TRUE(controller_test::Edit(json, R"("correctCharacterIndex": 1)", R"("correctCharacterIndex": 0)"));
    const auto errors = controller_test::ErrorsAtStart(json, "CatWigs with a cat left out");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("for cat 1"), std::string::npos);
}

}  // namespace
