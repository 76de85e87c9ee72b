// The phone and its stones: the hits needed are drawn from 7..9 and the level never completes on
// fewer; the hit clips cycle 0, 1, 2 across the level; a tap beside the phone throws nothing; a
// struck stone turns dynamic, bouncy and falls onto the floor, gone 3 s later; stones in flight at
// the win still strike in full while the completion stays 2.5 s after the winning hit; the same
// seed plays the same.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/events/GameBase.h"
#include "levels/tap/StoneThrow/StoneThrower.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::StoneThrow::StoneThrower;

// Drives the loaded level with taps and simulated time, then reads the thrower's public fields,
// the sound log and the stones under the level object. Loading happens once in set-up and again
// inside tests that need a fresh draw, and each load points phone at the new level's thrower, so
// nothing taken from an earlier load may be used afterwards. A tap only launches a stone; the hit
// counter moves when that stone lands, so tests wait on the counter between tapping and checking.
// Tests that depend on an exact win overwrite hitTarget after loading.
class StoneThrowTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Load();
    }
    void Load() {
        Play("StoneThrow");
        phone = h->levelObject()->GetComponentInChildren<StoneThrower>();
        ASSERT_NE(phone, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    /// The stones made so far and still there.
    std::vector<engine::GameObject*> Stones() const {
        std::vector<engine::GameObject*> out;
        // Matching by name prefix picks up every copy, and skipping inactive children keeps a
        // switched-off template out of the count.
        for (engine::Transform* child : h->levelObject()->transform()->children())
            if (child->gameObject()->name.starts_with("StoneTemplate") && child->gameObject()->activeSelf())
                out.push_back(child->gameObject());
        return out;
    }
    // n is the total since the level loaded, not a number of further hits.
    void WaitHits(int n) { ASSERT_TRUE(h->AdvanceUntil([&] { return phone->hitCounter >= n; }, 3.0f)); }
    std::vector<std::string> HitClips() const {
        std::vector<std::string> out;
        for (const harness::SoundPlay& s : h->sounds())
            if (s.clip.starts_with("stoneHit")) out.push_back(s.clip);
        return out;
    }
    StoneThrower* phone = nullptr;
};

TEST_F(StoneThrowTest, TheHitsNeededAreDrawnFromSevenToNine) {
    std::set<int> seen;
    for (int seed = 1; seed <= 12; ++seed) {
        // The seed goes in before the load because hitTarget is read straight after it.
        engine::Random::InitState(seed);
        Load();
        EXPECT_GE(phone->hitTarget, 7);
        EXPECT_LE(phone->hitTarget, 9);
        seen.insert(phone->hitTarget);
    }
    // With the bounds checked above, three distinct values can only be 7, 8 and 9.
    EXPECT_EQ(seen.size(), 3u) << "each of 7, 8 and 9 comes up";
}

TEST_F(StoneThrowTest, FewerHitsNeverCompleteAndTheClipsCycleAcrossTheLevel) {
    // The top of the range, so eight hits are one short whatever was drawn.
    phone->hitTarget = 9;
    for (int i = 1; i <= 8; ++i) {
        ASSERT_TRUE(h->tap(phone->gameObject()));
        WaitHits(i);
    }
    // Longer than the 2.5 s completion delay, so a completion started by the eighth hit would show
    // here.
    h->Advance(3.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(h->soundsPlayed("heart2"), 0);
    EXPECT_FALSE(GameBase::isInputDisabled);
    const std::vector<std::string> cycle{"stoneHit0", "stoneHit1", "stoneHit2", "stoneHit0", "stoneHit1",
                                         "stoneHit2", "stoneHit0", "stoneHit1"};
    EXPECT_EQ(HitClips(), cycle);
    ASSERT_TRUE(h->tap(phone->gameObject()));
    WaitHits(9);
    const float won = Now();
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_EQ(h->soundsPlayed("heart2"), 1);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 4.0f));
    EXPECT_NEAR(completedAt - won, 2.5f, 0.05f);
    EXPECT_NEAR(phone->phoneOn->color.a, 1.0f, 1e-3f) << "the screen lit over 0.5 + 1.5 s";
}

TEST_F(StoneThrowTest, ATapBesideThePhoneThrowsNothing) {
    ASSERT_TRUE(h->tap(engine::Vector3(4.6f, 0.0f, 0.0f)));
    // About twice a stone's 1 s flight, so a throw would have struck by now.
    h->Advance(2.0f);
    EXPECT_TRUE(Stones().empty());
    EXPECT_EQ(phone->hitCounter, 0);
    EXPECT_TRUE(HitClips().empty());
}

TEST_F(StoneThrowTest, AStruckStoneFallsBouncyOntoTheFloorAndIsGoneLater) {
    ASSERT_TRUE(h->tap(phone->gameObject()));
    const auto stones = Stones();
    ASSERT_EQ(stones.size(), 1u);
    // The reference turns false once the stone is destroyed, which the last check relies on; a raw
    // pointer would dangle.
    const engine::Ref<engine::GameObject> stone = stones[0];
    auto* body = stone->GetComponent<engine::Rigidbody2D>();
    EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Kinematic);
    EXPECT_GT(stone->transform()->localScale().x, 1.8f) << "big while far";
    const float tapped = Now();
    WaitHits(1);
    EXPECT_NEAR(Now() - tapped, 1.0f, 0.1f) << "5 units at 5 units a second";
    EXPECT_NEAR(stone->transform()->localScale().x, 1.0f, 0.05f);
    EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Dynamic);
    EXPECT_FLOAT_EQ(body->gravityScale(), 10.0f);
    const auto& material = stone->GetComponent<engine::Collider2D>()->sharedMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_FLOAT_EQ(material->bounciness, 0.6f);
    EXPECT_FLOAT_EQ(material->friction, 0.4f);
    h->Advance(1.5f);
    // The first 0.3 goes from the floor's centre to its top, the second from there to the centre
    // of a resting stone.
    const float floorTop = Pos("Floor").y + 0.3f;
    EXPECT_NEAR(stone->transform()->position().y, floorTop + 0.3f, 0.15f) << "resting on the floor";
    // 1.5 + 1.6 = 3.1 s since the hit, just past the stone's 3 s.
    h->Advance(1.6f);
    EXPECT_FALSE(stone) << "gone 3 s after its hit";
}

TEST_F(StoneThrowTest, StonesInFlightAtTheWinStillStrikeAndTheCompletionStaysOnce) {
    // Two hits needed and three quick taps leave one stone in the air at the win.
    phone->hitTarget = 2;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(h->tap(phone->gameObject()));
    EXPECT_EQ(Stones().size(), 3u);
    WaitHits(2);
    const float won = Now();
    EXPECT_TRUE(GameBase::isInputDisabled);
    WaitHits(3);
    EXPECT_EQ(h->soundsPlayed("heart2"), 2) << "the late stone repeats the win's steps";
    EXPECT_EQ(HitClips().size(), 3u);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 4.0f));
    // Measured from the second hit, so the third must neither restart nor shorten the delay.
    EXPECT_NEAR(completedAt - won, 2.5f, 0.05f);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(StoneThrowTest, TheSameSeedPlaysTheSame) {
    auto run = [this] {
        engine::Random::InitState(42);
        Load();
        EXPECT_TRUE(h->tap(phone->gameObject()));
        const engine::Ref<engine::GameObject> stone = Stones().at(0);
        // About 1 s of flight and 0.4 s of falling, so the comparison covers the physics after the
        // strike as well as the draw.
        h->Advance(1.4f);
        return std::pair{phone->hitTarget, stone ? stone->transform()->position() : engine::Vector3(99.0f)};
    };
    const auto first = run();
    const auto second = run();
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second, second.second);
}

TEST_F(StoneThrowTest, TheSolutionLightsThePhone) {
    EXPECT_TRUE(Solve("StoneThrow"));
    EXPECT_EQ(completions, 1);
}

}  // namespace
