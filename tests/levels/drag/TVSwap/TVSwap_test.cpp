// The TV swap level: ids match trimmed and ignoring case but never when blank, a face swaps
// within 1.2 of another screen's anchor and goes home beyond, the held face keeps its height, the
// set-up warnings, and a layout solved from the start completes 0.2 s after start.
#include <string>

#include <gtest/gtest.h>

#include "engine/data/Json.h"
#include "levels/LevelTypes.h"
#include "levels/drag/TVSwap/SwapLevelController.h"
#include "tests/levels/drag/templates/HeldGesture.h"
#include "tests/levels/drag/templates/LevelDataEdit.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tools/harness/Harness.h"

namespace {

using Velmora::Trickset::TVSwap::SwapLevelController;
using Velmora::Trickset::TVSwap::SwapTag;

// Fixture for the tests that play the level through the game; the last two tests load edited level
// data into a plain harness of their own and read nothing from this controller.
class TVSwapTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("TVSwap");
        controller = h->levelObject()->GetComponent<SwapLevelController>();
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    // The face the slot holds now, not the one it began with: after a swap the same index gives
    // another transform, so a test following one face must keep its pointer.
    engine::Transform* Face(int slot) const { return controller->slots[static_cast<size_t>(slot)].face.get(); }
    engine::Vector3 Anchor(int slot) const {
        return controller->slots[static_cast<size_t>(slot)].transform->position();
    }
    SwapLevelController* controller = nullptr;
};

TEST_F(TVSwapTest, IdsMatchTrimmedIgnoringCaseButNeverWhenBlank) {
    // Trimming turns " CAT\t" into "CAT", which equals "Cat" once case is ignored. The pairs ""
    // with "" and "  " with " " are equal after trimming too, yet must not count as correct.
    struct Case { const char* tag; const char* wanted; bool correct; } cases[] = {
        {"cat", "cat", true},     {"Cat", " CAT\t", true}, {"  cat ", "cat", true},
        {"cat", "dog", false},    {"", "", false},         {"  ", " ", false},
        {"cat", "", false},
    };
    SwapTag* tag = Face(0)->gameObject()->GetComponent<SwapTag>();
    ASSERT_NE(tag, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + "|" + c.wanted);
        tag->id = c.tag;
        // Tag and wanted id are both rewritten in place on slot 0, so each case is judged without
        // moving a face.
        controller->slots[0].correctId = c.wanted;
        EXPECT_EQ(controller->IsCorrect(0), c.correct);
    }
}

TEST_F(TVSwapTest, AFaceSwapsWithinTheDropDistanceOfAnotherAnchorAndGoesHomeBeyond) {
    // Screens stand in a row; the held face keeps its height, so only x counts.
    for (const auto& [gap, swaps] : {std::pair{1.25f, false}, std::pair{1.15f, true}}) {
        SCOPED_TRACE(gap);
        engine::Transform* face = Face(0);
        const engine::Vector3 from = face->position();
        // The finger starts at the face's own position, so the face is let go exactly `gap` to the
        // left of screen 1's anchor, either side of the 1.2 limit.
        ASSERT_TRUE(h->drag(from, engine::Vector3(Anchor(1).x - gap, from.y, 0.0f), 0.3f));
        ASSERT_TRUE(h->WaitUntilIdle());
        // Compares transforms: after a swap slot 1 holds the very face that was dragged, after a
        // miss it still holds its own.
        EXPECT_EQ(Face(1) == face, swaps);
    }
}

TEST_F(TVSwapTest, TheHeldFaceKeepsItsHeight) {
    engine::Transform* face = Face(2);
    const engine::Vector3 from = face->position();
    // The finger rises by 3 while moving 1 to the right; only the sideways part may reach the
    // face. The checks run before the finger lifts, because a release would send the face to a
    // slot.
    ASSERT_TRUE(drag_test::HoldMove(*h, from, from + engine::Vector3(1.0f, 3.0f, 0.0f)));
    EXPECT_NEAR(face->position().y, from.y, 1e-4f);
    EXPECT_NEAR(face->position().x, from.x + 1.0f, 0.02f);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
}

TEST_F(TVSwapTest, SetUpFaultsAreWarnedAndAnUnwinnableLayoutIsAnError) {
    // The first screen's face loses its tag.
    engine::Json level = engine::Json::parse(controller_test::LevelJsonOf("TVSwap"));
    // Walks down the tree one name at a time, pointing `face` at the matching child. A name that
    // is not found leaves the pointer where it was, which the check on "FaceDog" catches.
    engine::Json* face = &level;
    for (const char* name : {"TVs", "TV1", "Anchor", "FaceDog"})
        for (auto& child : (*face)["children"])
            if (child["name"] == name) {
                face = &child;
                break;
            }
    ASSERT_EQ((*face)["name"], "FaceDog");
    auto& components = (*face)["components"];
    // The erase goes by index, so the type is checked first; a changed component order then fails
    // here instead of removing another component.
    ASSERT_EQ(components[2]["type"], "Velmora.Trickset.TVSwap.SwapTag");
    components.erase(2);
    // The level data names its components by type string, so the types are registered before it is
    // loaded.
    RegisterLevelTypes();
    harness::Harness plain;
    ASSERT_TRUE(plain.LoadJson(level.dump(), "TVSwap without a tag"));
    plain.Step();
    // The one missing tag is reported twice: a warning naming the face and an error naming its
    // entry in swappables.
    ASSERT_EQ(plain.warnings().size(), 1u);
    EXPECT_NE(plain.warnings()[0].find("[SwapLevelController] Face 'FaceDog' is missing SwapTag."), std::string::npos);
    ASSERT_EQ(plain.errors().size(), 1u);
    EXPECT_NE(plain.errors()[0].find("swappables[0] has a face without its tag"), std::string::npos);
}

TEST_F(TVSwapTest, ALayoutSolvedFromTheStartCompletesAfterAFifthOfASecond) {
    engine::Json level = engine::Json::parse(controller_test::LevelJsonOf("TVSwap"));
    for (auto& slot : level["components"][0]["swappables"]) {
        // Each screen wants the face it shows (the face's name is "Face" + its id).
        const std::string face = slot["face"]["ref"].get<std::string>();
        // Skips the five characters of "/Face" at its last occurrence, so a reference ending in
        // "/FaceDog" gives "Dog", and the next line makes it "dog".
        std::string id = face.substr(face.rfind("/Face") + 5);
        // std::tolower needs a value that fits unsigned char, hence the inner cast.
        id[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(id[0])));
        slot["correctSwapID"] = id;
    }
    RegisterLevelTypes();
    harness::Harness plain;
    ASSERT_TRUE(plain.LoadJson(level.dump(), "TVSwap solved"));
    // The checks stand on both sides of the 0.2 s delay: not done at 0.15 s, done at 0.25 s, with
    // no drag made in between.
    plain.Advance(0.15f);
    auto* solved = plain.levelRoot()->GetComponent<SwapLevelController>();
    ASSERT_NE(solved, nullptr);
    EXPECT_FALSE(solved->LevelDone());
    plain.Advance(0.1f);
    EXPECT_TRUE(solved->LevelDone());
    EXPECT_TRUE(plain.errors().empty());
}

}  // namespace
