// The place-frog level: what differs from the puzzle level: no interface test in the gate, a pop
// at every landing, and at the goal the bones' wiggle with "RatSound", all at once.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/gameplay/GameManager.h"
#include "framework/events/EventsManager.h"
#include "levels/drag/PlaceFrog/PuzzleDragManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::EventsManager;
using Velmora::Trickset::PlaceFrog::PuzzleDragManager;

class PlaceFrogTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("PlaceFrog");
        manager = h->levelObject()->GetComponent<PuzzleDragManager>();
        ASSERT_NE(manager, nullptr);
    }
    void Place(const std::string& piece) {
        ASSERT_TRUE(h->drag(piece, "Frog/" + piece + "Place", 0.3f));
        h->Advance(0.9f);
    }
    float Angle(const char* name) { return Obj(name)->transform()->localEulerAngles().z; }
    PuzzleDragManager* manager = nullptr;
};

// While the scene's fade-in still holds the pointer over the interface, a drag goes on.
// (The harness refuses gestures on covered pieces, so the touch is injected as it comes.)
TEST(PlaceFrogGate, ADragOverTheInterfaceGoesOn) {
    RegisterLevelTypes();
    harness::GameplayHarness h;
    ASSERT_TRUE(h.PlayLevel("PlaceFrog"));
    h.Step();
    const engine::Camera* camera = h.gameManager()->mainCamera.get();
    ASSERT_NE(camera, nullptr);
    const engine::Vector3 head = h.Find("Head")->transform()->position();
    engine::Input::InjectTouchDown(0, head, *camera);
    h.Step();
    ASSERT_TRUE(EventsManager::IsPointerOverUI());
    auto* manager = h.levelObject()->GetComponent<PuzzleDragManager>();
    EXPECT_EQ(manager->selectedItem.get(), h.Find("Head"));
    engine::Input::InjectTouchMove(0, head + engine::Vector3(0, 2, 0), *camera);
    h.Step();
    EXPECT_NEAR(h.Find("Head")->transform()->position().y, head.y + 2.0f, 0.01f);
    engine::Input::InjectTouchUp(0, head + engine::Vector3(0, 2, 0), *camera);
    h.Step();
}

// Each landing pops the piece (0.15 s out, 0.15 s back) and leaves its scale exact.
TEST_F(PlaceFrogTest, EveryLandingPopsThePiece) {
    ASSERT_TRUE(h->drag("Body", "Frog/BodyPlace", 0.3f));
    h->Advance(0.6f);  // the landing ends at 0.5 s
    EXPECT_GT(Obj("Body")->transform()->localScale().x, 1.02f);
    h->Advance(0.4f);
    EXPECT_FLOAT_EQ(Obj("Body")->transform()->localScale().x, 1.0f);
    EXPECT_EQ(h->soundsPlayed("RatSound"), 0);
}

// The last landing starts its pop, every bone's wiggle and "RatSound" together; a piece without
// a bone (the head) does not turn; all end exactly where they started, and the request
// follows once.
TEST_F(PlaceFrogTest, TheGoalWigglesTheBonesWithTheRatSound) {
    Place("Head");
    manager->counter = 3;  // as if the body and the left leg were in
    const float foot = Angle("LeftFoot"), head = Angle("Head");
    ASSERT_TRUE(h->drag("RightLeg", "Frog/RightLegPlace", 0.3f));
    h->Advance(0.6f);
    EXPECT_EQ(h->soundsPlayed("RatSound"), 1);
    EXPECT_GT(Angle("LeftFoot") - foot, 3.0f);  // on its way to +12
    EXPECT_GT(Angle("RightFoot"), 3.0f);
    EXPECT_FLOAT_EQ(Angle("Head"), head);
    EXPECT_GT(Obj("RightLeg")->transform()->localScale().x, 1.02f);  // the pop runs beside the wiggle
    h->Advance(0.5f);
    EXPECT_NEAR(Angle("LeftFoot"), foot, 1e-3f);
    EXPECT_FLOAT_EQ(Obj("RightLeg")->transform()->localScale().x, 1.0f);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(h->soundsPlayed("RatSound"), 1);
}

}  // namespace
