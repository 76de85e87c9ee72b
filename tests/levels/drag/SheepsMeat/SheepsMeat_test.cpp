// SheepsMeat: pool items go to the nearest free place of the pool, own-place items to their own;
// a landing swaps in the finished picture; the level asks for completion endDelay after the last.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/events/EventsManager.h"
#include "levels/LevelTypes.h"
#include "levels/drag/SheepsMeat/SheepMeatManager.h"
#include "tools/harness/GameplayHarness.h"

namespace {

using engine::Vector3;
using Velmora::Trickset::EventsManager;
using Velmora::Trickset::SheepsMeat::SheepMeatManager;

TEST(SheepMeatManagerPool, ClosestPlaceSkipsMissingEntriesAndPrefersTheEarlierOfEqualOnes) {
    engine::Engine engine;
    auto* a = engine::GameObject::Create("A")->transform();
    auto* b = engine::GameObject::Create("B")->transform();
    auto* c = engine::GameObject::Create("C")->transform();
    a->SetPosition(Vector3(-1, 0, 0));
    b->SetPosition(Vector3(1, 0, 5));  // z is ignored
    c->SetPosition(Vector3(0, 3, 0));
    using List = std::vector<engine::Ref<engine::Transform>>;
    struct Case { const char* name; List list; Vector3 at; engine::Transform* expected; };
    const Case cases[] = {
        {"empty", {}, Vector3(0), nullptr},
        {"equal distances: the earlier", {engine::Ref(b), engine::Ref(a)}, Vector3(0), b},
        {"nearest", {engine::Ref(a), engine::Ref(b), engine::Ref(c)}, Vector3(0, 2.5f, 0), c},
        {"missing entry skipped", {engine::Ref<engine::Transform>(), engine::Ref(a)}, Vector3(0), a},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(SheepMeatManager::GetClosestActiveRenderer(k.list, k.at), k.expected);
    }
}

class SheepsMeatTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterLevelTypes();
        ASSERT_TRUE(h.PlayLevel("SheepsMeat"));
        h.Advance(0.5f);  // the scene's opening overlay takes the pointer for its first frames
        EventsManager::levelComplete.Add(this, [this] { completions.push_back(h.frame()); });
    }
    void TearDown() override { EventsManager::levelComplete.Remove(this); }

    bool Active(const char* name) { return h.Find(name)->activeSelf(); }
    Vector3 Pos(const char* name) { return h.Find(name)->transform()->position(); }
    SheepMeatManager* Manager() { return h.levelObject()->GetComponent<SheepMeatManager>(); }

    harness::GameplayHarness h;
    std::vector<int> completions;
};

TEST_F(SheepsMeatTest, TheLastLandingGrowsTheBackgroundAndCompletesOneSecondLater) {
    // The lettuce to the sheep in an order other than their own, the meat to the wolf.
    const std::pair<const char*, const char*> moves[] = {
        {"Lettuce1", "Sheep1"}, {"Meat", "Wolf"}, {"Lettuce2", "Sheep3"}, {"Lettuce3", "Sheep2"}};
    for (const auto& [item, target] : moves) {
        ASSERT_TRUE(h.WaitUntilIdle());
        ASSERT_TRUE(h.drag(item, target, 0.3f));
    }
    for (const std::string& e : h.errors()) ADD_FAILURE() << e;  // the level object loads cleanly
    EXPECT_TRUE(completions.empty());
    h.Advance(1.45f);  // landing 0.5 s + endDelay 1 s after the release
    EXPECT_NEAR(h.Find("Background")->transform()->localScale().x, 2.0f, 1e-5f);
    EXPECT_TRUE(completions.empty());
    h.Advance(0.1f);
    ASSERT_EQ(completions.size(), 1u);
    for (const char* fed : {"FedSheep1", "FedSheep2", "FedSheep3", "FedWolf"}) EXPECT_TRUE(Active(fed)) << fed;
    for (const char* gone : {"Sheep1", "Sheep2", "Sheep3", "Wolf", "Meat", "Lettuce1"}) EXPECT_FALSE(Active(gone)) << gone;
    EXPECT_TRUE(h.AdvanceUntil([&] { return h.endCardShown(); }, 2.0f));
}

TEST_F(SheepsMeatTest, APoolItemAimsAtTheNearestFreePlace) {
    // Dropped on the middle sheep: that place leaves the pool and its plain sheep goes.
    ASSERT_TRUE(h.drag("Lettuce1", "Sheep2", 0.3f));
    h.Advance(0.55f);
    EXPECT_TRUE(Active("FedSheep2"));
    EXPECT_FALSE(Active("Sheep2"));
    EXPECT_FALSE(Active("Lettuce1"));
    EXPECT_EQ(Manager()->activeRenderers.size(), 2u);
    EXPECT_EQ(Manager()->normalSheeps.size(), 2u);
    EXPECT_EQ(h.soundsPlayed("shoeDrop"), 1);
    // The taken place no longer attracts: a second pool item dropped there aims at a free one,
    // which is too far away, and glides back.
    const Vector3 start = Pos("Lettuce2");
    ASSERT_TRUE(h.drag("Lettuce2", "FedSheep2", 0.3f));
    h.Advance(0.3f);
    EXPECT_NEAR(Pos("Lettuce2").x, start.x, 1e-3f);
    EXPECT_NEAR(Pos("Lettuce2").y, start.y, 1e-3f);
    EXPECT_NEAR(h.Find("Lettuce2")->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(h.soundsPlayed("shoeDrop"), 1);
}

TEST_F(SheepsMeatTest, AnOwnPlaceItemGoesOnlyToItsOwnPlace) {
    const Vector3 start = Pos("Meat");
    ASSERT_TRUE(h.drag("Meat", "Sheep1", 0.3f));  // a free pool place, but not the meat's
    h.Advance(0.3f);
    EXPECT_NEAR(Pos("Meat").x, start.x, 1e-3f);
    EXPECT_NEAR(Pos("Meat").y, start.y, 1e-3f);
    EXPECT_TRUE(Active("Sheep1"));
    ASSERT_TRUE(h.drag("Meat", "Wolf", 0.3f));
    h.Advance(0.55f);
    EXPECT_TRUE(Active("FedWolf"));
    EXPECT_FALSE(Active("Wolf"));
    EXPECT_FALSE(Active("Meat"));
    EXPECT_EQ(Manager()->activeRenderers.size(), 3u);  // the pool is untouched
    EXPECT_EQ(Manager()->normalSheeps.size(), 3u);
}

TEST_F(SheepsMeatTest, APlaceListedTwiceInThePoolGivesUpOnlyItsFirstEntry) {
    // The pool lists FedSheep1 first and last; the plain sheep lists stay index-aligned.
    auto place = [&](const char* name) { return engine::Ref<engine::Transform>(h.Find(name)->transform()); };
    Manager()->activeRenderers = {place("FedSheep1"), place("FedSheep2"), place("FedSheep1")};
    ASSERT_TRUE(h.drag("Lettuce1", "Sheep1", 0.3f));
    h.Advance(0.55f);
    EXPECT_TRUE(Active("FedSheep1"));
    EXPECT_FALSE(Active("Sheep1"));  // the first entry's sheep, index 0
    EXPECT_TRUE(Active("Sheep3"));   // not the sheep at the later entry's index
    ASSERT_EQ(Manager()->activeRenderers.size(), 2u);
    EXPECT_EQ(Manager()->activeRenderers[0].get(), h.Find("FedSheep2")->transform());
    EXPECT_EQ(Manager()->activeRenderers[1].get(), h.Find("FedSheep1")->transform());
    ASSERT_EQ(Manager()->normalSheeps.size(), 2u);
    EXPECT_EQ(Manager()->normalSheeps[0].get(), h.Find("Sheep2"));
    EXPECT_EQ(Manager()->normalSheeps[1].get(), h.Find("Sheep3"));
}

TEST_F(SheepsMeatTest, WithAnEmptyPoolAPoolItemCanOnlyMiss) {
    Manager()->activeRenderers.clear();
    const Vector3 start = Pos("Lettuce1");
    ASSERT_TRUE(h.drag("Lettuce1", "FedSheep1", 0.3f));
    h.Advance(0.3f);
    EXPECT_NEAR(Pos("Lettuce1").x, start.x, 1e-3f);
    EXPECT_NEAR(Pos("Lettuce1").y, start.y, 1e-3f);
    EXPECT_EQ(h.soundsPlayed("shoeDrop"), 0);
}

}  // namespace
