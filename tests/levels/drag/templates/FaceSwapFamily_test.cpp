// What every face-swap copy shares, played through input on each level of the family in the
// manifest: a face let go near no other slot goes home as it was, a face in flight is neither
// picked nor swapped with (so no face is listed twice or lost), the gates hold input, one swap
// short never completes, and the last swap locks every slot and completes once.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "framework/events/GameBase.h"
#include "levels/drag/templates/faceswap/FaceSwapController.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tools/harness/Manifest.h"

namespace {

using Velmora::Trickset::ControllerMove;
using Velmora::Trickset::FaceSwapController;
using Velmora::Trickset::FaceSwapSlot;
using Velmora::Trickset::GameBase;

// Plays each level of the family through real drags, then reads the controller's slots to see
// where the faces ended up. A slot's face is looked up afresh through Slot and SlotOf, because a
// swap changes which face a slot lists. Gestures return at the release while faces may still be
// flying, so tests wait for idle before checking seats, except where the flight itself is under
// test.
class FaceSwapFamilyTest : public level_test::GameplayLevelTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play(GetParam());
        copy = h->levelObject()->GetComponent<FaceSwapController>();
        ASSERT_NE(copy, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        ASSERT_GE(copy->SlotCount(), 2);
    }
    using GameplayLevelTest::Play;
    // With no moves left this records a failure and hands back an empty move, so callers check its
    // piece before using it.
    ControllerMove First() const {
        const auto moves = copy->RemainingMoves();
        EXPECT_FALSE(moves.empty());
        return moves.empty() ? ControllerMove{} : moves.front();
    }
    /// The move's face carried from its centre and let go on the move's seat.
    bool Swap(const ControllerMove& m, float seconds = 0.3f) {
        // True means only that the gesture was carried out, not that faces changed places: with a
        // gate up it is still true and nothing swaps.
        return m.piece && h->drag(m.piece->transform()->position(), m.point, seconds);
    }
    FaceSwapSlot& Slot(int i) { return *copy->SlotAt(i); }
    // Gives -1 when no slot lists the face, which then fails any comparison with a real slot
    // index.
    int SlotOf(const engine::GameObject* face) {
        for (int i = 0; i < copy->SlotCount(); ++i)
            if (Slot(i).face && Slot(i).face->gameObject() == face) return i;
        return -1;
    }
    // Inactive renderers are included, and the list keeps one entry per renderer, so a change to a
    // single layer of the face shows up in a comparison.
    std::vector<int> Orders(const engine::Transform& face) {
        std::vector<int> orders;
        for (auto* r : face.gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
            orders.push_back(r->sortingOrder);
        return orders;
    }
    /// Every face listed once, sitting at its slot's seat as a child of its anchor.
    void ExpectEveryFaceSeatedOnce(const std::set<const engine::Transform*>& faces) {
        std::set<const engine::Transform*> listed;
        for (int i = 0; i < copy->SlotCount(); ++i) {
            SCOPED_TRACE(i);
            const FaceSwapSlot& s = Slot(i);
            ASSERT_TRUE(s.face);
            listed.insert(s.face.get());
            EXPECT_EQ(s.face->parent(), s.transform.get());
            EXPECT_NEAR(glm::distance(s.face->localPosition(), s.faceOffset), 0.0f, 1e-4f);
            EXPECT_NEAR(s.face->localScale().x, 1.0f, 1e-4f);
        }
        // Comparing sets finds doubles as well as losses: slots listing A, A, C give {A, C}, which
        // differs from {A, B, C}.
        EXPECT_EQ(listed, faces);
    }
    std::set<const engine::Transform*> Faces() {
        std::set<const engine::Transform*> faces;
        for (int i = 0; i < copy->SlotCount(); ++i) faces.insert(Slot(i).face.get());
        return faces;
    }
    FaceSwapController* copy = nullptr;
};

TEST_P(FaceSwapFamilyTest, AFaceLetGoNearNoOtherSlotGoesHomeAsItWas) {
    engine::Transform* face = Slot(0).face.get();
    const engine::Vector3 home = face->position();
    const std::vector<int> orders = Orders(*face);
    const engine::Vector3 end = home + engine::Vector3(0.5f, 0.0f, 0.0f);
    // Checks the level's layout first: the release point must lie outside the drop distance of
    // each other slot, measured in x and y only, or the drag would be a swap.
    for (int j = 1; j < copy->SlotCount(); ++j)
        ASSERT_GT(glm::distance(engine::Vector2(Slot(j).transform->position()), engine::Vector2(end)), copy->dropDistance);
    ASSERT_TRUE(h->press(home));
    EXPECT_EQ(copy->HeldPiece(), face->gameObject());
    EXPECT_NE(Orders(*face), orders) << "a held face is drawn on top";
    ASSERT_TRUE(h->release());
    // The face must be at rest before the next drag, since a face in flight cannot be picked.
    ASSERT_TRUE(h->WaitUntilIdle());
    ASSERT_TRUE(h->drag(home, end, 0.3f));
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_NEAR(glm::distance(face->position(), home), 0.0f, 1e-3f);
    EXPECT_NEAR(face->localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(Orders(*face), orders);
    EXPECT_EQ(SlotOf(face->gameObject()), 0);
    EXPECT_EQ(h->soundsPlayed(copy->replaceSfxName), 0);
}

TEST_P(FaceSwapFamilyTest, AFaceInFlightIsNeitherPickedNorSwappedWith) {
    const std::set<const engine::Transform*> faces = Faces();
    const ControllerMove m = First();
    ASSERT_TRUE(m.piece);
    const int from = SlotOf(m.piece.get());
    int to = -1;
    // The move names its target as an object, so the slot index is found by matching that object
    // to the slot's own transform.
    for (int i = 0; i < copy->SlotCount(); ++i)
        if (Slot(i).transform->gameObject() == m.place.get()) to = i;
    ASSERT_GE(to, 0);
    engine::Transform* partner = Slot(to).face.get();
    ASSERT_TRUE(Swap(m));
    // Both faces are on their way: a press on either holds nothing.
    for (engine::Transform* moving : {partner, m.piece->transform()}) {
        // Proves the press falls within the flight; on a landed face the check below would mean
        // something else.
        ASSERT_TRUE(FaceSwapController::Moving(moving));
        ASSERT_TRUE(h->press(moving->position()));
        EXPECT_EQ(copy->HeldPiece(), nullptr);
        ASSERT_TRUE(h->release());
    }
    // A third face thrown onto the slot whose face is still in flight goes home.
    int third = -1;
    for (int i = 0; i < copy->SlotCount(); ++i)
        if (i != from && i != to) third = i;
    // A level with two slots has no third face, so this part is skipped there.
    if (third >= 0) {
        engine::Transform* other = Slot(third).face.get();
        ASSERT_TRUE(FaceSwapController::Moving(partner));
        // The drag is kept to 0.05 s so that the release comes while the first swap is still in
        // flight.
        ASSERT_TRUE(h->drag(other->position(), m.point, 0.05f));
        ASSERT_TRUE(h->WaitUntilIdle());
        EXPECT_EQ(SlotOf(other->gameObject()), third);
    }
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_EQ(SlotOf(m.piece.get()), to);
    EXPECT_EQ(SlotOf(partner->gameObject()), from);
    ExpectEveryFaceSeatedOnce(faces);
    // One sound for the one real swap: the refused throw of the third face adds none.
    EXPECT_EQ(h->soundsPlayed(copy->replaceSfxName), 1);
}

TEST_P(FaceSwapFamilyTest, TheGatesHoldInput) {
    for (bool* gate : {&GameBase::isInputDisabled, &GameBase::isInternetPanel}) {
        const ControllerMove m = First();
        ASSERT_TRUE(m.piece);
        const int from = SlotOf(m.piece.get());
        *gate = true;
        ASSERT_TRUE(Swap(m));
        EXPECT_EQ(copy->HeldPiece(), nullptr);
        ASSERT_TRUE(h->WaitUntilIdle());
        EXPECT_EQ(SlotOf(m.piece.get()), from);
        *gate = false;
        h->Step();
    }
}

TEST_P(FaceSwapFamilyTest, OneSwapShortNeverCompletesAndTheLastLocksEverySlotOnce) {
    const std::set<const engine::Transform*> faces = Faces();
    int left = static_cast<int>(copy->RemainingMoves().size());
    ASSERT_GE(left, 1);
    // Plays all but one of the swaps, so 3 remaining moves mean 2 swaps here. First is asked again
    // each time because every swap changes the remaining moves.
    for (; left > 1; --left) {
        ASSERT_TRUE(Swap(First()));
        ASSERT_TRUE(h->WaitUntilIdle());
    }
    h->Advance(copy->CompletionSeconds() + 1.0f);
    EXPECT_FALSE(copy->LevelDone());
    EXPECT_EQ(completions, 0);
    EXPECT_LT(uiHiddenAt, 0.0f);
    EXPECT_LT(copy->CountedPieces(), copy->SlotCount());

    ASSERT_TRUE(Swap(First()));
    const int replaced = h->soundsPlayed(copy->replaceSfxName);
    // Stops 0.1 s after the landing, halfway to the win at 0.2 s, so the landing sound is heard
    // and the win is not. The next 0.2 s brings the time to 0.3 s, past the win.
    h->Advance(copy->swapDuration + 0.1f);
    EXPECT_EQ(h->soundsPlayed(copy->replaceSfxName), replaced + 1);
    EXPECT_EQ(h->soundsPlayed(copy->completeSfxName), 0) << "the win follows the landing by 0.2 s";
    h->Advance(0.2f);
    EXPECT_EQ(h->soundsPlayed(copy->completeSfxName), 1);
    EXPECT_TRUE(copy->LevelDone());
    EXPECT_EQ(copy->CountedPieces(), copy->SlotCount());
    for (int i = 0; i < copy->SlotCount(); ++i) EXPECT_TRUE(Slot(i).isLocked);
    // The extra half second also gives a second completion time to show up, which the exact count
    // would catch.
    h->Advance(copy->completeDelay + 0.5f);
    EXPECT_EQ(completions, 1);
    ExpectEveryFaceSeatedOnce(faces);
}

INSTANTIATE_TEST_SUITE_P(FaceSwapFamily, FaceSwapFamilyTest, ::testing::ValuesIn(harness::ProjectFamily("faceswap")),
                         [](const auto& info) { return info.param; });
// Without this, GoogleTest reports a failure when the manifest has no level in the family and the
// suite gets no parameters.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FaceSwapFamilyTest);

}  // namespace
