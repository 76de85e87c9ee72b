// PaperMetal: an item over the other bin slides home in 0.25 s, and so does one whose flag the
// end of an unrelated contact cleared while it still touched its own bin; a thrown item arcs to
// its bin's rim, falls to its resting place, lands with its clip, the bin bounces back to its
// resting scale and the item is gone and counted; the fourth landing completes the level 2 s
// later, once; fewer than four items is one error at start.
#include <string>
#include <utility>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Json.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/UiTypes.h"
#include "levels/drag/PaperMetal/ItemMover.h"
#include "levels/drag/PaperMetal/PaperMetalManager.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tests/levels/drag/templates/LevelDataEdit.h"

namespace {

using namespace Velmora::Trickset::PaperMetal;

constexpr float kFrame = 1.0f / 60.0f;

class PaperMetalTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("PaperMetal");
        manager = h->levelObject()->GetComponent<PaperMetalManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    engine::GameObject* Item(const char* name) const { return h->Find(std::string("Canvas/Items/") + name); }
    engine::GameObject* Bins(const char* name) const { return h->Find(std::string("Canvas/Bins/") + name); }
    engine::Vector2 Anchored(const engine::GameObject* o) const {
        return o->GetComponent<engine::RectTransform>()->anchoredPosition();
    }
    engine::Vector3 CanvasPoint(engine::Vector2 p) const {
        return manager->stepCanvas->transform()->TransformPoint(engine::Vector3(p, 0.0f));
    }
    /// A finger down on the item; the grip (canvas units) measured by moving it onto the item's middle.
    void Press(engine::GameObject* item) {
        ASSERT_TRUE(h->touchDown(0, item));
        h->Step();
        const engine::Vector2 before = Anchored(item);
        ASSERT_TRUE(h->touchMove(0, CanvasPoint(before)));
        h->Step();
        grip_ = Anchored(item) - before;
    }
    /// The held item's middle carried in steps to `to` (canvas units of its parent).
    void Glide(engine::GameObject* item, engine::Vector2 to) {
        const engine::Vector2 from = Anchored(item);
        for (int k = 1; k <= 10; ++k) {
            ASSERT_TRUE(h->touchMove(0, CanvasPoint(from + (to - from) * (static_cast<float>(k) / 10.0f) - grip_)));
            h->Step();
        }
        h->Step(3);
    }
    void Lift() {
        ASSERT_TRUE(h->touchUp(0));
        h->Step();
    }
    /// Let go over the middle of the bin's opening.
    void Throw(const char* item, const char* bin) {
        Press(Item(item));
        Glide(Item(item), Anchored(Bins(bin)) + engine::Vector2(0.0f, 120.0f));
        Lift();
    }
    PaperMetalManager* manager = nullptr;
    engine::Vector2 grip_{0.0f};
};

struct Wrong {
    const char* name;
    const char* item;
    const char* bin;
};

class PaperMetalWrongBinTest : public PaperMetalTest, public ::testing::WithParamInterface<Wrong> {};

TEST_P(PaperMetalWrongBinTest, ItSlidesHomeInAQuarterSecond) {
    engine::GameObject* item = Item(GetParam().item);
    const engine::Vector2 start = Anchored(item);
    Throw(GetParam().item, GetParam().bin);
    h->Advance(0.25f + 2 * kFrame);
    ASSERT_NE(item->GetComponent<ItemMover>(), nullptr);
    EXPECT_NEAR(glm::distance(Anchored(item), start), 0.0f, 0.5f);
    EXPECT_TRUE(item->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Drop, PaperMetalWrongBinTest,
                         ::testing::Values(Wrong{"PaperIntoTheMetalBin", "Newspaper", "MetalBin"},
                                           Wrong{"MetalIntoThePaperBin", "Can", "PaperBin"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PaperMetalTest, TheEndOfAnUnrelatedContactClearsTheFlagWhileItStillTouchesItsBin) {
    // A loose trigger inside the paper bin's opening.
    engine::GameObject* leaf = engine::GameObject::Create("Leaf", Bins("PaperBin")->transform()->parent());
    auto* rect = leaf->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition({-150.0f, -250.0f});
    rect->SetSizeDelta({100.0f, 100.0f});
    auto* box = leaf->AddComponent<engine::BoxCollider2D>();
    box->SetSize({100.0f, 100.0f});
    box->SetIsTrigger(true);
    h->Step();
    engine::GameObject* item = Item("Newspaper");
    const engine::Vector2 start = Anchored(item);
    Press(item);
    Glide(item, {-150.0f, -250.0f});
    ASSERT_TRUE(item->GetComponent<ItemMover>()->brushCollided);
    Glide(item, {-350.0f, -250.0f});  // off the leaf, still over the bin
    EXPECT_FALSE(item->GetComponent<ItemMover>()->brushCollided);
    Lift();
    h->Advance(0.3f);
    EXPECT_NEAR(glm::distance(Anchored(item), start), 0.0f, 0.5f);
}

TEST_F(PaperMetalTest, AThrownItemArcsOverTheRimLandsAndIsGoneAndTheBinBouncesBack) {
    engine::GameObject* can = Item("Can");
    engine::Transform* bin = Bins("MetalBin")->transform();
    const engine::Vector3 rest = bin->localScale();
    Throw("Can", "MetalBin");
    EXPECT_EQ(can->GetComponent<ItemMover>(), nullptr);
    EXPECT_EQ(can->transform()->parent(), Bins("MetalBin")->transform()->parent());
    EXPECT_EQ(can->transform()->GetSiblingIndex(), 2);
    h->Advance(manager->throwDuration);
    EXPECT_NEAR(glm::distance(can->transform()->localPosition(), Bins("MetalTop")->transform()->localPosition()), 0.0f, 8.0f);
    EXPECT_EQ(manager->counter, 0);
    h->Advance(manager->fallDuration + 2 * kFrame);
    EXPECT_FALSE(can->activeSelf());
    EXPECT_EQ(h->soundsPlayed("metal1"), 1);
    EXPECT_EQ(manager->counter, 1);
    h->Advance(manager->containerBounceDuration + 2 * kFrame);
    EXPECT_NEAR(glm::distance(bin->localScale(), rest), 0.0f, 1e-3f);
}

TEST_F(PaperMetalTest, TheFourthLandingCompletesTwoSecondsLaterOnce) {
    // Each after the one before has landed: an item in the air is a contact whose end clears
    // the flag of one carried past it.
    for (const auto& [item, bin] : {std::pair{"Newspaper", "PaperBin"}, std::pair{"Can", "MetalBin"},
                                    std::pair{"Box", "PaperBin"}, std::pair{"Bolt", "MetalBin"}}) {
        Throw(item, bin);
        if (std::string(item) != "Bolt") h->Advance(1.0f);
    }
    EXPECT_EQ(completions, 0);
    ASSERT_TRUE(h->AdvanceUntil([&] { return manager->counter == 4; }, 2.0f)) << manager->counter;
    const float landed = Now();
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 3.0f));
    EXPECT_NEAR(Now() - landed, 2.0f * PaperMetalManager::kWaitSeconds, 2 * kFrame);
    EXPECT_EQ(manager->stepCanvas->renderMode, engine::RenderMode::WorldSpace);
    h->Advance(2.0f);
    EXPECT_EQ(completions, 1);
}

TEST(PaperMetalData, FewerThanFourItemsIsOneError) {
    engine::RegisterUiTypes();  // the plain harness has no interface
    engine::Json level = engine::Json::parse(controller_test::LevelJsonOf("PaperMetal"));
    for (auto& child : level["children"])
        if (child["name"] == "Canvas")
            for (auto& group : child["children"])
                if (group["name"] == "Items") group["children"].erase(group["children"].begin());
    const auto errors = controller_test::ErrorsAtStart(level.dump(), "PaperMetal with three items");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("holds 3 items and completes after 4"), std::string::npos) << errors[0];
}

}  // namespace
