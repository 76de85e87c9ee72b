// Pomegranate: a husk turns by the finger's sideways pixels and falls at 50 degrees; the seeds
// wait for the first husk, each falls once, and late falls complete the level once.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/gameplay/GameManager.h"
#include "levels/rub/PomegranateSeedRemover/Husk.h"
#include "levels/rub/PomegranateSeedRemover/HuskDragHandler.h"
#include "levels/rub/PomegranateSeedRemover/PomegranateSeedManager.h"
#include "levels/rub/PomegranateSeedRemover/Seed.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tools/harness/Manifest.h"

namespace {

using namespace Velmora::Trickset::PomegranateSeedRemover;

class PomegranateTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("PomegranateSeedRemover");
        ASSERT_TRUE(h->WaitForLevelReady());
        manager = h->levelObject()->GetComponent<PomegranateSeedManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_EQ(manager->spawnedSeeds.size(), 12u);
        husk = Obj("Husks/Husk2")->GetComponent<Husk>();
        h->SetPointer(harness::PointerDevice::Touch);
    }
    /// The world point `dx` screen pixels right of the object's centre.
    engine::Vector3 PixelsRightOf(engine::GameObject* object, float dx) const {
        const engine::Camera* camera = engine::Camera::main();
        engine::Vector3 screen = camera->WorldToScreenPoint(object->transform()->position());
        screen.x += dx;
        engine::Vector3 world = camera->ScreenToWorldPoint(screen);
        world.z = 0.0f;
        return world;
    }
    /// Presses the husk `at` pixels right of its centre and moves `dx` pixels sideways in one frame.
    void Twist(float dx, float at = 0.0f) {
        const engine::Vector3 from = PixelsRightOf(husk->gameObject(), at);
        ASSERT_TRUE(h->touchDown(0, harness::Target::On(husk->gameObject(), from)));
        h->Step();
        ASSERT_TRUE(h->touchMove(0, harness::Target(PixelsRightOf(husk->gameObject(), at + dx))));
        h->Step();
        ASSERT_TRUE(h->touchUp(0));
        h->Step();
    }
    float HuskAngle() const {
        const float z = husk->transform()->eulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
    int Falling() const {
        int n = 0;
        for (const auto& seed : manager->spawnedSeeds) n += (seed && seed->isFalling) ? 1 : 0;
        return n;
    }
    /// Turns the first husk off and waits until it is gone.
    void DropFirstHusk() {
        husk = Obj("Husks/Husk1")->GetComponent<Husk>();
        const engine::Ref<engine::GameObject> gone(husk->gameObject());
        Twist(-600.0f, 250.0f);
        ASSERT_TRUE(h->AdvanceUntil([&] { return !gone; }, 2.0f));
    }

    PomegranateSeedManager* manager = nullptr;
    Husk* husk = nullptr;
};

TEST_F(PomegranateTest, TheSolutionDropsEverySeedAndTheLateFallsCompleteOnce) {
    ASSERT_TRUE(Solve("PomegranateSeedRemover"));
    h->Advance(1.5f);  // the last falls end after the first completion
    EXPECT_TRUE(manager->CheckIfAllSeedFall());
    EXPECT_GE(completions, 1);
    EXPECT_TRUE(h->gameManager()->IsFirstTime);
    const auto entry = harness::ProjectLevel("PomegranateSeedRemover");
    EXPECT_EQ(h->analyticsCount("L" + std::to_string(entry->number) + "_Complete"), 1);
}

TEST_F(PomegranateTest, AHuskLetGoShortOfFiftyDegreesStaysAndTheNextPressGoesOn) {
    const float start = HuskAngle();
    Twist(-(490.0f - start * 10.0f));  // to 49 degrees: a tenth of a degree per pixel, left turns up
    EXPECT_NEAR(HuskAngle(), 49.0f, 0.3f);
    EXPECT_FALSE(husk->IsFalling);
    h->Advance(0.5f);
    EXPECT_NEAR(HuskAngle(), 49.0f, 0.3f);
    Twist(-20.0f);
    EXPECT_TRUE(husk->IsFalling);
    h->Advance(0.35f);
    EXPECT_NEAR(HuskAngle(), 90.0f, 0.5f) << "it falls towards its own side";
}

TEST_F(PomegranateTest, AFastMovePastNinetyStopsAtNinetyAndFallsThatWay) {
    const float start = HuskAngle();
    Twist(450.0f + start * 10.0f, -250.0f);  // to -45 degrees
    ASSERT_NEAR(HuskAngle(), -45.0f, 0.3f);
    Twist(500.0f);  // 50 more in one frame, pressed on the turned husk's middle
    EXPECT_TRUE(husk->IsFalling);
    EXPECT_NEAR(HuskAngle(), -90.0f, 0.5f);
    const engine::Ref<engine::GameObject> gone(husk->gameObject());
    EXPECT_TRUE(h->AdvanceUntil([&] { return !gone; }, 1.0f)) << "flip 0.3 s and drop 0.4 s, then gone";
    EXPECT_EQ(h->soundsPlayed("AnarChilka"), 1);
}

TEST_F(PomegranateTest, SeedsWaitForTheFirstHuskThenFallOnceEach) {
    // Under the third husk: the finger goes where the seed is, though it is not seen.
    Seed* covered = manager->spawnedSeeds[10].get();
    ASSERT_TRUE(h->touchDown(0, harness::Target(covered->transform()->position())));
    h->Step();
    h->Step();
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    EXPECT_EQ(Falling(), 0) << "no seed takes a swipe before a husk has dropped";

    DropFirstHusk();
    Seed* seed = manager->spawnedSeeds[1].get();  // under the husk that dropped
    // Twice over the same seed within its fall: it falls once, with one sound.
    const int sounds = h->soundsPlayed("AnarFall");
    ASSERT_TRUE(h->touchDown(0, harness::Target::Anywhere(seed->gameObject())));
    h->Step();
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    ASSERT_TRUE(h->touchDown(0, harness::Target(seed->transform()->position())));
    h->Step();
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    EXPECT_TRUE(seed->isFalling);
    EXPECT_EQ(Falling(), 1);
    EXPECT_EQ(h->soundsPlayed("AnarFall"), sounds + 1);
    EXPECT_EQ(completions, 0);
}

}  // namespace
