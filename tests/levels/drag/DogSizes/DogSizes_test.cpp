// The dog sizes stools: a drop on no dog goes back to its stool with the wrong clip, a drop
// between two dogs swaps with the later one, every swap sounds right and the markers tell which
// stools are right, the level's own move lock leaves a gate someone else set alone, and a
// layout solved from the start completes at once.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "framework/events/GameBase.h"
#include "levels/drag/DogSizes/DogSizesLevelController.h"
#include "tests/levels/drag/templates/LevelDataEdit.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::DogSizes::DogSizesLevelController;

class DogSizesTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("DogSizes");
        dogs = h->levelObject()->GetComponent<DogSizesLevelController>();
        ASSERT_NE(dogs, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    engine::Vector3 Dog(const std::string& size) const { return Pos("Dogs/Dog" + size); }
    engine::Vector3 Seat(const std::string& size) const { return Pos("Stools/Stool" + size + "/Seat"); }
    float Mark(const std::string& size) const {
        return Obj("Stools/Stool" + size + "/Mark")->GetComponent<engine::SpriteRenderer>()->color.a;
    }
    /// Picks the dog and lets it go with its feet exactly at `at`.
    bool DropAt(const std::string& size, engine::Vector3 at) {
        if (!h->press("Dogs/Dog" + size)) return false;
        h->Step();
        Obj("Dogs/Dog" + size)->transform()->SetPosition(at);
        return h->release();
    }
    DogSizesLevelController* dogs = nullptr;
};

// At the start: S on M's stool, M on L's, L on XL's, XL on S's.
TEST_F(DogSizesTest, ADropOnNoDogGoesBackToItsStoolWithTheWrongClip) {
    const engine::Vector3 home = Dog("S");
    // 1.5 from every other dog: beyond the reach of 1.4.
    ASSERT_TRUE(DropAt("S", Dog("XL") + engine::Vector3(1.5f, 0.0f, 0.0f)));
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_NEAR(glm::distance(Dog("S"), home), 0.0f, 1e-3f);
    EXPECT_EQ(h->soundsPlayed("DogSizesWrong"), 1);
    EXPECT_EQ(h->soundsPlayed("DogSizesSwap"), 0);
    EXPECT_EQ(dogs->CountedPieces(), 0);
}

TEST_F(DogSizesTest, ADropAsNearTwoDogsSwapsWithTheLaterOne) {
    // Dog M and dog XL side by side, the dropped dog S between them at the same distance.
    Obj("Dogs/DogXL")->transform()->SetPosition(Dog("M") + engine::Vector3(2.0f, 0.0f, 0.0f));
    const engine::Vector3 between = Dog("M") + engine::Vector3(1.0f, 0.0f, 0.0f);
    const engine::Vector3 sHome = Dog("S"), xlHome = Seat("S");
    ASSERT_TRUE(DropAt("S", between));
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_EQ(h->soundsPlayed("DogSizesSwap"), 1);
    // XL is the later of the two in the list: S takes its stool, XL goes to S's.
    EXPECT_NEAR(glm::distance(Dog("S"), xlHome), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(Dog("XL"), sHome), 0.0f, 1e-3f);
}

TEST_F(DogSizesTest, EverySwapSoundsRightAndTheMarkersTellWhichStoolsAreRight) {
    // S onto L: S to XL's stool, L to M's: neither on its own.
    ASSERT_TRUE(h->drag("Dogs/DogS", "Dogs/DogL", 0.3f));
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_EQ(h->soundsPlayed("DogSizesSwap"), 1);
    for (const char* size : {"S", "M", "L", "XL"}) EXPECT_NEAR(Mark(size), 0.0f, 1e-4f) << size;
    // M onto L: both to their own stools; S and XL still wait.
    ASSERT_TRUE(h->drag("Dogs/DogM", "Dogs/DogL", 0.3f));
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_EQ(h->soundsPlayed("DogSizesSwap"), 2);
    for (const auto& [size, lit] : {std::pair{"S", 0.0f}, {"M", 1.0f}, {"L", 1.0f}, {"XL", 0.0f}})
        EXPECT_NEAR(Mark(size), lit, 1e-4f) << size;
    EXPECT_EQ(dogs->CountedPieces(), 2);
    EXPECT_FALSE(dogs->LevelDone());
}

TEST_F(DogSizesTest, TheMoveLockIsTheLevelsOwnAndAGateSetMeanwhileStaysSet) {
    ASSERT_TRUE(h->drag("Dogs/DogS", "Dogs/DogXL", 0.3f));
    EXPECT_TRUE(dogs->isTransitioning);
    // A press during the swap holds nothing.
    ASSERT_TRUE(h->press("Dogs/DogM"));
    EXPECT_EQ(dogs->HeldPiece(), nullptr);
    ASSERT_TRUE(h->release());
    // The hint paper opens while the dogs move: its gate outlives the swap.
    GameBase::isInputDisabled = true;
    h->Advance(0.5f);
    EXPECT_FALSE(dogs->isTransitioning);
    EXPECT_TRUE(GameBase::isInputDisabled);
    GameBase::isInputDisabled = false;
    ASSERT_TRUE(h->press("Dogs/DogM"));
    EXPECT_EQ(dogs->HeldPiece(), Obj("Dogs/DogM"));
    ASSERT_TRUE(h->release());
}

TEST(DogSizesLayout, ALayoutSolvedFromTheStartCompletesAtOnce) {
    std::string json = controller_test::LevelJsonOf("DogSizes");
    // Each dog's own stool made the one it starts on (edited from the last dog back).
    for (const auto& [from, to] : {std::pair{"XL", "S"}, {"L", "XL"}, {"M", "L"}, {"S", "M"}})
        ASSERT_TRUE(controller_test::Edit(json, std::string("\"targetStoolTarget\": {\"ref\": \"Stools/Stool") + from,
                                          std::string("\"targetStoolTarget\": {\"ref\": \"Stools/Stool") + to));
    RegisterLevelTypes();
    harness::Harness h;
    engine::GameObject* level = h.LoadJson(json, "solved DogSizes");
    ASSERT_NE(level, nullptr);
    h.Step();
    const auto* controller = level->GetComponent<DogSizesLevelController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->LevelDone());
    EXPECT_TRUE(h.errors().empty());
}

}  // namespace
