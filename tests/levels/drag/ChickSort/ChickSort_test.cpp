// The chick-sort level: the duckling trails the finger at moveSpeed, never below the banner by its
// joined drawn bounds; a release within 2 of any spot sends the chick to the first spot and the
// family off, completing 4.5 s after the release; elsewhere it stays.
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "levels/common/BannerSafe.h"
#include "levels/drag/ChickSort/ChickSortManager.h"
#include "tests/levels/common/StraightTouch.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::ChickSort::ChickSortManager;

class ChickSortTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("ChickSort");
        manager = h->levelObject()->GetComponent<ChickSortManager>();
        ASSERT_NE(manager, nullptr);
    }
    void Touch(engine::Vector3 from, engine::Vector3 to, int frames, bool hold = false) {
        level_test::StraightTouch(*h, from, to, frames, hold);
    }
    ChickSortManager* manager = nullptr;
};

TEST_F(ChickSortTest, AReleaseAwayFromEverySpotLeavesTheDucklingThere) {
    ASSERT_TRUE(h->drag("Duckling", engine::Vector3(1.0f, -2.0f, 0.0f), 0.6f));
    const engine::Vector3 released = Pos("Duckling");
    h->Advance(0.5f);
    EXPECT_LT(glm::distance(Pos("Duckling"), released), 1e-4f);
    EXPECT_FALSE(manager->selectedGameObject);
    EXPECT_FALSE(GameBase::isInputDisabled);
    ASSERT_TRUE(h->press("Duckling"));
    EXPECT_TRUE(manager->isDragging) << "picked again";
    ASSERT_TRUE(h->release());
}

// The trailing step: 0 holds the duckling still, a step of 1 or more jumps to the point.
TEST_F(ChickSortTest, TheTrailFollowsMoveSpeed) {
    struct Case { float moveSpeed; bool still; };
    for (const Case& c : {Case{0.0f, true}, Case{600.0f, false}}) {
        SCOPED_TRACE(c.moveSpeed);
        manager->moveSpeed = c.moveSpeed;
        const engine::Vector3 start = Pos("Duckling");
        Touch(start, engine::Vector3(0.0f, -3.0f, 0.0f), 1, true);
        if (c.still) EXPECT_LT(glm::distance(Pos("Duckling"), start), 1e-3f);
        else EXPECT_LT(glm::distance(engine::Vector2(Pos("Duckling")), engine::Vector2(0.0f, -3.0f)), 1e-3f);
        engine::Input::InjectTouchUp(0, Pos("Duckling"), *h->gameManager()->mainCamera);
        h->Step();
    }
}

// Pulled below the view, the duckling's drawn bottom (its tear included) stops on the banner's top.
TEST_F(ChickSortTest, TheJoinedBoundsStayAboveTheBanner) {
    for (bool ads : {false, true}) {
        SCOPED_TRACE(ads);
        const engine::Ref<AdsManager> facade = AdsManager::instance;  // the service object's
        if (ads) h->InstallAds();
        else AdsManager::instance.reset();
        manager->moveSpeed = 600.0f;
        engine::Camera* cam = h->gameManager()->mainCamera.get();
        const float bottom = cam->transform()->position().y - cam->orthographicSize;
        const float inset = ads ? 76.0f / static_cast<float>(engine::Screen::height()) * 2.0f * cam->orthographicSize : 0.0f;
        Touch(Pos("Duckling"), engine::Vector3(0.0f, bottom + 0.05f, 0.0f), 2, true);
        const auto joined = Velmora::Trickset::Common::JoinedRendererBounds(*Obj("Duckling"));
        ASSERT_TRUE(joined.has_value());
        EXPECT_NEAR(joined->min().y, bottom + inset, 1e-3f);
        engine::Input::InjectTouchUp(0, Pos("Duckling"), *cam);
        h->Step();
        if (!ads) AdsManager::instance = facade;
    }
}

// Near the second spot: the chick still walks to the first; the family swims off and the level
// completes 4.5 s after the release.
TEST_F(ChickSortTest, ANearReleaseSendsTheChickToTheFirstSpot) {
    // The empty spot draws nothing and its family is not drawn there: a release at its point.
    ASSERT_TRUE(h->drag("Duckling", engine::Vector2(Pos("Spot2")), 0.8f));
    const float released = Now();
    EXPECT_TRUE(GameBase::isInputDisabled);
    h->Advance(0.6f);
    EXPECT_LT(glm::distance(Obj("Duckling")->transform()->localPosition(), Obj("Spot1")->transform()->localPosition()),
              1e-3f);
    ASSERT_TRUE(h->AdvanceUntil([this] { return completions > 0; }, 6.0f));
    EXPECT_NEAR(completedAt - released, 4.5f, 0.05f);
    EXPECT_NEAR(Obj("Family")->transform()->localPosition().x, -10.0f, 1e-3f);
    EXPECT_EQ(h->soundsPlayed("chickDuck"), 1);
    EXPECT_EQ(h->soundsPlayed("bigDuck"), 1);
}

}  // namespace
