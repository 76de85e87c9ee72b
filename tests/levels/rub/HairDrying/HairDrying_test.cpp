// Hair drying: 0.4 s in the air stream commits a drop, less starts over; the dryer keeps to its
// bounds and is mirrored left of the head; the face's picture lists are checked when it starts;
// with no drops left the level completes 2 s later.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/rub/HairDrying/DragHandler.h"
#include "levels/rub/HairDrying/Dryer.h"
#include "levels/rub/HairDrying/HairDryingManager.h"
#include "levels/rub/HairDrying/WaterDrop.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using namespace Velmora::Trickset::HairDrying;

// Drives the dryer by touch. The helpers work from where the air stream is, not where the finger
// is, and keep one finger down across calls until LetGo.
class HairDryingTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("HairDrying");
        ASSERT_TRUE(h->WaitForLevelReady());
        manager = h->levelObject()->GetComponent<HairDryingManager>();
        handler = h->levelObject()->GetComponent<DragHandler>();
        ASSERT_NE(manager, nullptr);
        // The tests pick drops by index, 0 on the left of the head and 3 on the right, so the
        // count is fixed first.
        ASSERT_EQ(manager->waterDrops.size(), 4u);
        dryer = Obj("Dryer")->GetComponent<Dryer>();
        h->SetPointer(harness::PointerDevice::Touch);
    }
    // The dryer sits at the finger plus the drag offset, so the finger is found by subtracting it:
    // a grip at x 2 with an offset of 0.5 means a finger at 1.5.
    engine::Vector3 Finger() const {
        const engine::Vector3 grip = dryer->transform()->position();
        return engine::Vector3(grip.x - handler->_dragOffset.x, grip.y - handler->_dragOffset.y, 0.0f);
    }
    void MoveFingerTo(engine::Vector3 world) {
        // The move takes effect in the following step, so the dryer's position may be read once
        // this helper returns.
        ASSERT_TRUE(h->touchMove(0, harness::Target(world)));
        h->Step();
    }
    /// Picks the dryer and brings its air stream onto the drop (three corrections).
    void StreamOn(WaterDrop* drop) {
        // Presses only if the finger is not down yet, so several drops can be visited in one drag.
        if (!down) {
            ASSERT_TRUE(h->touchDown(0, harness::Target("Dryer")));
            h->Step();
            down = true;
        }
        // The miss is measured again after every step, because crossing the head mirrors the dryer
        // and can shift the stream relative to the grip. A single correction could then land
        // beside the drop.
        for (int k = 0; k < 3; ++k) {
            const engine::Vector3 miss = drop->transform()->position() - dryer->destroyer->transform()->position();
            MoveFingerTo(Finger() + engine::Vector3(miss.x, miss.y, 0.0f));
        }
    }
    /// The stream off every drop; its exit is dispatched by the next step.
    void StreamAway() {
        MoveFingerTo(engine::Vector3(3.5f, -3.0f, 0.0f));
        h->Step();
    }
    void LetGo() {
        ASSERT_TRUE(h->touchUp(0));
        h->Step();
        // Without this the next StreamOn would skip its press and move a finger that is no longer
        // down.
        down = false;
    }

    HairDryingManager* manager = nullptr;
    DragHandler* handler = nullptr;
    Dryer* dryer = nullptr;
    bool down = false;
};

TEST_F(HairDryingTest, TheSolutionDriesEveryDropAndCompletesOnce) {
    ASSERT_TRUE(Solve("HairDrying"));
    EXPECT_TRUE(manager->isHairDry);
    EXPECT_TRUE(Obj("Head/EyesOpen")->activeSelf());
    // The back hair pictures are indexed by state: 0 with the dryer away, 1 and 2 blown with it on
    // the left or right, 3 dry.
    EXPECT_EQ(manager->hairBack->sprite, manager->backHairSprites[3]);
    EXPECT_EQ(completions, 1);
}

TEST_F(HairDryingTest, ADropLeftBeforeFourTenthsWaitsAndStartsOver) {
    WaterDrop* drop = manager->waterDrops[3].get();  // right of the head, low
    StreamOn(drop);
    // Proves that the stream has reached the drop before any time is counted. Otherwise the checks
    // below would pass for a drop never touched.
    ASSERT_TRUE(drop->hasShaken);
    // StreamOn and StreamAway spend frames of their own, so the wait stays well short of the 0.4 s
    // limit.
    h->Advance(0.3f);
    StreamAway();
    EXPECT_FALSE(drop->isRemoved);
    EXPECT_FALSE(drop->hasShaken);
    // Longer than 0.4 s by itself, so a timer still running without the stream would have removed
    // the drop.
    h->Advance(0.5f);
    EXPECT_FALSE(drop->isRemoved) << "a drop that left the stream waits";
    StreamOn(drop);
    // With the first touch this makes 0.6 s in the stream, past the limit if the time were added
    // up. The drop staying shows that the count began again at zero.
    h->Advance(0.3f);
    EXPECT_FALSE(drop->isRemoved) << "the next touch starts over";
    // Brings this touch to 0.3 + 0.1 = 0.4 s before the stream is taken away.
    h->Advance(0.1f);
    StreamAway();
    EXPECT_TRUE(drop->isRemoved) << "committed at 0.4 s, it goes though the stream left";
    // Removal is marked at the commit, and the object itself must be switched off within this
    // time.
    h->Advance(1.1f);
    EXPECT_FALSE(drop->gameObject()->activeSelf());
}

TEST_F(HairDryingTest, NearTheHeadTheHairBlowsToTheDryersSideAndTheEyesShut) {
    StreamOn(manager->waterDrops[3].get());
    EXPECT_EQ(manager->hairBack->sprite, manager->backHairSprites[2]);
    EXPECT_TRUE(Obj("Head/EyesClosed")->activeSelf());
    // The sign of the x scale tells which way the dryer faces: positive is its normal side,
    // negative is mirrored.
    EXPECT_GT(dryer->transform()->localScale().x, 0.0f);
    // The finger is still down from the first call, so the dryer is dragged across the head and
    // not picked up anew.
    StreamOn(manager->waterDrops[0].get());  // left of the head: the dryer crosses and turns
    EXPECT_EQ(manager->hairBack->sprite, manager->backHairSprites[1]);
    EXPECT_LT(dryer->transform()->localScale().x, 0.0f);
    LetGo();
    EXPECT_GT(dryer->transform()->localScale().x, 0.0f) << "let go, it turns back";
    // The turn back shows in the step of the release, but the dryer needs this time to travel home
    // and leave the head's range.
    h->Advance(0.4f);
    EXPECT_EQ(manager->hairBack->sprite, manager->backHairSprites[0]) << "home again, far from the head";
    EXPECT_TRUE(Obj("Head/EyesOpen")->activeSelf());
}

struct BoundCase {
    const char* name;
    engine::Vector3 finger;  // world, at the grip's offset
    float x, y;              // where the dryer stays
};

class HairDryerBounds : public HairDryingTest, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(HairDryerBounds, TheDryerStaysOnTheBorder) {
    ASSERT_TRUE(h->touchDown(0, harness::Target("Dryer")));
    h->Step();
    const engine::Vector3 offset(handler->_dragOffset.x, handler->_dragOffset.y, 0.0f);
    // Taking off the offset aims the grip, not the finger, at the table's point. For Top the dryer
    // is sent to (2, 6) and must stop at (2, 3).
    MoveFingerTo(GetParam().finger - offset);
    EXPECT_NEAR(dryer->transform()->position().x, GetParam().x, 0.05f);
    EXPECT_NEAR(dryer->transform()->position().y, GetParam().y, 0.05f);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
}

// Each row passes one border and keeps the other coordinate inside, which must come through
// unchanged. Together they give x from -5 to 5 and y from -4 to 3.
INSTANTIATE_TEST_SUITE_P(Borders, HairDryerBounds,
                         ::testing::Values(BoundCase{"Top", {2.0f, 6.0f, 0.0f}, 2.0f, 3.0f},
                                           BoundCase{"Bottom", {2.0f, -7.0f, 0.0f}, 2.0f, -4.0f},
                                           BoundCase{"Left", {-5.6f, 0.0f, 0.0f}, -5.0f, 0.0f},
                                           BoundCase{"Right", {5.6f, 0.0f, 0.0f}, 5.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HairDryingTest, WithNoDropsTheHairIsDryAtOnceAndTheLevelCompletesTwoSecondsLater) {
    // Emptying the list stands in for drying all the drops, so the wait begins with the next step
    // and not after a drag.
    manager->waterDrops.clear();
    const float start = Now();
    h->Step();
    EXPECT_TRUE(manager->isHairDry);
    // completedAt is negative until the level completes. The 3 s limit makes a missing completion
    // fail instead of running on.
    ASSERT_TRUE(h->AdvanceUntil([&] { return completedAt >= 0; }, 3.0f));
    // The allowance is given in frames because both the start and the end fall on a step: at 0.02
    // s a frame it would be 0.05 s.
    EXPECT_NEAR(completedAt - start, 2.0f, 2.5f * h->config().frameSeconds);
}

// The two sizes are how many pictures the face is given, and the field is the name its error must
// mention.
struct ShortListCase {
    const char* name;
    size_t mouths, hairs;
    const char* field;
};

class HairDryingShortLists : public HairDryingTest, public ::testing::WithParamInterface<ShortListCase> {};

TEST_P(HairDryingShortLists, AreOneErrorAtStartAndTheFaceShowsNoneOfThem) {
    const ShortListCase& c = GetParam();
    // A second manager beside the level's own, which keeps its full lists and so adds no error.
    auto* face = engine::GameObject::Create("ShortFace")->AddComponent<HairDryingManager>();
    // Copies the first pictures of the level's list, so a row's size must not be larger than that
    // list.
    face->mouthSprites.assign(manager->mouthSprites.begin(), manager->mouthSprites.begin() + c.mouths);
    face->backHairSprites.assign(manager->backHairSprites.begin(), manager->backHairSprites.begin() + c.hairs);
    // The remaining references are borrowed from the working manager, leaving the short list as
    // the only thing to report.
    face->mouth = manager->mouth;
    face->hairBack = manager->hairBack;
    face->dryerTransform = manager->dryerTransform;
    face->hairCenter = manager->hairCenter;
    // Counted before the first step, since the new component is checked when it starts and not
    // when it is created.
    const size_t before = h->errors().size();
    h->Step();
    // The second step would expose an error that is repeated every frame, as exactly one more is
    // allowed.
    h->Step();
    const auto errors = h->errors();
    ASSERT_EQ(errors.size(), before + 1);
    EXPECT_NE(errors.back().find(c.field), std::string::npos) << errors.back();
    // The message must also name the object, which tells this face's error from one of the level's
    // own manager.
    EXPECT_NE(errors.back().find("ShortFace"), std::string::npos) << errors.back();
    h->Advance(0.2f);  // the face step runs on with no drop of its own: dry, without a picture
    EXPECT_TRUE(face->isHairDry);
}

// Only one list is short in each row: 2 mouths with all 4 hairs, then 3 hairs with 3 mouths, which
// is enough. The single error can therefore be tied to one field.
INSTANTIATE_TEST_SUITE_P(Lists, HairDryingShortLists,
                         ::testing::Values(ShortListCase{"Mouth", 2, 4, "mouthSprites"},
                                           ShortListCase{"Hair", 3, 3, "backHairSprites"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
