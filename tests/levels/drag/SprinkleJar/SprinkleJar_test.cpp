// The sprinkle-jar level: a release on the cone pours two batches and completes 1.7 s after the
// pour's end; a release elsewhere sends the jar home; any trigger exit clears the placeable flag.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "framework/events/GameBase.h"
#include "levels/drag/SprinkleJar/SprinkleJarManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::SprinkleJar::SprinkleJarManager;

class SprinkleJarTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("SprinkleJar");
        manager = h->levelObject()->GetComponent<SprinkleJarManager>();
        ASSERT_NE(manager, nullptr);
        home = Obj("SprinkleJar")->transform()->localPosition();
    }
    void TearDown() override {
        GameBase::isInternetPanel = false;
        GameplayLevelTest::TearDown();
    }
    /// Sprinkles that landed on (or were spawned into) the cone.
    int SprinklesOnCone() const {
        int n = 0;
        for (engine::Transform* child : Obj("Cone")->transform()->children())
            if (child->gameObject()->name.starts_with("Sprinkle")) ++n;
        return n;
    }
    SprinkleJarManager* manager = nullptr;
    engine::Vector3 home{0.0f};
};

// Releases that are no pour: the jar glides home in 0.5 s and can be picked at once.
TEST_F(SprinkleJarTest, AReleaseOffTheConeSendsTheJarHome) {
    struct Case { const char* name; engine::Vector3 drop; };
    const Case cases[] = {{"far below", {-2.0f, -8.0f, 0.0f}}, {"beside the cone", {-3.0f, 2.2f, 0.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(h->drag("SprinkleJar", c.drop, 0.3f));
        EXPECT_FALSE(manager->selectedGameObject);
        h->Advance(0.25f);
        EXPECT_GT(glm::distance(Obj("SprinkleJar")->transform()->localPosition(), home), 0.05f) << "still gliding";
        h->Advance(0.3f);
        EXPECT_NEAR(glm::distance(Obj("SprinkleJar")->transform()->localPosition(), home), 0.0f, 1e-3f);
    }
    EXPECT_FALSE(GameBase::isInputDisabled);
    EXPECT_EQ(SprinklesOnCone(), 0);
    ASSERT_TRUE(h->press("SprinkleJar"));
    EXPECT_TRUE(manager->isDragging) << "picked again";
    ASSERT_TRUE(h->release());
}

// The no-network notice holds the drag too.
TEST_F(SprinkleJarTest, TheNoNetworkNoticeHoldsThePick) {
    GameBase::isInternetPanel = true;
    ASSERT_TRUE(h->press("SprinkleJar"));
    EXPECT_FALSE(manager->isDragging);
    ASSERT_TRUE(h->release());
}

// Any trigger exit clears the flag, also an untagged collider's while the jar still touches the
// cone: the release is then a miss.
TEST_F(SprinkleJarTest, AnyTriggerExitMakesTheReleaseAMiss) {
    ASSERT_TRUE(h->touchDown(0, "SprinkleJar"));
    h->Step();
    ASSERT_TRUE(h->touchMove(0, "Cone"));
    h->Step(6);
    ASSERT_TRUE(manager->isPlacable);
    engine::GameObject* stone = engine::GameObject::Create("Stone");
    stone->AddComponent<engine::BoxCollider2D>();
    stone->transform()->SetPosition(Obj("SprinkleJar")->transform()->position());
    h->Step(4);
    engine::Destroy(stone);
    h->Step(4);
    EXPECT_FALSE(manager->isPlacable) << "the stone's exit cleared it";
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    EXPECT_FALSE(GameBase::isInputDisabled);
    h->Advance(0.6f);
    EXPECT_NEAR(glm::distance(Obj("SprinkleJar")->transform()->localPosition(), home), 0.0f, 1e-3f);
    EXPECT_EQ(completions, 0);
}

// The pour calls SpawnSprinkles twice: two batches on the next landing points, two pulses, two
// clips; the completion comes 1.7 s after the pour's end (its event at 1.5 s of the clip).
TEST_F(SprinkleJarTest, ThePourSpawnsTwoBatchesAndCompletesOnce) {
    ASSERT_TRUE(h->drag("SprinkleJar", "Cone", 0.4f));
    const float released = Now();
    EXPECT_TRUE(GameBase::isInputDisabled);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 5.0f));
    EXPECT_NEAR(completedAt - released, 1.5f + 1.7f, 0.1f);
    EXPECT_EQ(h->soundsPlayed("SprinkleBox"), 2);
    EXPECT_EQ(h->haptics().size(), 2u);
    EXPECT_EQ(manager->randomPos, 8);
    EXPECT_EQ(SprinklesOnCone(), 8);
    EXPECT_NEAR(glm::distance(Obj("Cone")->transform()->localPosition(), engine::Vector3(0.0f)), 0.0f, 1e-3f);
    EXPECT_NEAR(Obj("Cone")->transform()->localScale().x, 1.2f, 1e-3f);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
}

// A landing list shorter than the pours: one error naming the field, the extra sprinkles stay in
// the jar's spawn spot, and the level still completes.
TEST_F(SprinkleJarTest, AShortLandingListIsLoggedOnceAndTheLevelGoesOn) {
    manager->sprinklePoints.resize(5);
    ASSERT_TRUE(h->drag("SprinkleJar", "Cone", 0.4f));
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 5.0f));
    int named = 0;
    for (const std::string& e : h->errors()) named += e.find("sprinklePoints") != std::string::npos;
    EXPECT_EQ(named, 1);
    EXPECT_EQ(SprinklesOnCone(), 8);
}

}  // namespace
