// Brushing the cat: a hair fades only while the brush is on it and keeps what it lost when the
// brush leaves; one that stops above 0.3 never goes; the brush head wobbles only for a swipe of
// 25 pixels while a hair is brushed; a release anywhere stops both channels; every hair gone
// pulses, and the ninth fades the rest and completes once 0.35 s later; the shared count starts
// at zero however the last run ended.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Haptics.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/GameBase.h"
#include "framework/events/SessionState.h"
#include "levels/common/ChannelState.h"
#include "levels/common/GameplaySfx.h"
#include "levels/rub/CatHairBrush/CatHairHandler.h"
#include "levels/rub/CatHairBrush/HairCollider.h"
#include "tests/levels/rub/RubFixture.h"

namespace {

using Velmora::Core::AudioSources;
using Velmora::Trickset::CatHairBrush::CatHairHandler;
using Velmora::Trickset::CatHairBrush::hairCollider;
namespace Common = Velmora::Trickset::Common;

class CatHairBrushTest : public rub_test::RubLevelTest {
protected:
    void SetUp() override {
        RubLevelTest::SetUp();
        Play("CatHairBrush");
        handler = h->levelObject()->GetComponent<CatHairHandler>();
        ASSERT_NE(handler, nullptr);
        brush = Obj("Brush");
        ASSERT_NE(brush, nullptr);
    }
    hairCollider* Hair(int n) const { return Get<hairCollider>("Hairs/Hair" + std::to_string(n)); }
    float Alpha(const hairCollider* hair) const { return hair->gameObject()->GetComponent<engine::SpriteRenderer>()->alpha(); }
    engine::Vector3 At(const hairCollider* hair) const { return hair->transform()->position(); }
    /// Picks up the brush and carries it onto `at` (two frames on the way).
    void CarryTo(engine::Vector3 at) {
        const engine::Vector3 from = brush->transform()->position();
        Down(from);
        MoveTo(from + (at - from) * 0.5f);
        MoveTo(at);
    }
    CatHairHandler* handler = nullptr;
    engine::GameObject* brush = nullptr;
};

TEST_F(CatHairBrushTest, AHairFadesOnlyUnderTheBrushAndKeepsWhatItLost) {
    hairCollider* hair = Hair(1);
    CarryTo(At(hair) + engine::Vector3(0.0f, -0.6f, 0.0f));  // the brush's box reaches above its grip
    MoveTo(At(hair) + engine::Vector3(0.0f, -0.6f, 0.0f), 12);
    EXPECT_TRUE(hair->isFading);
    const float under = Alpha(hair);
    EXPECT_LT(under, 1.0f);
    EXPECT_GT(under, 0.3f);
    MoveTo({-4.5f, -7.5f, 0.0f}, 3);  // off the cat
    const float off = Alpha(hair);
    MoveTo({-4.5f, -7.5f, 0.0f}, 30);
    EXPECT_FALSE(hair->isFading);
    EXPECT_FLOAT_EQ(Alpha(hair), off) << "a hair the brush left went on fading";
    EXPECT_TRUE(hair->gameObject()->activeSelf());
    Up();
}

TEST_F(CatHairBrushTest, AHairThatStopsAboveThreeTenthsNeverGoes) {
    hairCollider* hair = Hair(1);
    hair->targetAlpha = 0.5f;
    CarryTo(At(hair) + engine::Vector3(0.0f, -0.6f, 0.0f));
    for (int i = 0; i < 180; ++i) MoveTo(At(hair) + engine::Vector3(i % 2 ? 0.02f : -0.02f, -0.6f, 0.0f));
    EXPECT_FLOAT_EQ(Alpha(hair), 0.5f);
    EXPECT_TRUE(hair->gameObject()->activeSelf());
    Up();
}

struct WobbleCase {
    engine::Vector2 d;  // pixels this frame
    bool brushing;
    bool wobbles;
};

TEST_F(CatHairBrushTest, TheHeadWobblesOnlyForASwipeOf25PixelsWhileAHairIsBrushed) {
    for (const WobbleCase c : {WobbleCase{{30, 0}, true, true}, {{-30, 0}, true, true}, {{24, 0}, true, false},
                               {{30, 0}, false, false}, {{0, 40}, true, false}}) {
        CatHairHandler::isBrushMoving = c.brushing;
        handler->RotateObject(c.d);
        EXPECT_EQ(handler->leftMovement.IsActive() || handler->rightMovement.IsActive(), c.wobbles)
            << c.d.x << ", " << c.d.y << (c.brushing ? " brushing" : "");
        EXPECT_FALSE(handler->leftMovement.IsActive() && handler->rightMovement.IsActive());
        handler->RotateObject({-100, 0});  // a new swipe rewinds what runs
        CatHairHandler::isBrushMoving = false;
        handler->RotateObject({100, 0});
    }
}

TEST_F(CatHairBrushTest, AFrameWhereTheBrushKeepsItsXEndsTheBrushingFlag) {
    const engine::Vector3 clear(-4.0f, -3.5f, 0.0f);  // no hair there to set the flag again
    CarryTo(clear);
    CatHairHandler::isBrushMoving = true;
    MoveTo(clear + engine::Vector3(0.3f, 0.0f, 0.0f));
    EXPECT_TRUE(CatHairHandler::isBrushMoving) << "a moving brush ended the flag";
    MoveTo(clear + engine::Vector3(0.3f, 0.2f, 0.0f));
    EXPECT_FALSE(CatHairHandler::isBrushMoving);
    Up();
}

TEST_F(CatHairBrushTest, AReleaseAnywhereStopsBothChannels) {
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "brushHairRemoved");
    Common::PlayGameplaySfx(AudioSources::gameplaySounds2, "purring");
    ASSERT_TRUE(Common::GameplayChannelPlaying(AudioSources::gameplaySounds));
    Down({-4.5f, -7.5f, 0.0f});
    Up();
    EXPECT_FALSE(Common::GameplayChannelPlaying(AudioSources::gameplaySounds));
    EXPECT_FALSE(Common::GameplayChannelPlaying(AudioSources::gameplaySounds2));
    EXPECT_EQ(handler->selection.get(), nullptr);
}

TEST_F(CatHairBrushTest, EveryHairGonePulsesAndTheNinthCompletesOnceAfterTheClosingFade) {
    engine::Haptics::ClearHistory();
    CatHairHandler::CatCounter = 8;
    hairCollider* ninth = Hair(2);
    hairCollider* other = Hair(9);
    CarryTo(At(ninth) + engine::Vector3(0.0f, -0.6f, 0.0f));
    MoveTo(At(ninth) + engine::Vector3(0.0f, -0.6f, 0.0f), 60);
    EXPECT_FALSE(ninth->gameObject()->activeSelf());
    EXPECT_GE(CatHairHandler::CatCounter, 9) << "the brush is wide: its neighbours may go in the same strokes";
    EXPECT_TRUE(handler->isCompleting);
    EXPECT_TRUE(Velmora::Trickset::GameBase::isInputDisabled);
    EXPECT_GE(engine::Haptics::history().size(), 1u);
    const size_t pulses = engine::Haptics::history().size();
    handler->LevelComplete();  // a late hair: a pulse, and nothing more
    EXPECT_EQ(engine::Haptics::history().size(), pulses + 1);
    Up();
    h->Advance(0.6f);
    EXPECT_FALSE(other->gameObject()->activeSelf()) << "the rest of the hair did not fade out";
    EXPECT_EQ(completions, 1);
}

TEST(CatHairBrushShared, TheSessionResetClearsTheSharedFlagsAndCount) {
    CatHairHandler::CatCounter = 5;
    CatHairHandler::isTouched = CatHairHandler::isBrushMoving = true;
    CatHairHandler::ResetShared();
    EXPECT_EQ(CatHairHandler::CatCounter, 0);
    EXPECT_FALSE(CatHairHandler::isTouched || CatHairHandler::isBrushMoving);
}

}  // namespace
