// The face dressing: a press while the sliding part is over its own slot sticks it there with its
// kind's sound and brings the next part; a press anywhere else (no slot, a slot of another kind,
// just after the part left its slot) shakes it, throws it off and starts its slide again from the
// start; presses during a face's finish leave the placed part alone; the third face completes the
// level once, 2 s after its last part; a short face list is reported at load.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "framework/events/GameBase.h"
#include "framework/state/SettingsState.h"
#include "levels/tap/ArrangingFace/ArrangingSkinHandler.h"
#include "levels/tap/ArrangingFace/FaceManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Core::SettingsState;
using Velmora::Trickset::GameBase;
using Velmora::Trickset::ArrangingFace::ArrangingSkinHandler;
using Velmora::Trickset::ArrangingFace::FaceManager;
using Velmora::Trickset::ArrangingFace::MatchSkin;

// Drives the face-dressing level through real presses and reads the outcome from the parts, the
// face manager, the sound counts and the completion count. Each test starts from a freshly played
// level; TapAt waits for a sliding part to reach a chosen x and presses there, and PlaceFace
// repeats that for a whole face in the order of its part list. GameBase::isInputDisabled is the
// shared gate: a hit or a miss closes it for a moment, so the helpers wait for it to open before
// the next press. The miss cases run one test body over a table of press positions.
constexpr float kSlideStartX = -4.1f;  // the parts' local start in the level object

class ArrangingFaceTest : public level_test::GameplayLevelTest {
protected:
    // The sound setting goes on before the level starts, because many checks below count clips by
    // name. The manager is fetched again for each test, and a null one is a fatal failure here,
    // which makes gtest skip the test body instead of running it on a null pointer.
    void SetUp() override {
        GameplayLevelTest::SetUp();
        SettingsState::SetSoundState(true);
        Play("ArrangingFace");
        manager = h->levelObject()->GetComponent<FaceManager>();
        ASSERT_NE(manager, nullptr);
    }
    // Faces are counted from 0 here and in the helpers below, while the scene objects are named
    // from 1: Part(0, "eye1") looks up Face1/Parts/eye1.
    ArrangingSkinHandler* Face(int i) const { return manager->faces[static_cast<size_t>(i)]->GetComponent<ArrangingSkinHandler>(); }
    MatchSkin* Part(int face, const std::string& name) const {
        return Obj("Face" + std::to_string(face + 1) + "/Parts/" + name)->GetComponent<MatchSkin>();
    }
    // World x, the same space TapAt compares in; the slide checks further down use the part's
    // local x instead.
    float SlotX(int face, const std::string& kind) const {
        return Obj("Face" + std::to_string(face + 1) + "/Head/Slots/" + kind + "Slot")->transform()->position().x;
    }
    /// Taps `part` once it stands within 0.15 of world x `x` (and `extra` holds).
    void TapAt(MatchSkin* part, float x, const std::function<bool()>& extra = [] { return true; }) {
        // The press lands anywhere on screen, since only the part's position at that moment
        // matters. The window is 0.3 wide in all: for a slot at x = 1 the part must stand between
        // 0.85 and 1.15. A part that never gets there within 8 s fails the test, but the ASSERT
        // returns from this helper alone and the caller runs on.
        ASSERT_TRUE(h->tapWhen(harness::Target::Anywhere(part->gameObject()), [part, x, extra] {
            return part->gameObject()->activeInHierarchy() && !GameBase::isInputDisabled &&
                   std::abs(part->transform()->position().x - x) < 0.15f && extra();
        }, 8.0f));
    }
    // Relies on naming: a part called "nose" belongs to "noseSlot". Parts come one at a time, so
    // the loop must follow the order of matchSkins, and TapAt does the waiting for the next one to
    // become active. The extra PlaceThis condition holds the press back until the part itself
    // reports that it is over its slot, as being close in x may come a frame too early.
    void PlaceFace(int face) {
        for (const auto& part : Face(face)->matchSkins) {
            const std::string kind = part->gameObject()->name;
            TapAt(part.get(), SlotX(face, kind), [p = part.get()] { return p->PlaceThis; });
            ASSERT_TRUE(h->AdvanceUntil([p = part.get()] { return p->placed(); }, 0.5f)) << kind;
        }
    }

    FaceManager* manager = nullptr;
};

TEST_F(ArrangingFaceTest, APressOverItsOwnSlotSticksThePartAndBringsTheNext) {
    MatchSkin* eye = Part(0, "eye1");
    MatchSkin* next = Part(0, "eye2");
    EXPECT_FALSE(next->gameObject()->activeSelf());
    TapAt(eye, SlotX(0, "eye1"));
    h->Step(2);
    EXPECT_TRUE(eye->placed());
    // Sticking makes the part a child of the slot, so it moves with the head from then on, and its
    // collider goes off so that it can't meet other slots.
    EXPECT_EQ(eye->transform()->parent(), Obj("Face1/Head/Slots/eye1Slot")->transform());
    EXPECT_FALSE(eye->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_EQ(h->soundsPlayed("rightPlaced"), 1);
    EXPECT_EQ(h->soundsPlayed("wrongFace"), 0);
    EXPECT_TRUE(GameBase::isInputDisabled);
    const float x = eye->transform()->position().x;
    // 0.6 s outlasts the short lock after a hit, so one wait shows three things: the part kept its
    // place, the input is open again and the next part is out.
    h->Advance(0.6f);
    EXPECT_NEAR(eye->transform()->position().x, x, 1e-3f) << "a placed part slides no more";
    EXPECT_FALSE(GameBase::isInputDisabled);
    EXPECT_TRUE(next->gameObject()->activeSelf());
    EXPECT_EQ(Face(0)->skinCounter, 1);
}

struct MissCase {
    const char* name;
    const char* part;
    const char* overSlot;  // the slot the press comes over, none: far from every slot
    bool afterLeaving;     // just after the part left its own slot
};

class ArrangingFaceMisses : public ArrangingFaceTest, public ::testing::WithParamInterface<MissCase> {};

// All rows share the same outcome: one wrong sound, no right one, input closed during the shake,
// then a new slide with nothing counted.
TEST_P(ArrangingFaceMisses, AMissShakesThePartAndRestartsItsSlideFromTheStart) {
    const MissCase& c = GetParam();
    MatchSkin* part = Part(0, c.part);
    if (c.afterLeaving) {
        // Two waits are needed: PlaceThis is also false before the part reaches its slot, so
        // waiting for false alone would press at the start of the slide and test the wrong moment.
        ASSERT_TRUE(h->AdvanceUntil([part] { return part->PlaceThis; }, 4.0f));
        ASSERT_TRUE(h->tapWhen(harness::Target::Anywhere(part->gameObject()), [part] { return !part->PlaceThis; }, 2.0f));
    } else {
        // 4.5 is an x away from the slots, used when the row names none.
        TapAt(part, c.overSlot ? SlotX(0, c.overSlot) : 4.5f);
    }
    h->Step(2);
    EXPECT_FALSE(part->placed());
    EXPECT_EQ(h->soundsPlayed("wrongFace"), 1);
    EXPECT_EQ(h->soundsPlayed("rightPlaced"), 0);
    EXPECT_TRUE(GameBase::isInputDisabled);
    ASSERT_TRUE(h->AdvanceUntil([] { return !GameBase::isInputDisabled; }, 1.5f));
    // The input opens as the slide restarts, so the part may already have moved a little: anything
    // left of -3.8 still counts as the start.
    EXPECT_LT(part->transform()->localPosition().x, kSlideStartX + 0.3f) << "back at the start of the slide";
    const float x = part->transform()->localPosition().x;
    h->Advance(0.5f);
    // More than 2 units in 0.5 s: a part at -4.0 has to be past -2.0, which a part still shaking
    // in place would not reach.
    EXPECT_GT(part->transform()->localPosition().x, x + 2.0f) << "sliding again";
    EXPECT_EQ(Face(0)->skinCounter, 0);
}

// The row names become test names, so they may hold only letters, digits and underscores. The last
// row needs no slot because afterLeaving takes the other branch.
INSTANTIATE_TEST_SUITE_P(Cases, ArrangingFaceMisses,
                         ::testing::Values(MissCase{"FarFromEverySlot", "eye1", nullptr, false},
                                           MissCase{"OverASlotOfAnotherKind", "eye1", "eye2", false},
                                           MissCase{"JustAfterLeavingItsSlot", "eye1", nullptr, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArrangingFaceTest, EachKindStickingSoundsItsOwnClip) {
    // Four parts give four clips: 2 + 1 + 1.
    PlaceFace(0);
    EXPECT_EQ(h->soundsPlayed("rightPlaced"), 2) << "the two eyes";
    EXPECT_EQ(h->soundsPlayed("sniff"), 1) << "the nose";
    EXPECT_EQ(h->soundsPlayed("Hmmm"), 1) << "the mouth";
    EXPECT_EQ(h->soundsPlayed("wrongFace"), 0);
}

TEST_F(ArrangingFaceTest, PressesDuringTheFinishLeaveThePlacedPartAlone) {
    MatchSkin* mouth = Part(0, "mouth");
    PlaceFace(0);
    // The gate must be open first, otherwise the presses below would be stopped by it and prove
    // nothing about the placed part.
    ASSERT_TRUE(h->AdvanceUntil([] { return !GameBase::isInputDisabled; }, 1.0f));
    const engine::Vector3 placedAt = mouth->transform()->position();
    // Five presses 0.15 s apart spread over at least 0.75 s of the finish, so they don't all fall
    // on the same moment of it.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(h->tap(harness::Target::Anywhere(mouth->gameObject())));
        h->Advance(0.15f);
    }
    EXPECT_EQ(h->soundsPlayed("wrongFace"), 0);
    EXPECT_NEAR(mouth->transform()->position().x, placedAt.x, 0.2f);
    ASSERT_TRUE(h->AdvanceUntil([this] { return manager->counter == 2; }, 2.0f));
    // Waiting on after the counter reaches 2 would show a second advance caused by the extra
    // presses: the counter would then read 3.
    h->Advance(1.5f);
    EXPECT_EQ(manager->counter, 2) << "the second face is brought once";
    EXPECT_FALSE(manager->faces[0]->activeSelf()) << "the finished face hides 1 s after the next comes";
    EXPECT_TRUE(manager->faces[1]->activeSelf());
}

TEST_F(ArrangingFaceTest, APressWhileTheNextFaceSlidesInStartsNothing) {
    PlaceFace(0);
    ASSERT_TRUE(h->AdvanceUntil([this] { return manager->counter == 2; }, 3.0f));
    MatchSkin* first = Part(1, "eye1");
    EXPECT_FALSE(first->gameObject()->activeSelf()) << "the first part waits for the slide-in";
    // The gate is open at this point and no part is out, so the press does reach the level. A
    // press taken as a miss would give itself away by closing the gate and playing the wrong
    // sound.
    ASSERT_TRUE(h->tap(harness::Target::Anywhere(Obj("Face1/Head"))));
    h->Step(2);
    EXPECT_FALSE(GameBase::isInputDisabled);
    EXPECT_EQ(h->soundsPlayed("wrongFace"), 0);
    ASSERT_TRUE(h->AdvanceUntil([first] { return first->gameObject()->activeSelf(); }, 1.5f));
    EXPECT_NEAR(manager->faces[1]->transform()->localPosition().x, 0.0f, 1e-3f);
}

TEST_F(ArrangingFaceTest, TheNoNetworkNoticeHoldsThePresses) {
    GameBase::isInternetPanel = true;
    MatchSkin* eye = Part(0, "eye1");
    // TapAt looks at isInputDisabled and not at the notice, so the press is really sent, with the
    // part right over its slot where it would otherwise stick.
    TapAt(eye, SlotX(0, "eye1"), [] { return true; });
    h->Step(2);
    EXPECT_FALSE(eye->placed());
    EXPECT_EQ(h->soundsPlayed("wrongFace"), 0);
}

TEST_F(ArrangingFaceTest, AFaceListShorterThanThreeIsReportedAtLoad) {
    // The load itself still succeeds; the short list only leaves an error behind.
    ASSERT_NE(h->LoadJson(R"({
      "name": "OneFace",
      "components": [{"type": "Velmora.Trickset.ArrangingFace.FaceManager", "faces": [{"ref": "F"}]}],
      "children": [{"name": "F"}]
    })"), nullptr);
    // Fatal on purpose: back() on an empty list is undefined behaviour.
    ASSERT_FALSE(h->errors().empty());
    EXPECT_NE(h->errors().back().find("faces holds 1"), std::string::npos) << h->errors().back();
}

TEST_F(ArrangingFaceTest, TheSolutionDressesTheThreeFacesAndCompletesOnce) {
    ASSERT_TRUE(Solve("ArrangingFace"));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(h->soundsPlayed("wrongFace"), 0);
    // Two more seconds leave room for a second completion to show up.
    h->Advance(2.0f);
    EXPECT_EQ(completions, 1);
    // front() is evaluated only when the check fails, that is when the list has an entry.
    EXPECT_TRUE(h->errors().empty()) << h->errors().front();
}

}  // namespace
