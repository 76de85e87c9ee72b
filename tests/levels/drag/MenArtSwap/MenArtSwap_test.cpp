// The gallery figures: every part of a held face is raised by 500 and gets its own order back,
// the held face stays at its height, ids match only exactly (an empty id never, and is an error
// at load), and a layout solved from the start waits for a swap to land.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/Json.h"
#include "levels/LevelTypes.h"
#include "levels/drag/MenArtSwap/AnimalFaceSwapLevelController.h"
#include "tests/levels/drag/templates/HeldGesture.h"
#include "tests/levels/drag/templates/LevelDataEdit.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tools/harness/Harness.h"

namespace {

using Velmora::Trickset::MenArtSwap::AnimalFaceSwapLevelController;
using Velmora::Trickset::MenArtSwap::AnimalFaceTag;

// Checks the face-swapping row at three levels: real touches on a running level, direct calls to
// the controller's matching rule, and levels loaded from edited JSON. The fixture plays the stock
// level and keeps its controller, through which tests reach slots and faces. The tests on edited
// data leave that level alone and load their own copy, so their changes never reach it.
class MenArtSwapTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("MenArtSwap");
        controller = h->levelObject()->GetComponent<AnimalFaceSwapLevelController>();
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    engine::Transform* Face(int slot) const { return controller->slots[static_cast<size_t>(slot)].face.get(); }
    // The parts come back in the same sequence while the hierarchy is unchanged, which lets
    // callers compare two results index by index. Passing true takes in inactive parts as well.
    static std::vector<int> Orders(const engine::Transform& face) {
        std::vector<int> orders;
        for (auto* r : face.gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
            orders.push_back(r->sortingOrder);
        return orders;
    }
    AnimalFaceSwapLevelController* controller = nullptr;
};

TEST_F(MenArtSwapTest, EveryPartOfAHeldFaceIsRaisedByFiveHundredAndGetsItsOrderBack) {
    engine::Transform* face = Face(1);
    const std::vector<int> before = Orders(*face);
    // With a single part the test could not tell raising the whole face from raising one renderer.
    ASSERT_GE(before.size(), 2u) << "a face of several parts";
    const engine::Vector3 from = face->position();
    // The move goes 2.5 up as well as 0.4 sideways, so the later height check proves that the
    // vertical part is dropped.
    ASSERT_TRUE(drag_test::HoldMove(*h, from, from + engine::Vector3(0.4f, 2.5f, 0.0f)));
    const std::vector<int> held = Orders(*face);
    for (size_t k = 0; k < before.size(); ++k) EXPECT_EQ(held[k], before[k] + 500);
    EXPECT_NEAR(face->position().y, from.y, 1e-4f) << "a face slides along the row only";
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    // The orders are compared only once the release has played out, not while the face may still
    // be moving.
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_EQ(Orders(*face), before);
}

TEST_F(MenArtSwapTest, IdsMatchOnlyExactly) {
    // The rows rule out ignoring case, trimming spaces and plain string equality, which would
    // accept two empty ids.
    struct Case { const char* tag; const char* wanted; bool correct; } cases[] = {
        {"man", "man", true}, {"Man", "man", false}, {" man", "man", false}, {"", "", false},
    };
    AnimalFaceTag* tag = Face(0)->gameObject()->GetComponent<AnimalFaceTag>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + "|" + c.wanted);
        tag->id = c.tag;
        controller->slots[0].correctId = c.wanted;
        EXPECT_EQ(controller->IsCorrect(0), c.correct);
    }
}

TEST_F(MenArtSwapTest, EmptyIdsAreAnErrorAtLoad) {
    std::string json = controller_test::LevelJsonOf("MenArtSwap");
    ASSERT_TRUE(controller_test::Edit(json, R"("correctFaceId": "old")", R"("correctFaceId": "")"));
    const auto errors = controller_test::ErrorsAtStart(json, "MenArtSwap with an empty id");
    ASSERT_EQ(errors.size(), 1u);
    // The index is zero-based: animals[1] is the second entry of the list.
    EXPECT_NE(errors[0].find("AnimalFaceSwapLevelController.animals[1] wants an empty id"), std::string::npos);
}

TEST_F(MenArtSwapTest, ALayoutSolvedFromTheStartWaitsForASwapToLand) {
    engine::Json level = engine::Json::parse(controller_test::LevelJsonOf("MenArtSwap"));
    // Each slot is made to want the face it already holds, so the layout is right before any move.
    for (auto& slot : level["components"][0]["animals"]) {
        const std::string face = slot["face"]["ref"].get<std::string>();
        // Skips the five characters of the last "/Face" and keeps the rest: "Row/FaceOld" gives
        // "Old", and lowering the first letter gives "old".
        std::string id = face.substr(face.rfind("/Face") + 5);
        id[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(id[0])));
        slot["correctFaceId"] = id;
    }
    RegisterLevelTypes();
    harness::Harness plain;
    ASSERT_TRUE(plain.LoadJson(level.dump(), "MenArtSwap solved"));
    plain.Advance(1.0f);
    auto* solved = plain.levelRoot()->GetComponent<AnimalFaceSwapLevelController>();
    ASSERT_NE(solved, nullptr);
    EXPECT_FALSE(solved->LevelDone());
    // The count stays at 0 although every figure is right, because matches are not counted until a
    // swap lands.
    EXPECT_EQ(solved->correctCount, 0);
    // Two faces swapped and swapped back: the second landing finds every figure right.
    for (int k = 0; k < 2; ++k) {
        const engine::Vector3 face = solved->slots[0].face->position();
        const engine::Vector3 seat = solved->slots[1].face->position();
        ASSERT_TRUE(plain.drag(face, seat, 0.3f));
        plain.Advance(0.6f);
        // After the first pass two faces sit in each other's seats, so the level is not done; the
        // second pass returns them and its landing finishes it.
        EXPECT_EQ(solved->LevelDone(), k == 1);
    }
    EXPECT_TRUE(plain.errors().empty());
}

}  // namespace
