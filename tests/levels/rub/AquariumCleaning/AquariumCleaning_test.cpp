// Aquarium cleaning: dirt is caught by the pipe's position alone, once; the pipe keeps inside its
// limits and never rises above its start; the water clears with each catch; more dirt than the
// count repeats the completion steps, and one completion results.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/GameBase.h"
#include "levels/rub/AquariumCleaning/AquariumCleaningManager.h"
#include "levels/rub/AquariumCleaning/PipeController.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using namespace Velmora::Trickset::AquariumCleaning;

// Plays the level for real and hands each test its manager, its pipe and its dirt. The tests then
// work at three depths: one replays the stored solution, others set the pipe's transform or call
// the manager directly, and the limit cases drag by touch. Every test starts from a freshly played
// level, so fields may be overwritten freely.
class AquariumTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("AquariumCleaning");
        ASSERT_TRUE(h->WaitForLevelReady());
        manager = h->levelObject()->GetComponent<AquariumCleaningManager>();
        ASSERT_NE(manager, nullptr);
        pipe = manager->pipeController.get();
        ASSERT_NE(pipe, nullptr);
        dirt = h->levelObject()->GetComponentsInChildren<DirtParticle>();
        // The count is a field of its own, separate from the particles in the level; the expected
        // water alpha below is worked out from it.
        ASSERT_EQ(static_cast<int>(dirt.size()), manager->initialDirtCount);
        h->SetPointer(harness::PointerDevice::Touch);
    }

    AquariumCleaningManager* manager = nullptr;
    PipeController* pipe = nullptr;
    std::vector<DirtParticle*> dirt;
};

TEST_F(AquariumTest, TheSolutionCatchesEveryParticleClearsTheWaterAndCompletesOnce) {
    const engine::Vector3 home = pipe->_initialPosition;
    ASSERT_TRUE(Solve("AquariumCleaning"));
    EXPECT_EQ(manager->remainingDirt, 0);
    // The count is already zero here, but the completion and the cleared water are only looked for
    // after this wait, which also leaves time for a second completion to show.
    h->Advance(1.2f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(manager->dirtyWater->alpha(), 0.0f, 1e-4f);
    EXPECT_NEAR(pipe->transform()->position().y, home.y, 1e-3f);
    for (DirtParticle* d : dirt) EXPECT_FALSE(d->gameObject()->activeSelf());
}

TEST_F(AquariumTest, AParticleIsCaughtByThePipesPlaceAloneAndOnlyOnce) {
    const engine::Vector3 at = dirt[0]->transform()->position();
    pipe->transform()->SetPosition(at - engine::Vector3(0.9f, 0.0f, 0.0f));  // within reach of it alone, not held
    h->Step();
    EXPECT_TRUE(dirt[0]->isAttracted);
    // Exactly one less also shows that no neighbouring particle was in reach of this spot.
    EXPECT_EQ(manager->remainingDirt, manager->initialDirtCount - 1);
    // The cast keeps this from being an integer division, which would give 0 for any partly
    // cleaned tank; 9 left of 10 gives 0.9.
    const float alpha = static_cast<float>(manager->remainingDirt) / manager->initialDirtCount;
    h->Advance(0.5f);
    EXPECT_EQ(manager->remainingDirt, manager->initialDirtCount - 1) << "counted once while it rides up";
    EXPECT_NEAR(manager->dirtyWater->alpha(), alpha, 1e-4f);
}

TEST_F(AquariumTest, AParticleOutOfReachStays) {
    const engine::Vector3 at = dirt[0]->transform()->position();
    // With the catch at 0.9 this brackets the reach: a radius under 0.9 fails that test and one
    // over 1.1 fails this one.
    pipe->transform()->SetPosition(at - engine::Vector3(1.1f, 0.0f, 0.0f));
    h->Step();
    EXPECT_FALSE(dirt[0]->isAttracted);
}

TEST_F(AquariumTest, MoreDirtThanTheCountRepeatsTheStepsButCompletesOnce) {
    manager->initialDirtCount = 2;
    manager->remainingDirt = 2;
    // With a count of 2 the second call uses it up, and the third and fourth are the surplus.
    for (int i = 0; i < 4; ++i) manager->RemoveDirt();
    EXPECT_TRUE(Velmora::Trickset::GameBase::isInputDisabled);
    h->Advance(1.5f);
    EXPECT_EQ(completions, 1);
}

struct LimitCase {
    const char* name;
    float x, y;  // the finger's world target
    float pipeX, pipeY;  // NaN: follows the finger
};

class AquariumLimit : public AquariumTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(AquariumLimit, ThePipeKeepsInsideTheTankAndBelowItsStart) {
    const LimitCase& c = GetParam();
    ASSERT_TRUE(h->touchDown(0, harness::Target(pipe->transform()->position())));
    h->Step();
    ASSERT_TRUE(pipe->_isDragging);
    // The offset exists only once the grab has been stepped. Taking it off the finger's place
    // makes x and y the spot the pipe itself would reach without limits, so the Inside case
    // expects its own input back.
    ASSERT_TRUE(h->touchMove(0, harness::Target(engine::Vector3(c.x, c.y, 0.0f) - pipe->_offset)));
    h->Step();
    const float yMax = pipe->_initialPosition.y;
    EXPECT_NEAR(pipe->transform()->position().x, c.pipeX, 1e-3f);
    // The start height is known only at run time, so a pipeY under -100 is swapped for it: -1000
    // becomes yMax, while -3.8 is compared as it stands.
    EXPECT_NEAR(pipe->transform()->position().y, c.pipeY < -100.0f ? yMax : c.pipeY, 1e-3f);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    EXPECT_FALSE(pipe->_isDragging);
}

// -1000 for the start height.
INSTANTIATE_TEST_SUITE_P(Limits, AquariumLimit,
                         ::testing::Values(LimitCase{"Inside", 1.0f, -1.0f, 1.0f, -1.0f},
                                           LimitCase{"AboveTheStart", 0.5f, 5.0f, 0.5f, -1000.0f},
                                           LimitCase{"BelowTheFloor", -1.0f, -7.0f, -1.0f, -3.8f},
                                           LimitCase{"PastTheLeftWall", -4.5f, -1.0f, -2.75f, -1.0f},
                                           LimitCase{"PastTheRightWall", 4.5f, -1.0f, 2.8f, -1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
