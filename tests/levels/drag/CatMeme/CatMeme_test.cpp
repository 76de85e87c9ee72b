// The cat meme plates: a food goes to the plate that takes it even past a nearer plate that does
// not, the earlier of two equally near places wins, a drop without an accepting free place in
// reach sounds wrong, flashes and slides home, a food is placed from its drop on, and more places
// than servable foods is an error at load.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "levels/drag/CatMeme/CatMemeLevelController.h"
#include "tests/levels/drag/templates/LevelDataEdit.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::CatMeme::CatMemeLevelController;
using Velmora::Trickset::CatMeme::FoodItem;

class CatMemeTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("CatMeme");
        meme = h->levelObject()->GetComponent<CatMemeLevelController>();
        ASSERT_NE(meme, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    /// Picks the food and lets it go exactly at `at`.
    bool DropAt(const std::string& food, engine::Vector3 at) {
        if (!h->press("Foods/" + food)) return false;
        h->Step();
        Obj("Foods/" + food)->transform()->SetPosition(at);
        return h->release();
    }
    FoodItem* Food(const std::string& name) const { return Obj(name)->GetComponent<FoodItem>(); }
    engine::Transform* Place(const std::string& plate, int n) const {
        return Obj("Plates/Plate" + plate + "/Place" + std::to_string(n))->transform();
    }
    CatMemeLevelController* meme = nullptr;
};

TEST_F(CatMemeTest, AFoodGoesToThePlateThatTakesItPastANearerPlateThatDoesNot) {
    const engine::Vector3 fish = Place("Fish", 1)->position(), cheese = Place("Cheese", 1)->position();
    // On the line between them, nearer the cheese place and within 2 of the fish place.
    const engine::Vector3 at = fish + (cheese - fish) * (1.9f / glm::distance(fish, cheese));
    ASSERT_LT(glm::distance(at, cheese), glm::distance(at, fish));
    ASSERT_TRUE(DropAt("Fish1", at));
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_EQ(Obj("Fish1")->transform()->parent(), Place("Fish", 1));
    EXPECT_EQ(h->soundsPlayed("CatMemeRight"), 1);
    EXPECT_EQ(meme->placedCount, 1);
}

TEST_F(CatMemeTest, OfTwoEquallyNearPlacesTheEarlierWins) {
    // The fish plate's places one unit either side of a drop point, exactly.
    Obj("Plates/PlateFish")->transform()->SetPosition(engine::Vector3(0.0f, 4.5f, 0.0f));
    Place("Fish", 1)->SetLocalPosition(engine::Vector3(-1.0f, 0.0f, 0.0f));
    Place("Fish", 2)->SetLocalPosition(engine::Vector3(1.0f, 0.0f, 0.0f));
    ASSERT_TRUE(DropAt("Fish2", engine::Vector3(0.0f, 4.5f, 0.0f)));
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_EQ(Obj("Fish2")->transform()->parent(), Place("Fish", 1));
}

TEST_F(CatMemeTest, ADropWithoutAnAcceptingFreePlaceInReachSoundsWrongFlashesAndSlidesHome) {
    struct Case { const char* what; engine::Vector3 offset; bool onCheesePlace; } cases[] = {
        {"on the empty table", engine::Vector3(0.6f, 0.5f, 0.0f), false},
        {"on a plate that does not take it", engine::Vector3(0.0f), true},
    };
    int wrong = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::Vector3 home = Pos("Foods/Fish1");
        const engine::Vector3 at = c.onCheesePlace ? Place("Cheese", 2)->position() : home + c.offset;
        ASSERT_TRUE(DropAt("Fish1", at));
        EXPECT_EQ(h->soundsPlayed("CatMemeWrong"), ++wrong);
        h->Advance(0.1f);
        EXPECT_GT(Obj("Foods/Fish1/Flash")->GetComponent<engine::SpriteRenderer>()->color.a, 0.3f);
        ASSERT_TRUE(h->WaitUntilIdle());
        EXPECT_NEAR(glm::distance(Pos("Foods/Fish1"), home), 0.0f, 1e-3f);
        EXPECT_EQ(meme->placedCount, 0);
        EXPECT_FALSE(Food("Fish1")->IsPlaced());
    }
}

// A food settling on its place is already placed: a grab in flight takes nothing and counts nothing.
TEST_F(CatMemeTest, AFoodIsPlacedFromItsDropOn) {
    ASSERT_TRUE(DropAt("Cheese1", Place("Cheese", 2)->position() + engine::Vector3(0.3f, 0.2f, 0.0f)));
    EXPECT_TRUE(Food("Cheese1")->IsPlaced());
    EXPECT_EQ(meme->placedCount, 1);
    ASSERT_TRUE(h->press(Obj("Cheese1")->transform()->position()));
    EXPECT_EQ(meme->HeldPiece(), nullptr);
    ASSERT_TRUE(h->release());
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_EQ(meme->placedCount, 1);
    EXPECT_NEAR(glm::distance(Obj("Cheese1")->transform()->position(), Place("Cheese", 2)->position()), 0.0f, 1e-3f);
}

TEST(CatMemeLoad, MorePlacesThanServableFoodsIsAnErrorAtLoad) {
    std::string json = controller_test::LevelJsonOf("CatMeme");
    ASSERT_TRUE(controller_test::Edit(json, R"("acceptedFoods": [{"ref": "Foods/Fish1"}, {"ref": "Foods/Fish2"}])",
                                      R"("acceptedFoods": [{"ref": "Foods/Fish1"}, {"ref": "Foods/Cheese1"}])"));
    const auto errors = controller_test::ErrorsAtStart(json, "CatMeme without a second fish");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("6 place(s) and 5 food(s)"), std::string::npos) << errors[0];
}

}  // namespace
