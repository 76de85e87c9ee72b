// The nail-paint level: five nails onto their fingertips, numbered clips, completion event at once.
#include <string>

#include <gtest/gtest.h>

#include "levels/drag/NailPaint/NailsDragManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::NailPaint::NailsDragManager;

// Drags numbered nails onto places of the same number and checks the clips, the return after a
// miss and the lifting of a held nail. Place waits out a landing; the miss test drags directly
// because it looks at the very frame of the release.
class NailPaintTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("NailPaint");
        manager = h->levelObject()->GetComponent<NailsDragManager>();
        ASSERT_NE(manager, nullptr);
    }
    void Place(int i) {
        ASSERT_TRUE(h->drag("Nail" + std::to_string(i), "Place" + std::to_string(i), 0.3f));
        h->Advance(0.55f);
    }
    NailsDragManager* manager = nullptr;
};

TEST_F(NailPaintTest, TheClipFollowsTheStoredIndexNotThePlacementOrder) {
    Place(4);
    Place(2);
    ASSERT_GE(h->sounds().size(), 2u);
    // Clip numbers are the nail's number less one: nail 4 plays nailDrop3 and nail 2 plays
    // nailDrop1. Counting by placement would have begun with nailDrop0.
    EXPECT_EQ(h->soundsPlayed("nailDrop3"), 1);
    EXPECT_EQ(h->soundsPlayed("nailDrop1"), 1);
    EXPECT_EQ(h->soundsPlayed("nailDrop0"), 0);
}

TEST_F(NailPaintTest, AMissReappearsAtThePickPointWithZeroDepthInTheSameFrame) {
    engine::GameObject* nail = Obj("Nail1");
    // The nail starts at depth 3, so a zero depth afterwards can only come from the miss.
    nail->transform()->SetPosition(Pos("Nail1") + engine::Vector3(0.0f, 0.0f, 3.0f));
    const engine::Vector3 start = Pos("Nail1");
    ASSERT_TRUE(h->drag("Nail1", Pos("Place1") + engine::Vector3(0.5f, 0.0f, 0.0f), 0.3f));
    // No time is advanced after the drag, so a glide back would fail here.
    EXPECT_NEAR(glm::distance(Pos("Nail1"), engine::Vector3(start.x, start.y, 0.0f)), 0.0f, 1e-4f);
    EXPECT_EQ(Layer("Nail1"), "Default");
    EXPECT_EQ(manager->counter, 0);
    EXPECT_EQ(h->sounds().size(), 0u);
}

// The lift moves one renderer; a nail drawn with a separate shine on top would lose it while held.
TEST_F(NailPaintTest, EveryPictureOfAHeldNailIsLiftedWithIt) {
    for (int i = 1; i <= 5; ++i) {
        const std::string nail = "Nail" + std::to_string(i);
        SCOPED_TRACE(nail);
        ASSERT_TRUE(h->press(nail));
        h->Advance(0.1f);
        for (engine::SpriteRenderer* r : Obj(nail)->GetComponentsInChildren<engine::SpriteRenderer>(true))
            EXPECT_EQ(r->sortingLayerName, "Picked") << r->gameObject()->name;
        ASSERT_TRUE(h->release());
        h->Advance(0.1f);
    }
}

}  // namespace
