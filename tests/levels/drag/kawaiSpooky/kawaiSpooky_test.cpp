// kawaiSpooky: an item over the other kind's container, or carried out of its own before the
// release, slides home in 0.25 s; an accepted item is counted at the release, rises, drops in with
// its clip and the container dips back to rest, also when two dips overlap; the fourth accepted
// drop completes the level 2 s later, once, also when an earlier drop's wait finds all four in;
// fewer than four items is one error at start.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Json.h"
#include "engine/ui/UiTypes.h"
#include "levels/drag/kawaiSpooky/ItemMover.h"
#include "levels/drag/kawaiSpooky/KawaiSpookyManager.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tests/levels/drag/templates/LevelDataEdit.h"

namespace {

using namespace Velmora::Trickset::kawaiSpooky;

constexpr float kFrame = 1.0f / 60.0f;

class KawaiSpookyTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("kawaiSpooky");
        manager = h->levelObject()->GetComponent<KawaiSpookyManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    engine::GameObject* Item(const char* name) const { return h->Find(std::string("Canvas/Items/") + name); }
    engine::GameObject* Box(const char* name) const { return h->Find(std::string("Canvas/") + name); }
    ItemMover* Mover(engine::GameObject* item) const { return item ? item->GetComponent<ItemMover>() : nullptr; }
    engine::Vector2 Anchored(const engine::GameObject* o) const {
        return o->GetComponent<engine::RectTransform>()->anchoredPosition();
    }
    engine::Vector3 CanvasPoint(engine::Vector2 p) const {
        return manager->stepCanvas->transform()->TransformPoint(engine::Vector3(p, 0.0f));
    }
    /// A finger down on the item, carried in steps so that the item's middle comes to `to` (canvas
    /// units; the grip is measured by moving the finger onto the item's middle first), left down.
    void Carry(engine::GameObject* item, engine::Vector2 to) {
        ASSERT_TRUE(h->touchDown(0, item));
        h->Step();
        const engine::Vector2 before = Anchored(item);
        ASSERT_TRUE(h->touchMove(0, CanvasPoint(before)));
        h->Step();
        const engine::Vector2 grip = Anchored(item) - before, from = Anchored(item);
        for (int k = 1; k <= 10; ++k) {
            ASSERT_TRUE(h->touchMove(0, CanvasPoint(from + (to - from) * (static_cast<float>(k) / 10.0f) - grip)));
            h->Step();
        }
        h->Step(3);
    }
    void Lift() {
        ASSERT_TRUE(h->touchUp(0));
        h->Step();
    }
    /// Dropped over the middle of the container (canvas units).
    void DropIn(const char* item, const char* box) {
        Carry(Item(item), Anchored(Box(box)));
        Lift();
    }
    KawaiSpookyManager* manager = nullptr;
};

struct Home {
    const char* name;
    const char* item;
    const char* box;
};

class KawaiSpookyHomeTest : public KawaiSpookyTest, public ::testing::WithParamInterface<Home> {};

TEST_P(KawaiSpookyHomeTest, ItSlidesHomeInAQuarterSecond) {
    const Home& c = GetParam();
    engine::GameObject* item = Item(c.item);
    const engine::Vector2 start = Anchored(item);
    Carry(item, Anchored(Box(c.box)));
    Lift();
    h->Advance(0.25f + 2 * kFrame);
    ASSERT_NE(Mover(item), nullptr);
    EXPECT_NEAR(glm::distance(Anchored(item), start), 0.0f, 0.5f);
    EXPECT_EQ(manager->counter, 0);
}

INSTANTIATE_TEST_SUITE_P(Drop, KawaiSpookyHomeTest,
                         ::testing::Values(Home{"CuteIntoTheSpookyBox", "Teddy", "SpookyBox"},
                                           Home{"SpookyIntoTheCuteBox", "Ghost", "CuteBox"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KawaiSpookyTest, AnItemCarriedOutOfItsContainerBeforeTheReleaseGoesHome) {
    engine::GameObject* item = Item("Teddy");
    const engine::Vector2 start = Anchored(item);
    ASSERT_TRUE(h->touchDown(0, item));
    h->Step();
    const engine::Vector2 grip0 = Anchored(item);
    ASSERT_TRUE(h->touchMove(0, CanvasPoint(grip0)));
    h->Step();
    const engine::Vector2 grip = Anchored(item) - grip0;
    const auto to = [&](engine::Vector2 p) {
        ASSERT_TRUE(h->touchMove(0, CanvasPoint(p - grip)));
        h->Step(4);
    };
    to(Anchored(Box("CuteBox")));
    ASSERT_TRUE(Mover(item)->brushCollided);
    to(engine::Vector2(0.0f, 0.0f));
    EXPECT_FALSE(Mover(item)->brushCollided);
    Lift();
    h->Advance(0.3f);
    ASSERT_NE(Mover(item), nullptr);
    EXPECT_NEAR(glm::distance(Anchored(item), start), 0.0f, 0.5f);
    EXPECT_EQ(manager->counter, 0);
}

TEST_F(KawaiSpookyTest, AnAcceptedItemIsCountedAtTheReleaseDropsInWithItsClipAndTheBoxDipsBack) {
    engine::Transform* box = Box("CuteBox")->transform();
    const engine::Vector3 rest = box->localPosition();
    DropIn("Teddy", "CuteBox");
    EXPECT_EQ(manager->counter, 1);
    EXPECT_EQ(Mover(Item("Teddy")), nullptr);  // no longer draggable
    engine::GameObject* teddy = h->Find("Canvas/CuteBox/Teddy");
    ASSERT_NE(teddy, nullptr);
    const engine::Vector3 end = h->Find("Canvas/CuteBox/Rest")->transform()->localPosition();
    h->Advance(0.5f);
    EXPECT_NEAR(teddy->transform()->localPosition().y, end.y + 100.0f, 1.0f);  // risen
    EXPECT_EQ(h->soundsPlayed("Kawaii"), 1);
    h->Advance(0.5f);
    EXPECT_NEAR(glm::distance(teddy->transform()->localPosition(), end), 0.0f, 0.5f);
    EXPECT_EQ(teddy->transform()->GetSiblingIndex(), 0);  // behind the box's front
    h->Advance(0.25f);
    EXPECT_LT(box->localPosition().y, rest.y - 10.0f);  // dipped
    h->Advance(0.3f);
    EXPECT_NEAR(glm::distance(box->localPosition(), rest), 0.0f, 1e-3f);
}

TEST_F(KawaiSpookyTest, TwoDipsOverlappingLeaveTheBoxAtRest) {
    engine::Transform* box = Box("SpookyBox")->transform();
    const engine::Vector3 rest = box->localPosition();
    DropIn("Ghost", "SpookyBox");
    DropIn("Spider", "SpookyBox");  // its dip starts while the ghost's still runs
    h->Advance(2.0f);
    EXPECT_NEAR(glm::distance(box->localPosition(), rest), 0.0f, 1e-3f);
}

TEST_F(KawaiSpookyTest, TheFourthDropCompletesTwoSecondsLaterAndOnceWhenAnEarlierWaitFindsAllFourIn) {
    DropIn("Ghost", "SpookyBox");
    DropIn("Teddy", "CuteBox");
    h->Advance(1.5f);
    EXPECT_EQ(completions, 0);
    // The third and fourth within a second: the third's wait already finds all four in.
    DropIn("Spider", "SpookyBox");
    const float third = Now();
    DropIn("Bunny", "CuteBox");
    EXPECT_EQ(manager->counter, 4);
    EXPECT_TRUE(manager->RemainingMoves().empty());
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 3.0f));
    EXPECT_NEAR(Now() - third, 2.0f * KawaiSpookyManager::kWaitSeconds, 2 * kFrame);
    EXPECT_EQ(manager->stepCanvas->renderMode, engine::RenderMode::WorldSpace);
    h->Advance(2.0f);
    EXPECT_EQ(completions, 1);
}

TEST(KawaiSpookyData, FewerThanFourItemsIsOneError) {
    engine::RegisterUiTypes();  // the plain harness has no interface
    engine::Json level = engine::Json::parse(controller_test::LevelJsonOf("kawaiSpooky"));
    for (auto& child : level["children"])
        if (child["name"] == "Canvas")
            for (auto& group : child["children"])
                if (group["name"] == "Items") group["children"].erase(group["children"].begin());
    const auto errors = controller_test::ErrorsAtStart(level.dump(), "kawaiSpooky with three items");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("holds 3 items and completes after 4"), std::string::npos) << errors[0];
}

}  // namespace
