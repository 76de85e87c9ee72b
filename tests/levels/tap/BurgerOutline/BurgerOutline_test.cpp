// The ketchup star: the bottle moves along the outline only while it is held, at a pace that
// takes 3 s for the whole star, and a release pauses it where it is; the line grows by steps of
// more than 0.05 only while it moves; the finished star sends the bottle off, brings the top bun
// in and asks for the completion 2 s after the outline's end, once; the press is gated, the
// release is not; an outline or line missing from the data is logged and the bottle stays put.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/render/fx/LineRenderer.h"
#include "framework/events/GameBase.h"
#include "levels/common/ChannelState.h"
#include "levels/tap/BurgerOutline/KetchupBottle.h"
#include "levels/tap/BurgerOutline/StarPath.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Core::AudioSources;
using Velmora::Trickset::GameBase;
using Velmora::Trickset::BurgerOutline::KetchupBottle;
using Velmora::Trickset::BurgerOutline::StarPath;

// Progress and line length are read straight from the bottle's tween and line renderer, so the
// tests measure the drawing itself and not only its outcome.
class BurgerOutlineTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("BurgerOutline");
        bottle = Obj("Bottle")->GetComponent<KetchupBottle>();
        ASSERT_NE(bottle, nullptr);
    }
    /// Holds the bottle for `seconds` after the press frame, then lets go.
    void Hold(float seconds) {
        ASSERT_TRUE(h->press(Obj("Bottle")));
        h->Advance(seconds);
        ASSERT_TRUE(h->release());
    }
    // The share of the outline covered, from 0 to 1: 1 s of holding out of 3 s gives about 0.33.
    float Progress() const { return bottle->pathTween.Elapsed() / bottle->pathTween.Duration(); }
    int Points() const { return bottle->lineRenderer->positionCount(); }

    KetchupBottle* bottle = nullptr;
};

// One series of holds and whether their sum is enough to finish the star.
struct HoldsCase {
    const char* name;
    std::vector<float> holds;  // seconds each, a short rest between them
    bool completes;
};

class BurgerOutlineHolds : public BurgerOutlineTest, public ::testing::WithParamInterface<HoldsCase> {};

TEST_P(BurgerOutlineHolds, OnlyThreeSecondsOfHoldingInAllFinishTheStar) {
    for (float seconds : GetParam().holds) {
        Hold(seconds);
        h->Advance(0.3f);
    }
    // A finished star needs 2 s more before it completes, so 2.5 s lets the completion arrive and
    // gives an unfinished star the same chance to complete wrongly.
    h->Advance(2.5f);
    EXPECT_EQ(completions, GetParam().completes ? 1 : 0);
    EXPECT_EQ(bottle->pathTween.IsComplete(), GetParam().completes);
}

// The sums decide: 2.7 s falls short as one hold or as three of 0.9 s, while 3.1 s and three of
// 1.05 s (3.15 s) pass the 3 s needed.
INSTANTIATE_TEST_SUITE_P(Cases, BurgerOutlineHolds,
                         ::testing::Values(HoldsCase{"OneShortHold", {2.7f}, false},
                                           HoldsCase{"ThreeShortHoldsShortOfIt", {0.9f, 0.9f, 0.9f}, false},
                                           HoldsCase{"OneLongHold", {3.1f}, true},
                                           HoldsCase{"ThreeHoldsOfOneSecond", {1.05f, 1.05f, 1.05f}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BurgerOutlineTest, TheBottleStartsOnTheFirstCornerWithOnePointOnTheLine) {
    const StarPath* star = Obj("Star")->GetComponent<StarPath>();
    ASSERT_EQ(star->pathPoints.size(), 11u) << "the corners are the star's children";
    EXPECT_EQ(Pos("Bottle"), star->pathPoints.front());
    // The line already holds its starting point before any press, so later points are measured
    // from there.
    EXPECT_EQ(Points(), 1);
    EXPECT_FLOAT_EQ(bottle->lineRenderer->startWidth, 0.25f);
    EXPECT_FALSE(bottle->pathTween.IsPlaying());
}

TEST_F(BurgerOutlineTest, AReleasePausesTheBottleWhereItIsAndTheLineStopsGrowing) {
    Hold(1.0f);
    EXPECT_NEAR(Progress(), 1.0f / 3.0f, 0.02f);
    EXPECT_FALSE(bottle->isDragging);
    EXPECT_FALSE(Velmora::Trickset::Common::GameplayChannelPlaying(AudioSources::gameplaySounds))
        << "a release stops the squeeze";
    // Place and point count are both taken after the release, so the idle second that follows must
    // leave them exactly equal.
    const engine::Vector3 left = Pos("Bottle");
    const int points = Points();
    h->Advance(1.0f);
    EXPECT_EQ(Pos("Bottle"), left);
    EXPECT_EQ(Points(), points);
    // Another 0.5 s brings the total to 1.5 s of 3 s, or 0.5; a tween restarted by the press would
    // show only about 0.17.
    Hold(0.5f);
    EXPECT_NEAR(Progress(), 0.5f, 0.02f) << "the second hold went on from where the first stopped";
    EXPECT_EQ(h->soundsPlayed("Ketchup"), 2) << "once per press";
}

TEST_F(BurgerOutlineTest, LinePointsLieMoreThanTheLeastStepApart) {
    Hold(1.5f);
    const std::vector<engine::Vector3>& line = bottle->lineRenderer->GetPositions();
    // Guards the loop below, which would pass without checking anything on a line of one point.
    ASSERT_GT(line.size(), 20u);
    for (size_t i = 1; i < line.size(); ++i)
        EXPECT_GT(glm::distance(line[i], line[i - 1]), KetchupBottle::minDistanceToAdd) << "point " << i;
    // The bottle's record of the last added point must match the end of the line, or the next
    // spacing would be measured from the wrong place.
    EXPECT_EQ(line.back(), bottle->lastAddedPoint);
}

TEST_F(BurgerOutlineTest, TheFinishedStarSendsTheBottleOffBringsTheBunAndCompletesOnce) {
    // The press is kept down past the end of the star, so it is the finish and not a release that
    // ends the drag.
    ASSERT_TRUE(h->press(Obj("Bottle")));
    ASSERT_TRUE(h->AdvanceUntil([this] { return bottle->pathTween.IsComplete(); }, 4.0f));
    const float finished = Now();
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_FALSE(bottle->isDragging);
    EXPECT_GE(uiHiddenAt, 0.0f);
    // Letting go after the finish must not disturb the ending, which goes on to its completion
    // below.
    ASSERT_TRUE(h->release());
    ASSERT_TRUE(h->AdvanceUntil([this] { return completions > 0; }, 3.0f));
    EXPECT_NEAR(completedAt - finished, 2.0f, 0.05f);
    // By the time of the completion the bottle has reached its place off to the left and the bun
    // is centred.
    EXPECT_FLOAT_EQ(Pos("Bottle").x, -20.0f);
    EXPECT_FLOAT_EQ(Pos("TopBun").x, 0.0f);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(h->errors().empty()) << h->errors().front();
}

TEST_F(BurgerOutlineTest, ThePressIsGatedButTheReleaseIsNot) {
    // Each flag is raised alone through its pointer, so either one is shown to block the press by
    // itself.
    for (bool* gate : {&GameBase::isInputDisabled, &GameBase::isInternetPanel}) {
        *gate = true;
        // The flag stays up for the press, the half second and the release, so neither progress
        // nor sound may appear.
        Hold(0.5f);
        *gate = false;
        EXPECT_EQ(Progress(), 0.0f);
        EXPECT_EQ(h->soundsPlayed("Ketchup"), 0);
    }
    ASSERT_TRUE(h->press(Obj("Bottle")));
    h->Advance(0.5f);
    // The notice comes up in the middle of a hold: if it blocked the release as well, the bottle
    // would go on moving with nobody holding it.
    GameBase::isInternetPanel = true;
    ASSERT_TRUE(h->release());
    h->Step();
    EXPECT_FALSE(bottle->isDragging);
    EXPECT_FALSE(bottle->pathTween.IsPlaying());
}

TEST_F(BurgerOutlineTest, APauseOfTheAppMidHoldLosesNothing) {
    ASSERT_TRUE(h->press(Obj("Bottle")));
    h->Advance(1.0f);
    engine::Application::NotifyPause(true);
    h->Step();
    engine::Application::NotifyPause(false);
    // After 1 s of holding about 2 s remain, so the 2.5 s limit is met only if the progress was
    // kept and the hold survived; a restart would need 3 s.
    ASSERT_TRUE(h->AdvanceUntil([this] { return bottle->pathTween.IsComplete(); }, 2.5f));
    ASSERT_TRUE(h->release());
    ASSERT_TRUE(h->AdvanceUntil([this] { return completions > 0; }, 3.0f));
}

// Each case leaves out one thing the bottle needs and names the text expected in the error.
struct BrokenCase {
    const char* name;
    bool withPath;  // a star of two corners
    bool withLine;
    const char* error;
};

class BurgerOutlineBrokenData : public BurgerOutlineTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BurgerOutlineBrokenData, IsLoggedAndTheBottleStaysPut) {
    const BrokenCase& c = GetParam();
    engine::GameObject* star = engine::GameObject::Create("ShortStar");
    auto* path = star->AddComponent<StarPath>();
    // The star is assigned in both cases; with a single corner it has no stretch to move along,
    // and the second corner is added only for the case that tests the line.
    path->pathPoints = {engine::Vector3(1.0f, 1.0f, 0.0f)};
    if (c.withPath) path->pathPoints.push_back(engine::Vector3(2.0f, 1.0f, 0.0f));
    engine::GameObject* line = engine::GameObject::Create("Line");
    auto* renderer = line->AddComponent<engine::LineRenderer>();
    engine::GameObject* go = engine::GameObject::Create("LoneBottle");
    go->transform()->SetPosition(engine::Vector3(-3.0f, 0.0f, 0.0f));
    auto* lone = go->AddComponent<KetchupBottle>();
    lone->starPath = path;
    if (c.withLine) lone->lineRenderer = renderer;
    h->Step(2);
    // Copied before the press below, so the count of exactly one covers only what the start-up
    // logged.
    const std::vector<std::string> errors = h->errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find(c.error), std::string::npos) << errors.front();
    EXPECT_FALSE(lone->pathTween.IsActive());
    // Calls the handler directly, since this bare object was given no collider for a pointer press
    // to hit.
    lone->OnMouseDown();
    h->Advance(1.0f);
    // Compared exactly, because even a move to the star's first corner at (1, 1) would mean the
    // broken data had been used.
    EXPECT_EQ(go->transform()->position(), engine::Vector3(-3.0f, 0.0f, 0.0f));
    EXPECT_FALSE(lone->isDragging);
}

INSTANTIATE_TEST_SUITE_P(Cases, BurgerOutlineBrokenData,
                         ::testing::Values(BrokenCase{"OneCorner", false, true, "StarPath is not properly assigned"},
                                           BrokenCase{"NoLine", true, false, "LineRenderer is not assigned"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs the level's solver from start to end and requires a single completion with no error logged
// on the way.
TEST_F(BurgerOutlineTest, TheSolutionDrawsTheStar) {
    ASSERT_TRUE(Solve("BurgerOutline"));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(h->errors().empty()) << h->errors().front();
}

}  // namespace
