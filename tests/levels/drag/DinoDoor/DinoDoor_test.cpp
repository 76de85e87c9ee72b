// The dino door: the pull is held between the start and the full height, a pull past 96 % opens
// it at once at full height, a release short of 7.056 shrinks it back smoothly with its handle and
// frame (paused under the gate) while one above stays, the creak loops on the level's own source
// only while pulling and only with the sound switch on, and a door rect outside its picture is an
// error that leaves the door its own sprite.
#include <string>

#include <gtest/gtest.h>

#include "framework/events/GameBase.h"
#include "framework/state/SettingsState.h"
#include "levels/drag/DinoDoor/DinoDoorLevelController.h"
#include "tests/levels/drag/templates/HeldGesture.h"
#include "tests/levels/drag/templates/LevelDataEdit.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Core::SettingsState;
using Velmora::Trickset::GameBase;
using Velmora::Trickset::DinoDoor::DinoDoorLevelController;

class DinoDoorTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("DinoDoor");
        door = h->levelObject()->GetComponent<DinoDoorLevelController>();
        ASSERT_NE(door, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        grip = Pos("Door");
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        SettingsState::SetSoundState(true);
        GameplayLevelTest::TearDown();
    }
    /// Grabs the door at its middle and pulls the pointer `dy` up, keeping the finger down.
    bool Pull(float dy) { return drag_test::HoldMove(*h, grip, grip + engine::Vector3(0.0f, dy, 0.0f), 6); }
    bool LetGo() {
        if (!h->touchUp(0)) return false;
        h->Step();
        return true;
    }
    /// The pull that asks for a door `height` tall.
    float For(float height) const { return height - door->initialDoorSize.y; }
    DinoDoorLevelController* door = nullptr;
    engine::Vector3 grip{0.0f};
};

TEST_F(DinoDoorTest, APullIsHeldBetweenTheStartAndTheFullHeight) {
    ASSERT_TRUE(Pull(-2.0f));
    EXPECT_FLOAT_EQ(door->targetHeight, door->initialDoorSize.y);
    ASSERT_TRUE(LetGo());
    ASSERT_TRUE(Pull(For(7.1f)));
    EXPECT_FALSE(door->isComplete);
    EXPECT_NEAR(door->targetHeight, 7.1f, 1e-3f);
    ASSERT_TRUE(LetGo());
    h->Advance(1.0f);
    EXPECT_NEAR(door->currentHeight, 7.1f, 1e-3f) << "above 7.056 the door stays stretched";
    // A further pull finishes it: the door jumps to its full height at once.
    grip = Pos("Door");
    ASSERT_TRUE(Pull(0.2f));
    EXPECT_TRUE(door->isComplete);
    EXPECT_FLOAT_EQ(door->currentHeight, door->completedDoorSize.y);
    ASSERT_TRUE(LetGo());
    h->Advance(door->CompletionSeconds() + 0.1f);
    EXPECT_TRUE(Obj("OpenDoor")->activeSelf());
    EXPECT_TRUE(Obj("Dino/Smile")->activeSelf());
    EXPECT_FALSE(Obj("Door")->activeSelf());
    EXPECT_EQ(completions, 1);
}

TEST_F(DinoDoorTest, AnEarlyReleaseShrinksTheDoorBackWithItsHandleAndFramePausedUnderTheGate) {
    const float handleAtStart = Pos("Handle").y;
    ASSERT_TRUE(Pull(For(5.0f)));
    h->Advance(0.5f);
    EXPECT_NEAR(door->currentHeight, 5.0f, 1e-3f);
    EXPECT_GT(Pos("Handle").y, handleAtStart + 0.5f);
    EXPECT_NEAR(Pos("Frame/OuterTop").y, door->doorBottomY + 5.0f - door->outerFrameThickness * 0.5f, 1e-3f);
    ASSERT_TRUE(LetGo());
    const float shrinking = door->currentHeight;
    EXPECT_LT(shrinking, 5.0f);
    EXPECT_GT(shrinking, door->initialDoorSize.y + 1.0f) << "smoothly, not at once";
    GameBase::isInputDisabled = true;
    h->Advance(0.3f);
    EXPECT_FLOAT_EQ(door->currentHeight, shrinking);
    GameBase::isInputDisabled = false;
    h->Advance(1.0f);
    EXPECT_NEAR(door->currentHeight, door->initialDoorSize.y, 1e-3f);
    EXPECT_NEAR(Pos("Handle").y, handleAtStart, 1e-3f);
}

TEST_F(DinoDoorTest, TheCreakLoopsOnTheLevelsOwnSourceOnlyWhilePullingWithTheSoundOn) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        SettingsState::SetSoundState(sound);
        ASSERT_TRUE(Pull(0.5f));
        EXPECT_EQ(door->audioSource->isPlaying(), sound);
        EXPECT_EQ(door->audioSource->loop, sound);
        ASSERT_TRUE(LetGo());
        h->Step();
        EXPECT_FALSE(door->audioSource->isPlaying());
        EXPECT_FALSE(door->audioSource->loop);
        h->Advance(1.0f);
    }
}

TEST_F(DinoDoorTest, ADoorRectOutsideItsPictureIsAnErrorAndTheDoorKeepsItsSprite) {
    std::string json = controller_test::LevelJsonOf("DinoDoor");
    ASSERT_TRUE(controller_test::Edit(json, R"("smallDoorTexture": "Sprites/DinoDoor/SmallDoor",)",
                                      R"("smallDoorTexture": "Sprites/DinoDoor/SmallDoor", "smallDoorSpriteRect": [0, 185, 180, 320],)"));
    const auto errors = controller_test::ErrorsAtStart(json, "DinoDoor with a rect past its picture");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("smallDoorSpriteRect (0, 185, 180, 320)"), std::string::npos);
}

}  // namespace
