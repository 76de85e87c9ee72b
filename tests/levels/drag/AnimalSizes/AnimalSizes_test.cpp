// The animal stack: the held animal goes no higher than half a unit over the top slot and trades
// places one neighbour a frame, a press where two overlap takes the one drawn on top, an animal
// with neither hit area nor picture stands one unit tall, a stack in order at start completes only
// after a release, and ranks that can never be ordered are an error at load.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/data/Json.h"
#include "levels/LevelTypes.h"
#include "levels/drag/AnimalSizes/AnimalSizesLevelController.h"
#include "tests/levels/drag/templates/HeldGesture.h"
#include "tests/levels/drag/templates/LevelDataEdit.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tools/harness/Harness.h"

namespace {

using Velmora::Trickset::AnimalSizes::AnimalSizesLevelController;

class AnimalSizesTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("AnimalSizes");
        stack = h->levelObject()->GetComponent<AnimalSizesLevelController>();
        ASSERT_NE(stack, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    int Slot(int animal) const { return stack->animals[static_cast<size_t>(animal)].currentSlot; }
    engine::Transform* Root(int animal) const { return stack->animals[static_cast<size_t>(animal)].root.get(); }
    AnimalSizesLevelController* stack = nullptr;
};

TEST_F(AnimalSizesTest, TheBottomAnimalDraggedFarUpTradesOneNeighbourAFrameUpToTheTop) {
    const int n = static_cast<int>(stack->animals.size());
    ASSERT_EQ(Slot(0), 0);
    const engine::Vector3 from = Root(0)->position();
    ASSERT_TRUE(h->touchDown(0, from));
    h->Step();
    ASSERT_TRUE(h->touchMove(0, from + engine::Vector3(0.0f, 8.0f, 0.0f)));
    for (int k = 1; k < n; ++k) {
        h->Step();
        EXPECT_EQ(Slot(0), k);
    }
    h->Step(3);
    EXPECT_EQ(Slot(0), n - 1);
    EXPECT_NEAR(Root(0)->position().y, stack->GetSlotY(n - 1) + 0.5f + stack->dragLift, 1e-4f);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_NEAR(Root(0)->position().y, stack->GetSlotY(n - 1), 1e-3f);
    EXPECT_FALSE(stack->isComplete);
}

TEST_F(AnimalSizesTest, APressWhereTwoAnimalsOverlapTakesTheOneDrawnOnTop) {
    // The cat (slot 2) pulled down over the elephant (slot 1), which is drawn below it.
    Root(2)->SetPosition(Root(1)->position());
    ASSERT_TRUE(h->touchDown(0, Root(1)->position()));
    h->Step();
    EXPECT_EQ(stack->dragging, 2);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
}

TEST_F(AnimalSizesTest, AnAnimalWithNeitherHitAreaNorPictureStandsOneUnitTall) {
    const float above = stack->animals[1].hitArea->bounds().extents.y;
    stack->animals[0].hitArea.reset();
    stack->animals[0].renderer.reset();
    EXPECT_NEAR(stack->GetSlotY(1) - stack->GetSlotY(0), 0.5f + above + stack->colliderGap, 1e-5f);
}

TEST_F(AnimalSizesTest, AStackInOrderAtStartCompletesOnlyAfterARelease) {
    engine::Json level = engine::Json::parse(controller_test::LevelJsonOf("AnimalSizes"));
    auto& animals = level["components"][0]["animals"];
    std::sort(animals.begin(), animals.end(),
              [](const auto& a, const auto& b) { return a["sizeRank"].template get<int>() > b["sizeRank"].template get<int>(); });
    RegisterLevelTypes();
    harness::Harness plain;
    ASSERT_TRUE(plain.LoadJson(level.dump(), "AnimalSizes in order"));
    plain.Advance(1.0f);
    auto* ordered = plain.levelRoot()->GetComponent<AnimalSizesLevelController>();
    ASSERT_NE(ordered, nullptr);
    EXPECT_FALSE(ordered->isComplete);
    ASSERT_TRUE(plain.tap(ordered->animals[0].root->position()));
    plain.Step();
    EXPECT_TRUE(ordered->isComplete);
    EXPECT_TRUE(plain.errors().empty());
}

TEST_F(AnimalSizesTest, RanksThatCanNeverBeOrderedAreAnErrorAtLoad) {
    for (const char* rank : {R"("sizeRank": 2)", R"("sizeRank": 7)"}) {
        SCOPED_TRACE(rank);
        std::string json = controller_test::LevelJsonOf("AnimalSizes");
        ASSERT_TRUE(controller_test::Edit(json, R"("sizeRank": 4)", rank));
        const auto errors = controller_test::ErrorsAtStart(json, "AnimalSizes with bad ranks");
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("the stack can never be ordered"), std::string::npos);
    }
}

}  // namespace
