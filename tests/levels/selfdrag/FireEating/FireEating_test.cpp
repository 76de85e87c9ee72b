// What FireEating adds to the self-drag family: the mouth opens on every pick-up and closes on
// every drop; a missed egg ends at scale (1, 1, 1) whatever its scale was; a swallowed egg cannot
// be picked again; the fire loop stops at the sixth egg and not before.
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/selfdrag/FireEating/FireEatingManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

namespace F = Velmora::Trickset::FireEating;

class FireEatingTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("FireEating");
        manager = h->levelObject()->GetComponent<F::FireEatingManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        fire = manager->fire.get();
        eggs = manager->GetComponentsInChildren<F::EggController>();
        ASSERT_EQ(eggs.size(), 6u);
    }
    bool MouthOpen() const { return fire->mouthRenderer->sprite == fire->mouthSprite[1]; }
    F::FireEatingManager* manager = nullptr;
    F::FireController* fire = nullptr;
    std::vector<F::EggController*> eggs;
};

TEST_F(FireEatingTest, TheMouthOpensOnPickUpAndAMissedEggComesBackAtScaleOne) {
    F::EggController* egg = eggs[0];
    egg->transform()->SetLocalScale({1.3f, 1.3f, 1.3f});
    const engine::Vector3 home = egg->transform()->position();
    ASSERT_TRUE(h->touchDown(0, egg->gameObject()));
    h->Step();
    EXPECT_TRUE(MouthOpen());
    ASSERT_TRUE(h->touchMove(0, engine::Vector3(4.0f, -2.0f, 0.0f)));
    h->Step();
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    EXPECT_FALSE(MouthOpen());
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_NEAR(glm::distance(egg->transform()->position(), home), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(egg->transform()->localScale(), engine::Vector3(1.0f)), 0.0f, 1e-4f);
    EXPECT_EQ(fire->eggsEaten, 0);
}

TEST_F(FireEatingTest, ASwallowedEggStaysEatenAndTheSixthStopsTheFire) {
    ASSERT_TRUE(h->drag(eggs[0]->gameObject(), fire->mouthRenderer->gameObject(), 0.3f));
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_EQ(fire->eggsEaten, 1);
    EXPECT_FALSE(MouthOpen());
    EXPECT_EQ(h->soundsPlayed("EggEat"), 1);
    // At zero size where it was eaten: a press there finds nothing of it.
    EXPECT_NEAR(eggs[0]->transform()->localScale().x, 0.0f, 1e-4f);
    EXPECT_FALSE(eggs[0]->clickable);

    EXPECT_EQ(completions, 0);
    auto* sound = Velmora::Core::ServiceManager::instance()->soundManager.get();
    const auto fireChannel = Velmora::Core::AudioSources::gameplaySounds;
    EXPECT_TRUE(sound->isAudioPlaying(fireChannel));
    fire->eggsEaten = fire->totalEggs - 1;
    ASSERT_TRUE(h->drag(eggs[1]->gameObject(), fire->mouthRenderer->gameObject(), 0.3f));
    ASSERT_TRUE(h->WaitUntilIdle());
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(h->soundsPlayed("FireLoop"), 1);
    EXPECT_FALSE(sound->isAudioPlaying(fireChannel));
}

}  // namespace
