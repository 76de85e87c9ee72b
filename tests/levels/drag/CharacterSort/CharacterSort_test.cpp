// The character-sort level: what differs from the slot-drag family: the 1-unit placing distance,
// the drag kept above the banner strip, the miss that stays turned with layer and order put back,
// the goal counted against the characters there at start, and the completion on unscaled time.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/camera/CameraViewportHandler.h"
#include "levels/common/BannerSafe.h"
#include "levels/drag/CharacterSort/CharacterSortDragManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::CharacterSort::CharacterSortDragManager;

class CharacterSortTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("CharacterSort");
        manager = h->levelObject()->GetComponent<CharacterSortDragManager>();
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        GameplayLevelTest::TearDown();
    }
    void Place(const std::string& name) {
        ASSERT_TRUE(h->drag(name, "Homes/" + name + "Home/" + name + "Place", 0.3f));
        h->Advance(0.6f);
    }
    CharacterSortDragManager* manager = nullptr;
};

struct DistanceCase {
    const char* name;
    float off;  // world units right of the place
    bool lands;
};

class CharacterSortDistance : public CharacterSortTest, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(CharacterSortDistance, PlacesStrictlyWithinOneUnit) {
    const DistanceCase& c = GetParam();
    ASSERT_TRUE(h->drag("Cat", Pos("CatPlace") + engine::Vector3(c.off, 0, 0), 0.3f));
    h->Advance(0.6f);
    EXPECT_EQ(manager->placedCharacterCount, c.lands ? 1 : 0);
    EXPECT_NEAR(glm::distance(Pos("Cat"), Pos("CatPlace")), c.lands ? 0.0f : c.off, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Edge, CharacterSortDistance,
                         ::testing::Values(DistanceCase{"Inside", 0.98f, true}, DistanceCase{"Outside", 1.02f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Dragged to the very bottom of the view, a character stops half its height above the banner
// strip; x follows freely.
TEST_F(CharacterSortTest, ACharacterStaysAboveTheBannerStrip) {
    engine::Camera* camera = manager->stepCamera();
    ASSERT_NE(camera, nullptr);
    const auto* view = ::CameraViewportHandler::Instance.get();
    const float bottom = view ? view->_bc.y : camera->transform()->position().y - camera->orthographicSize;
    const float half = Obj("Dog")->GetComponent<engine::SpriteRenderer>()->bounds().extents.y;
    const float inset = Velmora::Trickset::Common::BottomBannerInset(camera);  // the ad facade's banner
    ASSERT_GT(inset, 0.0f);
    ASSERT_TRUE(h->touchDown(0, "Dog"));
    h->Step();
    ASSERT_TRUE(h->touchMove(0, engine::Vector3(1.0f, bottom + 0.1f, 0.0f)));
    h->Step(2);
    EXPECT_NEAR(Pos("Dog").y, bottom + inset + half, 0.05f);
    EXPECT_NEAR(Pos("Dog").x, 1.0f, 0.05f);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
}

// A miss stays where it fell, turned to its place, with its layer and order both put back.
TEST_F(CharacterSortTest, AMissStaysTurnedWithLayerAndOrderBack) {
    auto* r = Obj("Bird")->GetComponent<engine::SpriteRenderer>();
    const int order = r->sortingOrder;
    ASSERT_TRUE(h->drag("Bird", engine::Vector3(0, -1, 0), 0.3f));
    h->Advance(0.5f);
    EXPECT_NEAR(Pos("Bird").y, -1.0f, 0.05f);
    EXPECT_NEAR(Obj("Bird")->transform()->eulerAngles().z, 0.0f, 0.01f);
    EXPECT_EQ(r->sortingLayerName, "Default");
    EXPECT_EQ(r->sortingOrder, order);
}

// A landed character moved out of the level object drops out of the refreshed list; the goal
// still needs every character there at start.
TEST_F(CharacterSortTest, TheGoalIsTheCountFixedAtStart) {
    Place("Dog");
    Obj("Dog")->transform()->SetParent(nullptr, true);
    Place("Cat");
    Place("Bird");
    h->Advance(1.5f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(manager->isLevelComplete);
    Place("Fish");
    h->Advance(1.5f);
    EXPECT_EQ(completions, 1);
}

// The completion event comes 1 s after the last landing also while the game's time is frozen.
TEST_F(CharacterSortTest, TheCompletionFollowsOnUnscaledTime) {
    manager->placedCharacterCount = 3;  // as if the others were in
    ASSERT_TRUE(h->drag("Fish", "Homes/FishHome/FishPlace", 0.3f));
    ASSERT_TRUE(h->AdvanceUntil([&] { return manager->isLevelComplete; }, 1.0f));  // the landing has ended
    engine::Time::SetTimeScale(0.0f);
    const float landed = Now();
    h->Advance(1.2f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - landed, 1.0f, 0.05f);
    EXPECT_FLOAT_EQ(Obj("Background")->transform()->localScale().x, 2.0f);
}

}  // namespace
