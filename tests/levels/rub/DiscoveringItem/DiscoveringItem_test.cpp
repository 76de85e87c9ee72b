// The sweeping level: the dirt sweeps only under the held broom, each thing is found once with
// its sound, the rub loop follows the broom's movement, the completion comes 1.5 s after the
// last find with input stopped first, and the swipe flag and a missing card are handled.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "levels/rub/DiscoveringItem/Broom.h"
#include "levels/rub/DiscoveringItem/DiscoveringItemManager.h"
#include "levels/rub/DiscoveringItem/Item.h"
#include "levels/rub/discovering/EraseProgress.h"
#include "levels/rub/discovering/ScratchCardManager.h"
#include "tests/levels/rub/RubFixture.h"
#include "tools/harness/Harness.h"

namespace {

namespace D = Velmora::Trickset::DiscoveringItem;

// Drives the sweeping level by taking the broom at its handle and zig-zagging over the dirt of
// named things, then reads the items, the broom and the harness sound counts. Pressing the handle
// has to come before sweeping, since only the held broom lets the cards take the strokes. The test
// of the ending skips the pointer and feeds progress straight into the items. The data test at the
// end stands apart from the fixture and loads a tiny level of its own.
class DiscoveringItemTest : public rub_test::RubLevelTest {
protected:
    void SetUp() override {
        RubLevelTest::SetUp();
        Play("DiscoveringItem");
        manager = h->levelObject()->GetComponent<D::DiscoveringItemManager>();
        broom = Get<D::Broom>("Broom");
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(broom, nullptr);
        ASSERT_EQ(manager->items.size(), 8u);
    }
    D::Item* ItemNamed(const std::string& name) const { return Get<D::Item>("Items/" + name); }
    static engine::Vector3 At(const D::Item& item) { return item.transform()->position(); }
    /// Zig-zags the held pointer over the item's patch (2.4 units across), `rounds` times.
    void SweepOver(const D::Item& item, int rounds = 2) {
        const engine::Vector3 c = At(item);
        for (int r = 0; r < rounds; ++r)
            for (float y = 1.0f; y >= -1.0f; y -= 0.5f) {
                // A round is five rows, from 1.0 above the centre to 1.0 below. The way back to
                // the left edge takes three frames and the 2.2 unit stroke to the right takes six,
                // so the stroke itself is the slower and denser part.
                MoveTo(c + engine::Vector3(-1.1f, y, 0.0f), 3);
                MoveTo(c + engine::Vector3(1.1f, y, 0.0f), 6);
            }
    }
    /// Presses the broom's handle.
    void TakeBroom() { Down(Obj("Broom/Handle")->transform()->position()); }
    int Found() const { return h->soundsPlayed("ItemFound"); }

    D::DiscoveringItemManager* manager = nullptr;
    D::Broom* broom = nullptr;
};

TEST_F(DiscoveringItemTest, TheDirtSweepsOnlyUnderTheHeldBroom) {
    D::Item* bird = ItemNamed("Bird");
    ASSERT_NE(bird, nullptr);
    Down(At(*bird));
    // The same path is run here with the finger alone and again below with the broom, so the broom
    // is the only difference between the two results.
    SweepOver(*bird);
    Up();
    EXPECT_EQ(bird->scratchCardManager->Progress->GetProgress(), 0.0f) << "the finger alone sweeps nothing";
    TakeBroom();
    MoveTo(At(*bird));
    SweepOver(*bird);
    Up();
    EXPECT_TRUE(bird->isCleaned);
    // Let go, the cards are off again: a bare finger no longer sweeps the fish.
    D::Item* fish = ItemNamed("Fish");
    h->Advance(0.5f);
    Down(At(*fish));
    SweepOver(*fish, 1);
    Up();
    EXPECT_FALSE(fish->isCleaned);
    EXPECT_EQ(completions, 0);
}

TEST_F(DiscoveringItemTest, AThingIsFoundOnceWithItsSoundAndItsDirtGoes) {
    D::Item* snail = ItemNamed("Snail");
    TakeBroom();
    MoveTo(At(*snail));
    SweepOver(*snail);
    EXPECT_TRUE(snail->isCleaned);
    EXPECT_FALSE(snail->scratchCardManager->gameObject()->activeSelf());
    EXPECT_EQ(Found(), 1);
    // The thing is already found and its dirt object inactive, so this second pass must leave the
    // sound count at one.
    SweepOver(*snail);  // over a found thing: nothing more
    Up();
    EXPECT_EQ(Found(), 1);
    EXPECT_FALSE(manager->IsAllItemsCleaned());
    EXPECT_EQ(completions, 0);
}

TEST_F(DiscoveringItemTest, TheRubLoopStopsATenthOfASecondAfterTheBroomStops) {
    TakeBroom();
    // Four moves in a row, from x 0.25 to 1.0, keep the broom going. The loop sound must start
    // once for the whole movement and not once per move.
    for (int k = 1; k <= 4; ++k) MoveTo(engine::Vector3(0.25f * static_cast<float>(k), -2.0f, 0.0f));
    EXPECT_TRUE(broom->_isPlayingSound);
    EXPECT_EQ(h->soundsPlayed("BroomRub"), 1);
    h->Advance(0.05f);
    EXPECT_TRUE(broom->_isPlayingSound) << "still for less than 0.1 s";
    // With the 0.05 s before it, the broom has now been still for 0.15 s, past the 0.1 s limit.
    h->Advance(0.1f);
    EXPECT_FALSE(broom->_isPlayingSound);
    MoveTo(engine::Vector3(2.0f, -2.0f, 0.0f), 2);
    EXPECT_TRUE(broom->_isPlayingSound);
    EXPECT_EQ(h->soundsPlayed("BroomRub"), 2) << "moving again starts it again";
    Up();
    // Checked straight after letting go, with no wait: the release ends the loop without the tenth
    // of a second that a pause is given.
    EXPECT_FALSE(broom->_isPlayingSound);
}

TEST_F(DiscoveringItemTest, TheCompletionComesOnceAndAfterTheInputStops) {
    // Progress is handed to the items directly, so no sweeping is needed. 0.95 is already enough
    // for a find, and the second pass at 1.0 must add nothing: 8 sounds, not 16.
    for (const auto& item : manager->items) item->OnProgressChange(0.95f);
    for (const auto& item : manager->items) item->OnProgressChange(1.0f);  // counted once
    EXPECT_EQ(Found(), 8);
    h->Advance(0.9f);
    EXPECT_FALSE(Velmora::Trickset::GameBase::isInputDisabled) << "the broom may still move for 1 s";
    EXPECT_EQ(completions, 0);
    // This makes 1.1 s since the last find, so input is off while the completion is still to come.
    // The 0.6 s below brings it to 1.7 s, past the 1.5 s mark.
    h->Advance(0.2f);
    EXPECT_TRUE(Velmora::Trickset::GameBase::isInputDisabled);
    EXPECT_EQ(completions, 0);
    h->Advance(0.6f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(uiHidden, 1);
}

TEST_F(DiscoveringItemTest, TheSwipeFlagIsClearedWhenTheLevelEnds) {
    auto* gm = Velmora::Trickset::GameManager::instance.get();
    ASSERT_NE(gm, nullptr);
    // The flag must be seen set first, or the check after the level is switched off would prove
    // nothing.
    EXPECT_TRUE(gm->scratchWithSwipe);
    h->levelObject()->SetActive(false);
    EXPECT_FALSE(gm->scratchWithSwipe);
}

TEST(DiscoveringItemData, AnItemWithoutADirtCardIsReportedAtLoad) {
    // Without the fixture the test registers the level types itself, before the load, because the
    // JSON names its components by type.
    RegisterLevelTypes();
    harness::Harness plain;
    ASSERT_NE(plain.LoadJson(R"({"name": "Level", "components": [
      {"type": "Velmora.Trickset.DiscoveringItem.DiscoveringItemManager", "items": [{"ref": "Thing"}]}],
      "children": [{"name": "Thing", "components": [{"type": "Velmora.Trickset.DiscoveringItem.Item"}]}]})",
                             "items.json"),
              nullptr);
    // The report is read after one frame, and exactly one error is allowed, so any other complaint
    // about this bare level would fail the test too.
    plain.Step();
    ASSERT_EQ(plain.errors().size(), 1u);
    EXPECT_EQ(plain.errors()[0], "Level: the item 'Thing' has no scratchCardManager; it can never be found");
}

}  // namespace
