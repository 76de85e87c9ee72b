// The capybara tower: drops resolve to a snap with a hop, a wrong landing with one camera shake,
// or a plain return; capybaras go up in list order, and an empty entry holds nobody up.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/events/EventsManager.h"
#include "levels/drag/CapybaraTower/CapybaraHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::EventsManager;
using Velmora::Trickset::CapybaraTower::CapybaraHandler;
using Velmora::Trickset::CapybaraTower::CapybaraItem;

class CapybaraTowerTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        shakes = 0;
        EventsManager::shakeCamera.Add(this, [this] { ++shakes; });
        Play("CapybaraTower");
        handler = h->levelObject()->GetComponent<CapybaraHandler>();
        ASSERT_NE(handler, nullptr);
        ASSERT_EQ(handler->capybaras.size(), 3u);
    }
    void TearDown() override {
        EventsManager::shakeCamera.Remove(this);
        GameplayLevelTest::TearDown();
    }
    CapybaraItem& Item(int i) { return *handler->capybaras[i - 1]; }
    std::string Capy(int i) const { return "Capybara" + std::to_string(i); }
    std::string Spot(int i) const { return "Target" + std::to_string(i); }
    bool Settle() { return h->AdvanceUntil([this] { return !handler->isResolvingDrop; }, 2.0f); }
    bool AtHome(int i) {
        return glm::distance(Obj(Capy(i))->transform()->position(), Item(i).startPosition) < 1e-3f;
    }
    CapybaraHandler* handler = nullptr;
    int shakes = 0;
};

// What one drop of a capybara does, by where it lands and what is already placed.
TEST_F(CapybaraTowerTest, DropOutcomes) {
    enum class Outcome { Placed, WrongLanding, Home };
    struct Case {
        const char* name;
        int capybara;
        engine::Vector3 offset;  // from the drop spot
        int spot;                // 0: no spot, the offset is a world point
        bool emptyFirstEntry;
        Outcome outcome;
    };
    const Case cases[] = {
        {"own spot, first in line", 1, {0.3f, 0.3f, 0.0f}, 1, false, Outcome::Placed},
        {"own spot, out of order", 2, {0.0f, 0.0f, 0.0f}, 2, false, Outcome::WrongLanding},
        {"another free spot", 1, {0.0f, 0.0f, 0.0f}, 2, false, Outcome::WrongLanding},
        {"away from every spot", 1, {-3.5f, 3.0f, 0.0f}, 0, false, Outcome::Home},
        {"just past the snap distance", 1, {0.62f, 0.0f, 0.0f}, 1, false, Outcome::Home},
        {"second, after an empty first entry", 2, {0.0f, 0.0f, 0.0f}, 2, true, Outcome::Placed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.emptyFirstEntry) handler->capybaras[0].reset();
        const int sounds = static_cast<int>(h->sounds().size());
        const engine::Vector3 drop = (c.spot ? Pos(Spot(c.spot)) : engine::Vector3(0.0f)) + c.offset;
        ASSERT_TRUE(h->drag(Capy(c.capybara), drop, 0.4f));
        EXPECT_TRUE(handler->isResolvingDrop);
        ASSERT_TRUE(Settle());
        CapybaraItem& item = Item(c.capybara);
        switch (c.outcome) {
            case Outcome::Placed:
                EXPECT_TRUE(item.isPlacedCorrectly);
                EXPECT_LT(glm::distance(Pos(Capy(c.capybara)), Pos(Spot(c.capybara))), 1e-3f);
                EXPECT_EQ(h->soundsPlayed("Correct"), 1);
                EXPECT_EQ(h->haptics().size(), 1u);
                EXPECT_FALSE(Obj("Shadow" + std::to_string(c.capybara))->activeSelf()) << "hidden for good";
                break;
            case Outcome::WrongLanding:
                EXPECT_FALSE(item.isPlacedCorrectly);
                EXPECT_TRUE(AtHome(c.capybara));
                EXPECT_EQ(h->soundsPlayed("wrong"), 1);
                EXPECT_EQ(shakes, 1);
                EXPECT_TRUE(Obj("Shadow" + std::to_string(c.capybara))->activeSelf());
                break;
            case Outcome::Home:
                EXPECT_FALSE(item.isPlacedCorrectly);
                EXPECT_TRUE(AtHome(c.capybara));
                EXPECT_EQ(static_cast<int>(h->sounds().size()) - sounds, 1) << "only the pick sound";
                EXPECT_EQ(shakes, 0);
                EXPECT_TRUE(Obj("Shadow" + std::to_string(c.capybara))->activeSelf());
                break;
        }
    }
}

// The wrong landing shakes once, at the landing, before the hold and the return.
TEST_F(CapybaraTowerTest, AWrongDropShakesAtTheLandingOnly) {
    ASSERT_TRUE(h->drag(Capy(3), Spot(3), 0.4f));
    h->Advance(0.22f);  // landed (0.2 s), holding
    EXPECT_EQ(shakes, 1);
    EXPECT_LT(glm::distance(Pos(Capy(3)), Pos(Spot(3))), 1e-3f);
    ASSERT_TRUE(h->press(Capy(1)));
    EXPECT_FALSE(handler->activeCapybara) << "no pick while a drop resolves";
    ASSERT_TRUE(h->release());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(shakes, 1);
    EXPECT_TRUE(AtHome(3));
}

// A placed capybara's spot is never chosen again, and two capybaras under the pointer: the higher
// sorting order is picked.
TEST_F(CapybaraTowerTest, APlacedSpotIsSkippedAndTheTopCapybaraIsPicked) {
    ASSERT_TRUE(h->drag(Capy(1), Spot(1), 0.4f));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(h->drag(Capy(2), Pos(Spot(1)), 0.4f));  // only the placed spot is near
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(AtHome(2));
    EXPECT_EQ(h->soundsPlayed("wrong"), 0);
    Obj(Capy(2))->transform()->SetPosition(Pos(Capy(3)));
    h->Step();
    ASSERT_TRUE(h->touchDown(0, engine::Vector3(Pos(Capy(3)))));
    h->Step();
    EXPECT_EQ(handler->activeCapybara, &Item(3)) << "order 7 over 6";
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
}

// Without a touch the mouse drags, as finger -1.
TEST_F(CapybaraTowerTest, TheMouseDragsAsFingerMinusOne) {
    h->SetPointer(harness::PointerDevice::Mouse);
    ASSERT_TRUE(h->press(Capy(1)));
    EXPECT_EQ(handler->activeCapybara, &Item(1));
    EXPECT_EQ(handler->activeFingerId, -1);
    ASSERT_TRUE(h->release());
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(h->drag(Capy(1), Spot(1), 0.4f));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Item(1).isPlacedCorrectly);
}

// The last snap raises its own event, then the finish: the grape, then the completion 0.35 s after
// it, once.
TEST_F(CapybaraTowerTest, TheLastSnapFinishesOnceAfterTheGrape) {
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(h->drag(Capy(i), Spot(i), 0.4f));
        if (i < 3) {
            ASSERT_TRUE(Settle());
        }
    }
    const float released = Now();
    ASSERT_TRUE(h->AdvanceUntil([this] { return completions > 0; }, 3.0f));
    // snap 0.2 + hop 0.12 + 0.14, grape 0.35, delay 0.35
    EXPECT_NEAR(completedAt - released, 1.16f, 0.06f);
    EXPECT_TRUE(handler->levelCompleted);
    EXPECT_TRUE(Obj("Stars")->activeSelf()) << "onAllCapybarasPlaced";
    EXPECT_EQ(h->soundsPlayed("Eating"), 1);
    EXPECT_NEAR(Obj("Grape")->transform()->localScale().x, 0.0f, 1e-3f);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
}

}  // namespace

namespace {

// An empty entry in the level data ("null" in the list) stays an empty slot, and it neither
// blocks the capybaras after it nor the finish.
TEST_F(CapybaraTowerTest, ANullEntryInTheDataIsAnEmptySlot) {
    engine::GameObject* level = h->LoadJson(R"({"name": "Tower", "components": [
        {"type": "Velmora.Trickset.CapybaraTower.CapybaraHandler",
         "capybaras": [null, {"movableTransform": {"ref": "A"}, "correctTarget": {"ref": "Spot"}}]}],
      "children": [{"name": "A"}, {"name": "Spot"}]})");
    ASSERT_NE(level, nullptr);
    auto* loaded = level->GetComponent<CapybaraHandler>();
    ASSERT_EQ(loaded->capybaras.size(), 2u);
    EXPECT_FALSE(loaded->capybaras[0].has_value());
    ASSERT_TRUE(loaded->capybaras[1].has_value());
    EXPECT_TRUE(loaded->ArePreviousCapybarasPlaced(*loaded->capybaras[1]));
    EXPECT_TRUE(h->errors().empty());
}

}  // namespace
