// Stickers: a sticker peels only after the finger has travelled 120 canvas units, 25 for every
// later peel; a tap on a placed sticker sticks it back; dropped on a spot it does not accept, an
// occupied one or a collider without the tag, it stays where it was dropped, tilted; the contact
// test of a release belongs to that release's drag, so a later drag over a spot takes nothing
// until it is released; the win comes 0.25 s after the last sticker, unscaled, and not at all
// once the level is left; a sticker accepting no spot is one error at start.
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTypes.h"
#include "framework/events/GameBase.h"
#include "levels/drag/Stickers/StickerInfo.h"
#include "levels/drag/Stickers/StickersHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tests/levels/drag/templates/LevelDataEdit.h"

namespace {

using namespace Velmora::Trickset::Stickers;

constexpr float kFrame = 1.0f / 60.0f;

class StickersTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("Stickers");
        handler = h->levelObject()->GetComponent<StickersHandler>();
        ASSERT_NE(handler, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        GameplayLevelTest::TearDown();
    }
    StickerInfo& Sticker(int i) const { return *handler->stickerInfos[static_cast<size_t>(i)]; }
    /// Sticker i's own spot.
    engine::GameObject* SpotOf(int i) const { return Sticker(i).collidedObjects.front().get(); }
    engine::Vector3 CanvasPoint(engine::Vector2 p) const {
        return handler->stickerCanvas->transform()->TransformPoint(engine::Vector3(p, 0.0f));
    }
    engine::Vector2 Anchored(int i) const { return Sticker(i).rectTransform->anchoredPosition(); }
    engine::Vector2 AnchoredOf(const engine::GameObject* o) const {
        return o->GetComponent<engine::RectTransform>()->anchoredPosition();
    }
    /// A finger down on sticker i.
    void Press(int i) {
        ASSERT_TRUE(h->touchDown(0, Sticker(i).gameObject()));
        h->Step();
    }
    /// The finger, down since the press, carried in steps by `by` canvas units from where it went down.
    void Travel(int i, engine::Vector2 by) {
        const engine::Vector2 from = Sticker(i).initialPointerPosition;
        for (int k = 1; k <= 10; ++k) {
            ASSERT_TRUE(h->touchMove(0, CanvasPoint(from + by * (static_cast<float>(k) / 10.0f))));
            h->Step();
        }
    }
    /// The finger carried so that the sticker's middle comes to `to` (canvas units).
    void TravelTo(int i, engine::Vector2 to) { Travel(i, to - Anchored(i)); }
    void Lift() {
        ASSERT_TRUE(h->touchUp(0));
        h->Step();
    }
    /// Sticker i dragged onto the spot `onto`, released, and its bounce waited out.
    void Drop(int i, const engine::GameObject* onto) {
        Press(i);
        TravelTo(i, AnchoredOf(onto));
        Lift();
        h->Advance(0.7f);
    }
    /// Every sticker onto its spot, up to the frame the last one is taken.
    void PlaceAll() {
        Drop(0, SpotOf(0));
        Drop(1, SpotOf(1));
        Press(2);
        TravelTo(2, AnchoredOf(SpotOf(2)));
        Lift();
        ASSERT_TRUE(h->AdvanceUntil([&] { return handler->LevelWon(); }, 1.0f));
    }
    float Tilt(int i) const { return std::remainder(Sticker(i).transform()->localEulerAngles().z, 360.0f); }
    StickersHandler* handler = nullptr;
};

struct Peel {
    const char* name;
    bool peeledBefore;  // a first drag has peeled it once already
    float travel;       // canvas units
    bool peels;
};

class StickersPeelTest : public StickersTest, public ::testing::WithParamInterface<Peel> {};

TEST_P(StickersPeelTest, ItPeelsOnlyAfterItsThreshold) {
    const Peel& c = GetParam();
    if (c.peeledBefore) {
        Press(0);
        Travel(0, {0.0f, 300.0f});
        Lift();
        h->Advance(0.6f);
        ASSERT_FLOAT_EQ(Sticker(0).dragThreshold, 25.0f);
    }
    const int peels = h->soundsPlayed("Peeloff");
    const engine::Vector2 before = Anchored(0);
    Press(0);
    Travel(0, {c.travel, 0.0f});
    EXPECT_EQ(Sticker(0).isDragging, c.peels);
    EXPECT_EQ(h->soundsPlayed("Peeloff"), peels + (c.peels ? 1 : 0));
    EXPECT_EQ(glm::distance(Anchored(0), before) > 1.0f, c.peels);
    Lift();
}

INSTANTIATE_TEST_SUITE_P(Threshold, StickersPeelTest,
                         ::testing::Values(Peel{"FirstShort", false, 110.0f, false}, Peel{"FirstFar", false, 130.0f, true},
                                           Peel{"LaterShort", true, 20.0f, false}, Peel{"LaterFar", true, 30.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StickersTest, ATapOnAPlacedStickerSticksItBack) {
    Drop(0, SpotOf(0));
    ASSERT_EQ(Sticker(0).stickerState, stickerStatus::occupied);
    const int ons = h->soundsPlayed("PeelOn");
    Press(0);
    EXPECT_EQ(SpotOf(0)->GetComponent<StickerState>()->StickerPosition, stickerStatus::vacent);
    Lift();
    h->Advance(0.7f);
    EXPECT_EQ(h->soundsPlayed("PeelOn"), ons + 1);
    EXPECT_EQ(Sticker(0).stickerState, stickerStatus::occupied);
    EXPECT_EQ(SpotOf(0)->GetComponent<StickerState>()->StickerPosition, stickerStatus::occupied);
    EXPECT_NEAR(glm::distance(Anchored(0), AnchoredOf(SpotOf(0))), 0.0f, 0.5f);
    EXPECT_NEAR(Tilt(0), 0.0f, 0.5f);
}

// Where sticker 1 is dropped, and what is done to the level first.
struct Miss {
    const char* name;
    void (*prepare)(StickersTest&);
    int spotOf;  // the sticker whose spot it is dropped on
};

class StickersMissTest : public StickersTest, public ::testing::WithParamInterface<Miss> {
public:
    void DropZeroHome() { Drop(0, SpotOf(0)); }
    void AcceptZerosSpot() { Sticker(1).collidedObjects.insert(Sticker(1).collidedObjects.begin(), Sticker(0).collidedObjects.front()); }
    void UntagOwnSpot() { SpotOf(1)->tag = "Untagged"; }
};

TEST_P(StickersMissTest, ADroppedStickerStaysWhereItWasDroppedTilted) {
    const Miss& c = GetParam();
    c.prepare(*this);
    engine::GameObject* spot = SpotOf(c.spotOf);
    const int ons = h->soundsPlayed("PeelOn");
    Press(1);
    TravelTo(1, AnchoredOf(spot) + engine::Vector2(30.0f, 0.0f));
    const engine::Vector2 dropped = Anchored(1);
    Lift();
    h->Advance(0.7f);
    EXPECT_EQ(h->soundsPlayed("PeelOn"), ons);
    EXPECT_EQ(Sticker(1).stickerState, stickerStatus::vacent);
    EXPECT_FALSE(Sticker(1).isAttached);
    EXPECT_NEAR(glm::distance(Anchored(1), dropped), 0.0f, 0.5f);
    EXPECT_NEAR(Tilt(1), 35.0f, 0.5f);
    EXPECT_NEAR(Sticker(1).transform()->localScale().x, 1.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Drop, StickersMissTest,
    ::testing::Values(Miss{"OnASpotItDoesNotAccept", [](StickersTest&) {}, 0},
                      Miss{"OnAnOccupiedSpot",
                           [](StickersTest& t) {
                               auto& m = static_cast<StickersMissTest&>(t);
                               m.DropZeroHome();
                               m.AcceptZerosSpot();
                           },
                           0},
                      Miss{"OnAColliderWithoutTheTag", [](StickersTest& t) { static_cast<StickersMissTest&>(t).UntagOwnSpot(); }, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StickersTest, ALaterDragOverItsSpotTakesNothingUntilItIsReleased) {
    // Dropped where it touches nothing, its release's test stays pending.
    Press(0);
    TravelTo(0, {0.0f, -100.0f});
    Lift();
    h->Advance(0.3f);
    ASSERT_TRUE(Sticker(0).isAttached);
    // The next drag is its own: carried over its spot and held there, the sticker is not taken.
    Press(0);
    TravelTo(0, AnchoredOf(SpotOf(0)));
    h->Advance(0.3f);
    EXPECT_EQ(Sticker(0).stickerState, stickerStatus::vacent);
    EXPECT_TRUE(Sticker(0).isDragging);
    Lift();
    h->Advance(0.7f);
    EXPECT_EQ(Sticker(0).stickerState, stickerStatus::occupied);
}

TEST_F(StickersTest, TheWinComesAQuarterSecondAfterTheLastStickerAlsoWithTimeStopped) {
    ASSERT_NO_FATAL_FAILURE(PlaceAll());
    const float won = Now();
    engine::Time::SetTimeScale(0.0f);
    EXPECT_TRUE(Velmora::Trickset::GameBase::isInputDisabled);
    EXPECT_NEAR(uiHiddenAt, won, kFrame);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 1.0f));
    EXPECT_NEAR(Now() - won, StickersHandler::kWinSeconds, 2 * kFrame);
    EXPECT_EQ(handler->stickerCanvas->renderMode, engine::RenderMode::WorldSpace);
    EXPECT_EQ(handler->stickerCanvas->sortingLayerName, "Default");
    bool logged = false;
    for (const auto& line : h->logs()) logged = logged || line.text.starts_with("Level Completed");
    EXPECT_TRUE(logged);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(StickersTest, LeavingBeforeTheWinsDelayCompletesNothing) {
    ASSERT_NO_FATAL_FAILURE(PlaceAll());
    engine::Destroy(h->levelObject());
    h->Advance(1.0f);
    EXPECT_EQ(completions, 0);
}

TEST(StickersData, AStickerAcceptingNoSpotIsOneError) {
    engine::RegisterUiTypes();  // the plain harness has no interface
    std::string json = controller_test::LevelJsonOf("Stickers");
    ASSERT_TRUE(controller_test::Edit(json, R"("collidedObjects": [{"ref": "Canvas/Spots/SpotStar"}])", R"("collidedObjects": [])"));
    const auto errors = controller_test::ErrorsAtStart(json, "Stickers with a sticker for no spot");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("collidedObjects of 'StickerStar' names no spot"), std::string::npos) << errors[0];
}

}  // namespace
