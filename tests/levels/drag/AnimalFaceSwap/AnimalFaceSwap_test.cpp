// The animals' faces: a face is picked within 0.6 of its centre only (the earlier animal where two
// circles overlap), it follows the pointer freely, and one swap can bring none, one or two faces
// home: the count follows the faces, and the level completes once all four are home.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "levels/drag/AnimalFaceSwap/AnimalFaceSwapLevelController.h"
#include "tests/levels/drag/templates/HeldGesture.h"
#include "tests/levels/drag/templates/LevelDataEdit.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::AnimalFaceSwap::AnimalFaceSwapLevelController;

class AnimalFaceSwapTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("AnimalFaceSwap");
        controller = h->levelObject()->GetComponent<AnimalFaceSwapLevelController>();
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    engine::Transform* Face(int slot) const { return controller->slots[static_cast<size_t>(slot)].face.get(); }
    AnimalFaceSwapLevelController* controller = nullptr;
};

TEST_F(AnimalFaceSwapTest, AFaceIsPickedWithinItsCentresCircleOnly) {
    engine::Transform* face = Face(2);
    for (const auto& [off, picked] : {std::pair{0.62f, false}, std::pair{0.58f, true}}) {
        SCOPED_TRACE(off);
        ASSERT_TRUE(h->press(face->position() + engine::Vector3(0.0f, -off, 0.0f)));
        EXPECT_EQ(controller->HeldPiece() == face->gameObject(), picked);
        ASSERT_TRUE(h->release());
        ASSERT_TRUE(h->WaitUntilIdle());
    }
}

TEST_F(AnimalFaceSwapTest, WhereTwoCirclesOverlapTheEarlierAnimalsFaceIsPicked) {
    Face(3)->SetPosition(Face(1)->position() + engine::Vector3(0.5f, 0.0f, 0.0f));
    ASSERT_TRUE(h->press(Face(1)->position() + engine::Vector3(0.3f, 0.0f, 0.0f)));
    EXPECT_EQ(controller->HeldPiece(), Face(1)->gameObject());
    ASSERT_TRUE(h->release());
}

TEST_F(AnimalFaceSwapTest, AHeldFaceFollowsFreelyOnTop) {
    engine::Transform* face = Face(0);
    const engine::Vector3 from = face->position();
    ASSERT_TRUE(drag_test::HoldMove(*h, from, from + engine::Vector3(1.0f, -2.0f, 0.0f)));
    EXPECT_NEAR(glm::distance(face->position(), from + engine::Vector3(1.0f, -2.0f, 0.0f)), 0.0f, 0.02f);
    EXPECT_EQ(face->gameObject()->GetComponent<engine::SpriteRenderer>()->sortingOrder, 5000);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
}

TEST_F(AnimalFaceSwapTest, OneSwapBringsNoneOneOrTwoFacesHome) {
    // Faces start dog, cat, cow, pig on the cat, dog, pig and cow.
    struct Case { int from, to, correct; } cases[] = {
        {0, 2, 0},  // dog and cow: both still wrong
        {0, 3, 1},  // the cow comes home
        {0, 1, 2},  // the cat comes home
        {1, 2, 4},  // dog and pig both come home at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        const auto& to = controller->slots[static_cast<size_t>(c.to)];
        ASSERT_TRUE(h->drag(Face(c.from)->position(), to.transform->TransformPoint(to.faceOffset), 0.3f));
        ASSERT_TRUE(h->WaitUntilIdle());
        EXPECT_EQ(controller->correctCount, c.correct);
    }
    h->Advance(0.25f);
    EXPECT_TRUE(controller->LevelDone());
    h->Advance(controller->completeDelay + 0.3f);
    EXPECT_EQ(completions, 1);
}

TEST_F(AnimalFaceSwapTest, AFaceWithAnEmptyIdIsAnErrorAtLoad) {
    std::string json = controller_test::LevelJsonOf("AnimalFaceSwap");
    ASSERT_TRUE(controller_test::Edit(json, R"("faceId": "cow")", R"("faceId": "")"));
    const auto errors = controller_test::ErrorsAtStart(json, "AnimalFaceSwap with an empty id");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("animals[2] has a face with an empty id"), std::string::npos);
}

}  // namespace
