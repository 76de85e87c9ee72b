// The bag zips: a puller keeps to its track wherever the finger goes and the flaps open with it;
// the zipper sound follows travel of more than 0.25 units and stops after half a second of rest;
// a press on anything but a puller takes nothing; a puller let go short of its end slides back and
// the flaps close; every release pulses once, and the last zip opened completes once 0.25 s later;
// zip lists of other lengths are one error and only the zips all of them describe are played.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/tween/Path2D.h"
#include "levels/rub/BagZipOpen/BagZipOpenHandler.h"
#include "tests/levels/rub/RubFixture.h"

namespace {

using Velmora::Trickset::BagZipOpen::BagZipOpenHandler;

class BagZipOpenTest : public rub_test::RubLevelTest {
protected:
    void SetUp() override {
        RubLevelTest::SetUp();
        Play("BagZipOpen");
        zips = h->levelObject()->GetComponent<BagZipOpenHandler>();
        ASSERT_NE(zips, nullptr);
        ASSERT_EQ(zips->ZipCount(), 2);
    }
    engine::Transform* Puller(int i) const { return zips->ZipMetal[i]->transform(); }
    engine::Vector3 End(int i) const {
        const engine::Path2D* p = zips->pathofZip[i].get();
        return engine::Vector3(p->PointAtDistance(p->length()), 0.0f);
    }
    /// Pulls zip i's puller with the finger to `to` over `frames` frames, and holds it there.
    void Pull(int i, engine::Vector3 to, int frames = 30) {
        const engine::Vector3 from = Puller(i)->position();
        Down(from);
        for (int f = 1; f <= frames; ++f) MoveTo(from + (to - from) * (static_cast<float>(f) / frames));
        MoveTo(to, 5);
    }
    int Pulses(engine::HapticType type) const {
        return h->HapticCount(type);
    }
    BagZipOpenHandler* zips = nullptr;
};

TEST_F(BagZipOpenTest, ThePullerKeepsToItsTrackAndTheFlapsOpenWithIt) {
    const engine::Vector3 middle(0.0f, 4.5f, 0.0f);  // far above the track's middle
    Pull(0, middle);
    const engine::Path2D* track = zips->pathofZip[0].get();
    const engine::Vector2 onTrack = track->PointAtDistance(track->ClosestDistance({middle.x, middle.y}));
    EXPECT_NEAR(Puller(0)->position().x, onTrack.x, 1e-3f);
    EXPECT_NEAR(Puller(0)->position().y, onTrack.y, 1e-3f);
    const float upper = zips->boneRotateAndMove[0].bone1->localEulerAngles().z;
    EXPECT_GT(upper, 1.0f) << "the upper flap did not open";
    EXPECT_LT(upper, 9.0f) << "half way the flap is not fully open";
    Up();
}

TEST_F(BagZipOpenTest, TheZipperFollowsTravelAndStopsAfterHalfASecondAtRest) {
    Down(Puller(0)->position());
    MoveTo(Puller(0)->position() + engine::Vector3(0.1f, 0.0f, 0.0f));
    EXPECT_TRUE(h->sounds().empty()) << "a tenth of a unit played the zipper";
    MoveTo(Puller(0)->position() + engine::Vector3(0.4f, 0.0f, 0.0f));
    EXPECT_EQ(h->sounds().size(), 1u);
    engine::LogCapture capture;
    MoveTo(Puller(0)->position(), 36);  // 0.6 s at rest
    EXPECT_TRUE(capture.Contains("Stationary phase detected"));
    Up();
}

TEST_F(BagZipOpenTest, APressOnAnythingButAPullerTakesNothing) {
    engine::GameObject* bag = Obj("Bag");
    bag->AddComponent<engine::BoxCollider2D>()->SetSize({8.0f, 7.2f});  // on the pullers' layer
    Down({0.0f, -4.0f, 0.0f});
    EXPECT_FALSE(zips->isDragging);
    EXPECT_EQ(zips->selection.get(), nullptr);
    Up();
    EXPECT_EQ(Pulses(engine::HapticType::Medium), 0);
}

TEST_F(BagZipOpenTest, APullerLetGoShortOfItsEndSlidesBackAndTheFlapsClose) {
    const engine::Vector3 start = Puller(1)->position();
    engine::Haptics::ClearHistory();
    Pull(1, {0.5f, -1.8f, 0.0f});
    Up();
    EXPECT_EQ(Pulses(engine::HapticType::Medium), 1);
    h->Advance(0.7f);
    EXPECT_NEAR(Puller(1)->position().x, start.x, 0.1f);
    EXPECT_NEAR(zips->boneRotateAndMove[1].bone1->localEulerAngles().z, 0.0f, 0.1f);
    EXPECT_FALSE(zips->boneRotateAndMove[1].boneDone);
}

TEST_F(BagZipOpenTest, TheLastZipOpenedCompletesOnceAQuarterSecondLater) {
    engine::Haptics::ClearHistory();
    Pull(0, End(0));
    Up();
    EXPECT_TRUE(zips->boneRotateAndMove[0].boneDone);
    EXPECT_NEAR(Puller(0)->position().x, End(0).x, 1e-3f) << "an open zip's puller stays at its end";
    EXPECT_FALSE(zips->Completed());
    Pull(1, End(1));
    Up();
    EXPECT_TRUE(zips->Completed());
    EXPECT_EQ(Pulses(engine::HapticType::Medium), 2);
    EXPECT_EQ(completions, 0);
    h->Advance(0.5f);
    EXPECT_EQ(completions, 1);
}

TEST_F(BagZipOpenTest, ZipListsOfOtherLengthsAreOneErrorAndOnlyTheZipsAllDescribeArePlayed) {
    zips->rotationValues.pop_back();
    engine::LogCapture capture;
    zips->CheckLists();
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains("rotationValues 1"));
    EXPECT_EQ(zips->ZipCount(), 1);
    capture.Clear();
    Down(Puller(1)->position());  // the second zip is out of play
    EXPECT_FALSE(zips->isDragging);
    Up();
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
}

}  // namespace
