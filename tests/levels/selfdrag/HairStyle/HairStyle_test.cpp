// What HairStyle adds to the self-drag family and its walk-in queue: the steamer moves on y only,
// clamped to its rest line (15) and locking as soon as it reaches the head line (12) while still
// held; it cannot be grabbed while a client walks; after the last client it goes back to rest but
// stays unclickable; its timed steps are tied to the level object; and the level starts without
// a gameplay interface (the reward scene's case).
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/events/GameBase.h"
#include "levels/selfdrag/HairStyle/HairStyleManager.h"
#include "tests/levels/drag/templates/LevelDataEdit.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tools/harness/Manifest.h"

namespace {

namespace H = Velmora::Trickset::HairStyle;

class HairStyleTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("HairStyle");
        manager = h->levelObject()->GetComponent<H::HairStyleManager>();
        ASSERT_NE(manager, nullptr);
        steamer = manager->streamMechine.get();
        ASSERT_NE(steamer, nullptr);
    }
    bool Ready() { return h->AdvanceUntil([&] { return steamer->clickable; }, 2.0f); }
    float Y() const { return steamer->transform()->localPosition().y; }
    /// A held drag by `dy` world units, released or not.
    void Pull(float dy, bool lift) {
        const engine::Vector3 at = steamer->transform()->position() + engine::Vector3(0.0f, 0.75f, 0.0f);
        ASSERT_TRUE(h->touchDown(0, at));
        h->Step();
        for (int k = 1; k <= 10; ++k) {
            ASSERT_TRUE(h->touchMove(0, at + engine::Vector3(0.0f, dy * static_cast<float>(k) / 10.0f, 0.0f)));
            h->Step();
        }
        if (lift) {
            ASSERT_TRUE(h->touchUp(0));
            h->Step();
        }
    }
    H::HairStyleManager* manager = nullptr;
    H::StreamMechine* steamer = nullptr;
};

TEST_F(HairStyleTest, CannotBeGrabbedWhileTheClientWalksIn) {
    Pull(-1.0f, true);
    EXPECT_FALSE(steamer->pressed);
    EXPECT_FLOAT_EQ(Y(), 15.0f);
    ASSERT_TRUE(Ready());
    EXPECT_NEAR(manager->currentCharacter->transform()->position().x, 0.0f, 1e-4f);
}

TEST_F(HairStyleTest, ClampedAtTheRestLineAndLeftWhereLetGoHalfWay) {
    ASSERT_TRUE(Ready());
    Pull(2.0f, true);
    EXPECT_FLOAT_EQ(Y(), 15.0f);
    Pull(-1.5f, true);
    EXPECT_NEAR(Y(), 13.5f, 1e-3f);
    h->Advance(0.5f);
    EXPECT_NEAR(Y(), 13.5f, 1e-3f);
    EXPECT_FALSE(steamer->hasProcessedCharacter);
    EXPECT_TRUE(steamer->clickable);  // it can be grabbed again
    EXPECT_NEAR(steamer->transform()->position().x, 0.0f, 1e-4f);
}

TEST_F(HairStyleTest, LocksAtTheHeadLineBeforeTheFingerLifts) {
    ASSERT_TRUE(Ready());
    Pull(-4.0f, false);
    EXPECT_FLOAT_EQ(Y(), 12.0f);
    EXPECT_FALSE(steamer->pressed);
    EXPECT_FALSE(steamer->clickable);
    EXPECT_TRUE(steamer->hasProcessedCharacter);
    EXPECT_TRUE(steamer->cloudParticle->activeSelf());
    EXPECT_EQ(h->soundsPlayed("HairStyle_Steam"), 1);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    H::HairStyleCharacter* client = manager->currentCharacter.get();
    h->Advance(3.1f);  // steamed: the new hairstyle, the steamer rising
    EXPECT_TRUE(client->hairRenderers[1]->gameObject()->activeSelf());
    EXPECT_FALSE(client->hairRenderers[0]->gameObject()->activeSelf());
    EXPECT_FALSE(steamer->cloudParticle->activeSelf());
    h->Advance(3.6f);  // 2.5 s later the walk out, then the next client
    EXPECT_NEAR(client->transform()->position().x, -20.0f, 1e-3f);
    EXPECT_EQ(manager->characterCounter, 1);
}

TEST_F(HairStyleTest, AfterTheLastClientTheSteamerRestsUnclickableAndTheLevelCompletes) {
    ASSERT_TRUE(Ready());
    manager->characterCounter = static_cast<int>(manager->characters.size()) - 1;
    Pull(-4.0f, true);
    h->Advance(7.5f);
    EXPECT_GE(uiHiddenAt, 0.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(Y(), 15.0f, 1e-3f);
    EXPECT_FALSE(steamer->clickable);
}

TEST_F(HairStyleTest, LeavingDuringTheSteamStopsItsSteps) {
    ASSERT_TRUE(Ready());
    Pull(-4.0f, true);
    engine::Destroy(h->levelObject());
    h->Advance(7.0f);
    EXPECT_EQ(h->soundsPlayed("HairStyle_RightPlaced"), 0);
    EXPECT_EQ(completions, 0);
}

TEST_F(HairStyleTest, TheNoNetworkNoticeHoldsTheSteamer) {
    ASSERT_TRUE(Ready());
    Velmora::Trickset::GameBase::isInternetPanel = true;
    Pull(-4.0f, true);
    EXPECT_FLOAT_EQ(Y(), 15.0f);
    EXPECT_FALSE(steamer->hasProcessedCharacter);
    Velmora::Trickset::GameBase::isInternetPanel = false;
    Pull(-1.0f, false);  // held, then the notice comes up: it stays where it is
    const float held = Y();
    Velmora::Trickset::GameBase::isInternetPanel = true;
    const engine::Vector3 at = steamer->transform()->position();
    ASSERT_TRUE(h->touchMove(0, at - engine::Vector3(0.0f, 3.0f, 0.0f)));
    h->Step(3);
    EXPECT_FLOAT_EQ(Y(), held);
    Velmora::Trickset::GameBase::isInternetPanel = false;
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
}

TEST(HairStyleData, StartsWithoutAGameplayInterface) {
    const auto entry = harness::ProjectLevel("HairStyle");
    ASSERT_TRUE(entry);
    const std::string prefab = "Level" + std::to_string(entry->number);
    const auto errors = controller_test::ErrorsAtStart(controller_test::LevelJson(prefab), prefab + ".json");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
