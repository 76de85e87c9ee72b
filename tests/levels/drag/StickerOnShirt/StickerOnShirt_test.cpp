// StickerOnShirt: stickers go onto the shirt first (any drop near the shirt sends a sticker to
// its own spot), the iron does nothing until then, and a sticker the iron keeps pressing has one
// paste pending, which lands one second after the first touch.
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "levels/drag/StickerOnShirt/StickerOnShirtManager.h"
#include "tests/levels/drag/templates/HeldGesture.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tools/harness/PickPoint.h"

namespace {

using namespace Velmora::Trickset::StickerOnShirt;

// Fixture that plays the level and hands each test the manager, whose stage and shirt position
// they read, and the pick mask for the harness's gestures. SetUp returns only once the level
// reports ready, so no test drags during its opening.
class StickerOnShirtTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("StickerOnShirt");
        manager = h->levelObject()->GetComponent<StickerOnShirtManager>();
        ASSERT_NE(manager, nullptr);
        // The mask is read from the level's own drag manager, so the gestures pick on the layers
        // the level itself is set to.
        mask = h->levelObject()->GetComponent<StickerOnShirtDragManager>()->layerMask;
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    // Carries an object to a point and waits for the motion that follows to end; a failed carry
    // skips the wait and returns false. Tests that must look while something still moves call
    // harness::CarryTo directly.
    bool Carry(const std::string& object, engine::Vector3 to) {
        return harness::CarryTo(*h, *Obj(object), to, mask) && h->WaitUntilIdle();
    }
    engine::Vector3 Shirt() const { return manager->shirt->position(); }
    void PlaceAllStickers() {
        // All three are dropped on the same point, the shirt's position; each still ends on its
        // own spot.
        for (const char* s : {"StarSticker", "FlowerSticker", "HeartSticker"}) ASSERT_TRUE(Carry(s, Shirt()));
        ASSERT_EQ(manager->stage, GameStage::IronSticker);
    }
    StickerOnShirtManager* manager = nullptr;
    int mask = 0;
};

TEST_F(StickerOnShirtTest, BeforeEveryStickerIsOnTheShirtTheIronPressesNothingAndSlidesBack) {
    const engine::Vector3 home = Pos("Iron");
    ASSERT_TRUE(Carry("StarSticker", Shirt()));
    ASSERT_TRUE(Carry("Iron", Pos("StarSticker")));
    // Longer than the one second a paste takes, so a paste wrongly started by the touch would have
    // landed before the checks.
    h->Advance(1.5f);
    EXPECT_FALSE(Obj("StarSticker")->GetComponent<Sticker>()->isStickerPasted);
    EXPECT_FALSE(Obj("Iron/Steam")->activeSelf());
    EXPECT_NEAR(glm::distance(Pos("Iron"), home), 0.0f, 1e-3f);
    EXPECT_EQ(manager->stage, GameStage::PlaceSticker);
}

TEST_F(StickerOnShirtTest, NearTheShirtAStickerGoesToItsOwnSpotAndJustOutsideItSlidesHome) {
    struct Case {
        const char* sticker;
        const char* spot;
        float fromShirt;  // world units right of the shirt's position
        bool onShirt;
    };
    // The two distances bracket the limit: a drop 1.9 to the right is taken, one at 2.05 is not.
    // Both cases run in one level, so the flower is tried with the star already placed.
    for (const Case c : {Case{"StarSticker", "Spots/StarSpot", 1.9f, true},
                         Case{"FlowerSticker", "Spots/FlowerSpot", 2.05f, false}}) {
        const engine::Vector3 home = Pos(c.sticker);
        ASSERT_TRUE(Carry(c.sticker, Shirt() + engine::Vector3(c.fromShirt, 0.0f, 0.0f))) << c.sticker;
        auto* sticker = Obj(c.sticker)->GetComponent<Sticker>();
        EXPECT_EQ(sticker->isPlacedOnShirt, c.onShirt) << c.sticker;
        EXPECT_NEAR(glm::distance(Pos(c.sticker), c.onShirt ? Pos(c.spot) : home), 0.0f, 1e-3f) << c.sticker;
        EXPECT_NEAR(Obj(c.sticker)->transform()->localScale().x, 1.0f, 1e-3f) << c.sticker;
        EXPECT_EQ(sticker->isClickable, !c.onShirt) << c.sticker;
    }
}

TEST_F(StickerOnShirtTest, ASlidingStickerCannotBePicked) {
    const engine::Vector3 home = Pos("FlowerSticker");
    // Let go far from the shirt, without waiting for idle, since the wait would let the slide
    // finish before the second drag.
    ASSERT_TRUE(harness::CarryTo(*h, *Obj("FlowerSticker"), engine::Vector3(0.0f, -1.5f, 0.0f), mask));
    h->Step(3);  // on its way home
    ASSERT_FALSE(Obj("FlowerSticker")->GetComponent<Sticker>()->isClickable);
    // The finger goes down where the sticker is at this moment and ends on the shirt, so a sticker
    // that could be picked would be placed.
    h->drag(Pos("FlowerSticker"), Shirt(), 0.3f);
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_NEAR(glm::distance(Pos("FlowerSticker"), home), 0.0f, 1e-3f);
    EXPECT_FALSE(Obj("FlowerSticker")->GetComponent<Sticker>()->isPlacedOnShirt);
}

TEST_F(StickerOnShirtTest, AnIronKeptOnAStickerLeavesOnePastePendingNotOnePerStep) {
    PlaceAllStickers();
    auto* star = Obj("StarSticker")->GetComponent<Sticker>();
    const auto at = harness::PickablePoint(*Obj("Iron"), mask);
    ASSERT_TRUE(at);
    const engine::Vector3 from(*at, 0.0f);
    // Shifts the finger's target by the grab offset so that the iron's position, not the finger,
    // reaches the star. With the iron at x 2, grabbed at 2.5, and the star at 0, the finger goes
    // to 0.5.
    const engine::Vector3 onStar = Pos("StarSticker") - (Pos("Iron") - from);
    ASSERT_TRUE(drag_test::HoldMove(*h, from, onStar, 15));
    // The steam coming on marks the first touch, from which the paste's second is counted.
    ASSERT_TRUE(h->AdvanceUntil([&] { return Obj("Iron/Steam")->activeSelf(); }, 0.5f));
    h->Advance(0.7f);  // some 35 physics steps of contact
    EXPECT_FALSE(star->isStickerPasted);
    // Kill returns how many tweens it ended for this sticker: one paste, where a paste per step
    // would give dozens.
    EXPECT_EQ(engine::tweens::Kill(star), 1);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
}

TEST_F(StickerOnShirtTest, AStickerIsPressedOnASecondAfterTheFirstTouchEvenWhenTheIronLeavesAtOnce) {
    PlaceAllStickers();
    auto* star = Obj("StarSticker")->GetComponent<Sticker>();
    float touched = -1.0f;
    ASSERT_TRUE(harness::CarryTo(*h, *Obj("Iron"), Pos("StarSticker"), mask));
    ASSERT_TRUE(h->AdvanceUntil([&] { return Obj("Iron/Steam")->activeSelf(); }, 0.5f));
    touched = Now();
    ASSERT_TRUE(h->AdvanceUntil([&] { return star->isStickerPasted; }, 1.5f));
    // The touch is noted at the first check that sees the steam, hence the tolerance.
    EXPECT_NEAR(Now() - touched, 1.0f, 0.1f);
    EXPECT_FALSE(Obj("Iron/Steam")->activeSelf());
    // Leaves time for a completion wrongly asked for after one sticker to show up.
    h->Advance(2.0f);
    EXPECT_EQ(completions, 0) << "two stickers are still to press";
}

}  // namespace
