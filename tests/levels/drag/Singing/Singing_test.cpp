// The singing level: the nearest animal to the wand sings while the finger is down (the earlier
// on a tie), its singing time adds up over touches, its song does not restart while it sings,
// and a gap in the row is reported at start.
#include <string>

#include <gtest/gtest.h>

#include "levels/drag/Singing/SingingLevelController.h"
#include "tests/levels/drag/templates/LevelDataEdit.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::Singing::SingingLevelController;

class SingingTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("Singing");
        controller = h->levelObject()->GetComponent<SingingLevelController>();
        ASSERT_NE(controller, nullptr);
    }
    /// Holds the finger at `at` for `seconds`, then lifts it.
    void Hold(engine::Vector3 at, float seconds) {
        ASSERT_TRUE(h->touchDown(0, at));
        h->Advance(seconds);
        ASSERT_TRUE(h->touchUp(0));
        h->Step();
    }
    SingingLevelController* controller = nullptr;
};

// The wand starts at the view's centre, halfway between the cat and the frog.
TEST_F(SingingTest, OnATieTheEarlierAnimalSingsAndOnlyWhileTheFingerIsDown) {
    ASSERT_TRUE(h->touchDown(0, engine::Vector3(0.0f, 0.0f, 0.0f)));
    h->Step();
    EXPECT_EQ(controller->currentSingingIdx, 1);
    EXPECT_TRUE(Obj("Row/Cat/Singing")->activeSelf());
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    EXPECT_EQ(controller->currentSingingIdx, -1);
    EXPECT_TRUE(Obj("Row/Cat/Idle")->activeSelf());
}

TEST_F(SingingTest, SingingTimeAddsUpOverTouchesAndTheSongDoesNotRestartWhileSinging) {
    const engine::Vector3 cat = Pos("Row/Cat");
    Hold(cat, 1.2f);
    EXPECT_EQ(h->soundsPlayed("songCat"), 1);
    EXPECT_FALSE(Obj("Row/Cat/Tick")->activeSelf());
    Hold(cat, 1.0f);
    EXPECT_TRUE(Obj("Row/Cat/Tick")->activeSelf());
    EXPECT_NEAR(controller->animals[1].singingTime, 2.0f, 0.02f);
    EXPECT_EQ(h->soundsPlayed("songCat"), 2);  // once per touch
    EXPECT_FALSE(controller->isComplete);
}

// A gap in the row keeps the level from ever completing: one error at start.
TEST(SingingData, AGapInTheRowIsOneErrorAtStart) {
    std::string json = controller_test::LevelJson("Level30");
    ASSERT_TRUE(controller_test::Edit(json, "{\"ref\": \"Row/Frog\"}", "null"));
    const auto errors = controller_test::ErrorsAtStart(json, "Level30 with a gap");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Level30: SingingLevelController.animals[2]"), std::string::npos) << errors[0];
}

}  // namespace
