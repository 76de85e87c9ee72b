// The duck-tape level: strips come only from a press on the roll, places are taped strictly in
// order, and too few places for the strips required is reported at start.
#include <string>

#include <gtest/gtest.h>

#include "levels/drag/DuckTape/DuckTapeLevelController.h"
#include "tests/levels/drag/templates/LevelDataEdit.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::DuckTape::DuckTapeLevelController;

class DuckTapeTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("DuckTape");
        controller = h->levelObject()->GetComponent<DuckTapeLevelController>();
        ASSERT_NE(controller, nullptr);
    }
    engine::Vector3 Place(int n) const { return Pos("Tapes/Tape" + std::to_string(n)); }
    DuckTapeLevelController* controller = nullptr;
};

TEST_F(DuckTapeTest, APressBesideTheRollPullsNoStrip) {
    struct Case { float off; bool pulls; } cases[] = {{1.3f, false}, {1.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.off);
        ASSERT_TRUE(h->press(Pos("Roll") + engine::Vector3(-c.off, 0.0f, 0.0f)));
        EXPECT_EQ(controller->HeldPiece() != nullptr, c.pulls);
        ASSERT_TRUE(h->release());
        h->Advance(0.3f);
    }
}

TEST_F(DuckTapeTest, PlacesAreTapedStrictlyInOrder) {
    ASSERT_TRUE(h->drag("Roll", Place(2), 0.3f));  // the second before the first
    EXPECT_EQ(controller->currentTapeIndex, 0);
    EXPECT_FALSE(Obj("Tapes/Tape2")->activeSelf());
    // Let go while the refused strip still shrinks: judged on its own.
    ASSERT_TRUE(h->drag("Roll", Place(1), 0.15f));
    EXPECT_EQ(controller->currentTapeIndex, 1);
    EXPECT_TRUE(Obj("Tapes/Tape1")->activeSelf());
    EXPECT_EQ(h->soundsPlayed("tapeStick"), 1);
    h->Advance(0.3f);
    // The refused strip has shrunk away and is gone; the applied one is hidden under its place.
    int strips = 0;
    for (engine::Transform* child : h->levelObject()->transform()->children())
        strips += child->gameObject()->name == "DraggedTape" && child->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(strips, 0);
}

// Fewer places than the strips required could never complete: one error at start.
TEST(DuckTapeData, FewerPlacesThanStripsRequiredIsOneErrorAtStart) {
    std::string json = controller_test::LevelJson("Level29");
    const std::string last = "{\"ref\": \"Tapes/Tape7\"}";
    const size_t at = json.find(last);
    ASSERT_NE(at, std::string::npos);
    const size_t comma = json.rfind(',', at);
    json.erase(comma, at + last.size() - comma);
    const auto errors = controller_test::ErrorsAtStart(json, "Level29 with six places");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Level29: DuckTapeLevelController.tapeFrameRenderers"), std::string::npos) << errors[0];
}

}  // namespace
