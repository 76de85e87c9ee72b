// The mosquito-bite level: a release within 1.0 of the spot bites and completes 1.5 s later; any
// other release flies it back with presses held meanwhile, then it hovers again; the buzz repeats
// at a faded channel volume that the end of the scene puts back; no gameplay controller, no pick.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/drag/MosquitoBite/MosquitoFly.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Core::AudioSources;
using Velmora::Trickset::GameBase;
using Velmora::Trickset::MosquitoBite::MosquitoFly;

class MosquitoBiteTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("MosquitoBite");
        manager = h->levelObject()->GetComponent<MosquitoFly>();
        ASSERT_NE(manager, nullptr);
    }
    float BuzzVolume() const {
        return Velmora::Core::ServiceManager::instance()->soundManager->GetAudioSource(AudioSources::gameplaySounds2)->volume;
    }
    /// A point `distance` to the right of the spot.
    engine::Vector3 BesideSpot(float distance) const { return Pos("Arm/Spot") + engine::Vector3(distance, 0.0f, 0.0f); }
    MosquitoFly* manager = nullptr;
};

// At 1.0 and beyond the release flies the mosquito back in 0.25 s, presses held meanwhile; then
// it hovers again.
TEST_F(MosquitoBiteTest, AReleaseOutOfReachFliesItBack) {
    for (const float distance : {1.0f, 3.0f}) {
        SCOPED_TRACE(distance);
        ASSERT_TRUE(h->drag("Mosquito", BesideSpot(distance), 0.3f));
        EXPECT_FALSE(manager->isPlacable);
        EXPECT_TRUE(GameBase::isInputDisabled) << "held while it flies back";
        ASSERT_TRUE(h->AdvanceUntil([] { return !GameBase::isInputDisabled; }, 1.0f));
        EXPECT_NEAR(glm::distance(Pos("Mosquito"), manager->originalPosition), 0.0f, 1e-3f);
        EXPECT_TRUE(manager->flySequence.IsActive()) << "hovering again";
        h->Advance(0.3f);
    }
    EXPECT_EQ(h->soundsPlayed("mosbite"), 0);
    EXPECT_EQ(completions, 0);
}

// Closer than 1.0 the release bites: the buzz ends, the bite clip plays, the mosquito settles on
// the spot, the bump shows and the level completes 1.5 s and a frame later, once.
TEST_F(MosquitoBiteTest, AReleaseWithinReachBites) {
    ASSERT_TRUE(h->drag("Mosquito", BesideSpot(0.9f), 0.3f));
    const float released = Now();
    EXPECT_TRUE(GameBase::isInputDisabled);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 3.0f));
    EXPECT_NEAR(completedAt - released, 1.5f, 0.05f);
    EXPECT_TRUE(manager->levelEnd);
    EXPECT_EQ(h->soundsPlayed("mosbite"), 1);
    EXPECT_NEAR(glm::distance(Pos("Mosquito"), Pos("Arm/Spot")), 0.0f, 1e-3f);
    EXPECT_EQ(Obj("Arm/Bump")->GetComponent<engine::SpriteRenderer>()->sortingOrder, 7);
    const int buzzes = h->soundsPlayed("mosBuzz");
    h->Advance(4.0f);
    EXPECT_EQ(h->soundsPlayed("mosBuzz"), buzzes) << "the buzz chain ended";
    EXPECT_EQ(completions, 1);
}

// The buzz comes every 2 s and a frame on a channel faded to 0.2; the next scene finds it at 1.
TEST_F(MosquitoBiteTest, TheBuzzFadesItsChannelAndTheSceneEndRestoresIt) {
    const int before = h->soundsPlayed("mosBuzz");
    h->Advance(2.1f);
    EXPECT_EQ(h->soundsPlayed("mosBuzz"), before + 1);
    EXPECT_NEAR(BuzzVolume(), 0.2f, 1e-3f);
    ASSERT_TRUE(h->PlayLevel("ButtonClick"));
    h->Step();
    EXPECT_NEAR(BuzzVolume(), 1.0f, 1e-3f);
}

// Without the gameplay controller there is no camera to convert the pointer: nothing is picked.
TEST_F(MosquitoBiteTest, NoControllerNoPick) {
    const engine::Ref<Velmora::Trickset::GameManager> controller = Velmora::Trickset::GameManager::instance;
    Velmora::Trickset::GameManager::instance = nullptr;
    ASSERT_TRUE(h->press("Mosquito"));
    h->Step();
    EXPECT_FALSE(manager->isDragging);
    ASSERT_TRUE(h->release());
    Velmora::Trickset::GameManager::instance = controller;
    EXPECT_TRUE(h->errors().empty());
}

}  // namespace
