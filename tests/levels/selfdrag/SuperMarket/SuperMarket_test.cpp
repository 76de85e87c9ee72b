// What SuperMarket adds to the self-drag family and its walk-in queue: goods wait while a
// shopper walks; the wished type dropped anywhere hops into the basket and sends the shopper
// out; any other type shakes (keeping its lifted scale) and goes home, still clickable; the last
// shopper out completes the level at once; and the goods' picture names and spawn points are
// checked at load.
#include <algorithm>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "levels/selfdrag/SuperMarket/SuperMarketManager.h"
#include "tests/levels/drag/templates/LevelDataEdit.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tools/harness/Manifest.h"

namespace {

namespace S = Velmora::Trickset::SuperMarket;

class SuperMarketTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("SuperMarket");
        manager = h->levelObject()->GetComponent<S::SuperMarketManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_EQ(manager->spawnedItemList.size(), 5u);
    }
    bool Arrived() { return h->AdvanceUntil([&] { return manager->spawnedItemList[0]->clickable; }, 2.0f); }
    S::Item* Good(bool wished) const {
        const S::ItemType wish = manager->currentSpawnedCharacter->itemToBuy;
        for (const auto& g : manager->spawnedItemList)
            if ((g->itemType == wish) == wished && g->gameObject()->activeSelf()) return g.get();
        return nullptr;
    }
    S::SuperMarketManager* manager = nullptr;
};

TEST_F(SuperMarketTest, GoodsWaitWhileTheShopperWalksIn) {
    S::Item* good = manager->spawnedItemList[0].get();
    ASSERT_TRUE(h->press(good->gameObject()));
    EXPECT_FALSE(good->pressed);
    ASSERT_TRUE(h->release());
    ASSERT_TRUE(Arrived());
    EXPECT_TRUE(manager->currentSpawnedCharacter->thoughtRenderer->gameObject()->activeSelf());
    EXPECT_NEAR(manager->currentSpawnedCharacter->transform()->position().x, 2.0f, 1e-4f);
}

TEST_F(SuperMarketTest, AnotherTypeShakesKeepingItsScaleThenGoesHomeStillClickable) {
    ASSERT_TRUE(Arrived());
    S::Item* good = Good(false);
    ASSERT_NE(good, nullptr);
    const engine::Vector3 home = good->transform()->position();
    ASSERT_TRUE(h->drag(good->gameObject(), manager->backet.get(), 0.4f));
    h->Advance(0.3f);  // shaking
    EXPECT_NEAR(good->transform()->localScale().x, 1.1f, 1e-3f);
    h->Advance(0.8f);
    EXPECT_NEAR(glm::distance(good->transform()->position(), home), 0.0f, 1e-3f);
    EXPECT_NEAR(good->transform()->localScale().x, 1.0f, 1e-3f);
    EXPECT_TRUE(good->clickable);
    EXPECT_TRUE(good->gameObject()->activeSelf());
    EXPECT_EQ(h->soundsPlayed("SuperMarket_supermarketwrong"), 1);
    EXPECT_EQ(manager->_characterIndex, 0);
}

TEST_F(SuperMarketTest, TheWishedTypeDroppedAnywhereIsBoughtAndTheShopperLeaves) {
    ASSERT_TRUE(Arrived());
    S::Item* good = Good(true);
    ASSERT_NE(good, nullptr);
    S::SuperMarketCharacter* first = manager->currentSpawnedCharacter.get();
    ASSERT_TRUE(h->drag(good->gameObject(), engine::Vector3(3.5f, 7.5f, 0.0f), 0.3f));  // far from the basket
    EXPECT_TRUE(good->Bought());
    for (const auto& g : manager->spawnedItemList) EXPECT_FALSE(g->clickable);  // none while it hops in
    h->Advance(0.6f);
    EXPECT_FALSE(good->gameObject()->activeSelf());
    EXPECT_FALSE(first->thoughtRenderer->gameObject()->activeSelf());
    h->Advance(1.0f);
    EXPECT_NEAR(first->transform()->position().x, -10.0f, 1e-4f);  // walked out, left there
    EXPECT_EQ(manager->_characterIndex, 1);
    EXPECT_NE(manager->currentSpawnedCharacter.get(), first);
}

TEST_F(SuperMarketTest, TheLastShopperOutCompletesAtOnce) {
    ASSERT_TRUE(Arrived());
    manager->_characterIndex = static_cast<int>(manager->charactersData.size()) - 1;
    ASSERT_TRUE(h->drag(Good(true)->gameObject(), manager->backet.get(), 0.3f));
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 3.0f));
    EXPECT_NEAR(manager->currentSpawnedCharacter->transform()->position().x, -10.0f, 1e-3f);
    EXPECT_GE(uiHiddenAt, 0.0f);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
}

struct DataFault {
    const char* name;
    const char* from;
    const char* to;
    const char* error;  // a piece of the first error
};

class SuperMarketData : public ::testing::TestWithParam<DataFault> {};

TEST_P(SuperMarketData, IsCheckedAtLoad) {
    const auto entry = harness::ProjectLevel("SuperMarket");
    ASSERT_TRUE(entry);
    const std::string prefab = "Level" + std::to_string(entry->number);
    std::string json = controller_test::LevelJson(prefab);
    ASSERT_TRUE(controller_test::Edit(json, GetParam().from, GetParam().to));
    const std::vector<std::string> errors = controller_test::ErrorsAtStart(json, prefab + ".json");
    // One error names the fault (a good left out may leave a wish unservable: a second one).
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find(GetParam().error), std::string::npos) << errors[0];
}

INSTANTIATE_TEST_SUITE_P(
    Table, SuperMarketData,
    ::testing::Values(DataFault{"lowerCaseName", "name=Hat.png", "name=hat.png", "names no ItemType"},
                      DataFault{"fewerSpawnPoints",
                                "{\"ref\": \"Shelves/Point4\"},\n        {\"ref\": \"Shelves/Point5\"},\n        "
                                "{\"ref\": \"Shelves/Point6\"}",
                                "{\"ref\": \"Shelves/Point4\"}", "itemSpawnPoints has"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
