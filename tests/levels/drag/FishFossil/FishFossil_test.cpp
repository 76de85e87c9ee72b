// The fish-fossil level: what differs from the slot-drag family: the banner-safe drag, the
// strict 0.5 placing distance with each bone taking only its own place, the miss that stays and
// turns, and no pick while a bone lands.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "ads/AdsManager.h"
#include "framework/camera/CameraViewportHandler.h"
#include "framework/gameplay/GameManager.h"
#include "levels/drag/FishFossil/FossilDragManager.h"
#include "tests/levels/common/StraightTouch.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::FishFossil::FossilDragManager;

class FishFossilTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("FishFossil");
        manager = h->levelObject()->GetComponent<FossilDragManager>();
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override {
        if (handler) CameraViewportHandler::Instance = handler;
        GameplayLevelTest::TearDown();
    }
    void Touch(engine::Vector3 from, engine::Vector3 to, int frames, bool hold = false) {
        level_test::StraightTouch(*h, from, to, frames, hold);
    }
    FossilDragManager* manager = nullptr;
    engine::Ref<CameraViewportHandler> handler;
};

// Dragged to the bottom edge, a bone stops half its height above inset + view bottom.
TEST_F(FishFossilTest, ABoneStaysAboveTheBanner) {
    struct Case { const char* name; bool ads; bool viewportHandler; };
    const Case cases[] = {{"no ad facade", false, true}, {"with the ad facade", true, true},
                          {"no viewport handler", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const engine::Ref<AdsManager> facade = AdsManager::instance;  // the service object's
        if (c.ads) h->InstallAds();
        else AdsManager::instance.reset();
        handler = CameraViewportHandler::Instance;
        if (!c.viewportHandler) CameraViewportHandler::Instance.reset();
        engine::Camera* cam = h->gameManager()->mainCamera.get();
        const float inset = c.ads ? 76.0f / static_cast<float>(engine::Screen::height()) * 2.0f * cam->orthographicSize : 0.0f;
        const float bottom = c.viewportHandler && handler ? handler->_bc.y
                                                          : cam->transform()->position().y - cam->orthographicSize;
        Touch(Pos("Rib1"), engine::Vector3(0.4f, bottom + 0.05f, 0.0f), 40, true);  // pick tweens over
        const float half = Obj("Rib1")->GetComponent<engine::SpriteRenderer>()->bounds().extents.y;
        EXPECT_NEAR(Pos("Rib1").y, inset + bottom + half, 1e-3f);
        engine::Input::InjectTouchUp(0, Pos("Rib1"), *cam);
        h->Step();
        if (!c.viewportHandler) CameraViewportHandler::Instance = handler;
        if (!c.ads) AdsManager::instance = facade;
    }
}

// Each bone takes only its own place, strictly closer than 0.5; a miss stays where it was dropped,
// turned to its place's angle and back at scale 1 in 0.25 s.
TEST_F(FishFossilTest, PlacingDistanceAndTheStayingMiss) {
    struct Case { const char* name; const char* place; float dx; bool placed; };
    const Case cases[] = {{"0.49 from its own place", "Rib2Place", 0.49f, true},
                          {"0.5 from its own place", "Rib2Place", 0.5f, false},
                          {"on another bone's place", "Rib1Place", 0.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        engine::GameObject* rib = Obj("Rib2");
        manager->selectedItem = rib;
        manager->activeRenderer = Obj("Rib2Place");
        rib->transform()->SetPosition(Pos(c.place) + engine::Vector3(c.dx, 0.0f, 0.0f));
        manager->CheckDistance();
        EXPECT_EQ(manager->isPlacable, c.placed);
        manager->selectedItem.reset();
        manager->activeRenderer.reset();
        if (c.placed) continue;
        // (a hair further for the gesture: the pointer's world point carries float rounding)
        const engine::Vector3 drop = Pos(c.place) + engine::Vector3(c.dx + 0.02f, 0.0f, 0.0f);
        Touch(Pos("Rib2"), drop, 20);
        h->Advance(0.3f);
        EXPECT_LT(glm::distance(Pos("Rib2"), drop), 1e-3f);
        EXPECT_NEAR(Obj("Rib2")->transform()->localScale().x, 1.0f, 1e-3f);
        EXPECT_NEAR(Obj("Rib2")->transform()->eulerAngles().z, Obj("Rib2Place")->transform()->eulerAngles().z, 0.5f);
        EXPECT_EQ(manager->counter, 0);
    }
}

TEST_F(FishFossilTest, APressDuringALandingPicksNothing) {
    ASSERT_TRUE(h->drag("Skull", "SkullPlace", 0.3f));
    EXPECT_TRUE(manager->isPlacing);
    ASSERT_TRUE(h->press("Tail"));
    EXPECT_FALSE(manager->isDragging);
    ASSERT_TRUE(h->release());
    h->Advance(0.6f);
    EXPECT_FALSE(manager->isPlacing);
    EXPECT_EQ(manager->counter, 1);
    EXPECT_EQ(h->soundsPlayed("fosilPlace"), 1);
    EXPECT_EQ(Obj("Skull")->GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Picked");
}

}  // namespace
