// The crow level: what differs from the trigger-sort family: stones fill the pitcher's places in
// drop order and each raises the water's mask by 0.75; a miss goes back in 0.25 s; while a stone
// is on its way in (its 0.35 s wait included) the next release goes home; the shared static flag
// starts clear; the places are checked against the stones at load and never indexed past; and
// the crow drinks, completing 2.75 s after the last stone's clip.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteMask.h"
#include "levels/drag/ThirstyCrow/CrowStoneManager.h"
#include "tests/levels/drag/templates/LevelDataEdit.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::ThirstyCrow::CrowStoneManager;

class ThirstyCrowTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("ThirstyCrow");
        manager = h->levelObject()->GetComponent<CrowStoneManager>();
        ASSERT_NE(manager, nullptr);
    }
    float ClipTime(const std::string& clip, int nth) const {
        int n = 0;
        for (const auto& s : h->sounds())
            if (s.clip == clip && n++ == nth) return static_cast<float>(s.frame) * h->config().frameSeconds;
        return -1.0f;
    }
    CrowStoneManager* manager = nullptr;
};

// Whichever stone is dropped first takes the first place; each landing raises the mask (and the
// water it shows) by 0.75.
TEST_F(ThirstyCrowTest, StonesFillThePlacesInDropOrderAndRaiseTheWater) {
    const float maskY = Pos("WaterMask").y;
    const float maskTop = Obj("WaterMask")->GetComponent<engine::SpriteMask>()->bounds().max().y;
    ASSERT_TRUE(h->drag("Stone4", "Pitcher/Mouth", 0.3f));
    h->Advance(1.2f);
    EXPECT_NEAR(glm::distance(Pos("Stone4"), Pos("Yard/Place1")), 0.0f, 1e-3f);
    EXPECT_NEAR(Pos("WaterMask").y, maskY + 0.75f, 1e-3f);
    EXPECT_NEAR(Obj("WaterMask")->GetComponent<engine::SpriteMask>()->bounds().max().y, maskTop + 0.75f, 1e-3f);
    ASSERT_TRUE(h->drag("Stone1", "Pitcher/Mouth", 0.3f));
    h->Advance(1.2f);
    EXPECT_NEAR(glm::distance(Pos("Stone1"), Pos("Yard/Place2")), 0.0f, 1e-3f);
    EXPECT_NEAR(Pos("WaterMask").y, maskY + 1.5f, 1e-3f);
    EXPECT_EQ(manager->counter, 2);
}

// A stone let go beside the pitcher returns in 0.25 s; one let go in the pitcher while the last is
// still on its way in returns too, and the places stay one per stone.
TEST_F(ThirstyCrowTest, MissesAndDropsDuringAPlacementGoHome) {
    const engine::Vector3 home2 = Pos("Stone2");
    ASSERT_TRUE(h->drag("Stone2", engine::Vector3(-3.0f, -2.0f, 0.0f), 0.3f));
    h->Advance(0.3f);
    EXPECT_NEAR(glm::distance(Pos("Stone2"), home2), 0.0f, 1e-3f);
    EXPECT_NEAR(Obj("Stone2")->transform()->localScale().x, 1.0f, 1e-3f);

    ASSERT_TRUE(h->drag("Stone3", "Pitcher/Mouth", 0.3f));
    // The next one right away: the first is in its 0.35 s wait.
    const engine::Vector3 home5 = Pos("Stone5");
    ASSERT_TRUE(h->drag("Stone5", "Pitcher/Mouth", 0.1f));
    h->Advance(1.0f);
    EXPECT_EQ(manager->counter, 1);
    EXPECT_NEAR(glm::distance(Pos("Stone3"), Pos("Yard/Place1")), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(Pos("Stone5"), home5), 0.0f, 1e-3f);
}

// The static flag left set by an earlier run is clear when the level starts.
TEST(ThirstyCrowFlag, TheSharedFlagStartsClear) {
    RegisterLevelTypes();
    harness::GameplayHarness h;
    CrowStoneManager::isPlacable = true;  // as a stone over the pitcher leaves it when Home is pressed
    ASSERT_TRUE(h.PlayLevel("ThirstyCrow"));
    h.Advance(0.4f);
    EXPECT_FALSE(CrowStoneManager::isPlacable);
}

// Fewer places than stones is one error at load.
TEST(ThirstyCrowData, FewerPlacesThanStonesIsOneErrorAtLoad) {
    std::string json = controller_test::LevelJsonOf("ThirstyCrow");
    ASSERT_TRUE(controller_test::Edit(json, ",\n        {\"ref\": \"Yard/Place5\"}", ""));
    const auto errors = controller_test::ErrorsAtStart(json, "ThirstyCrowEdited.json");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("placableItems"), std::string::npos);
}

// The last stone empties the pitcher and the crow drinks; completion 2.75 s after its clip.
TEST_F(ThirstyCrowTest, TheCrowDrinksAfterTheLastStone) {
    manager->counter = 4;  // as if four were in
    ASSERT_TRUE(h->drag("Stone1", "Pitcher/Mouth", 0.3f));
    h->Advance(4.0f);
    EXPECT_EQ(completions, 1);
    const float clip = ClipTime("ThirstyCrow_stoneDrop", 0);
    ASSERT_GE(clip, 0.0f);
    EXPECT_NEAR(completedAt - clip, 2.75f, 0.05f);
    EXPECT_FALSE(Obj("WaterMask")->activeSelf());
    EXPECT_NEAR(Obj("Crow")->transform()->eulerAngles().z, 60.0f, 0.1f);
}

}  // namespace
