// The flappy bee: it hangs still until a tap on the bee starts the flight; then the tunnel
// scrolls to x = -37 over 10 s, the bee sinks by its own gravity in the physics step and each
// tap on it stops the fall and pushes it up once. An obstacle ends the attempt with one reload
// 2.5 s later, tied to the level; the nest's hanger completes the level 2.5 s later. The same
// taps on the same frames fly the same flight.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "framework/events/GameBase.h"
#include "levels/tap/FlappyBee/FlappyBeeHandler.h"
#include "levels/tap/FlappyBee/PlayerController.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::FlappyBee::FlappyBeeHandler;
using Velmora::Trickset::FlappyBee::PlayerController;

constexpr const char* kLoaded = "Level loaded and instantiated successfully.";
constexpr int kPhaseFrames = 6;  // 1/60 s frames and 0.02 s steps line up every 0.1 s

class FlappyBeeTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("FlappyBee");
        Bind();
    }
    void Bind() {
        ASSERT_TRUE(h->WaitForLevelReady());
        handler = h->levelObject()->GetComponent<FlappyBeeHandler>();
        ASSERT_NE(handler, nullptr);
        bee = handler->beePlayer.get();
        ASSERT_NE(bee, nullptr);
    }
    float BeeY() const { return bee->transform()->position().y; }
    /// The bee's tilt in degrees, -180..180.
    float Tilt() const {
        const float z = bee->transform()->localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
    float VelocityY() const { return bee->_rb ? bee->_rb->velocity().y : 0.0f; }
    void Start() {
        ASSERT_TRUE(h->tap(bee->gameObject()));
        ASSERT_TRUE(bee->inputEnabled);
    }
    int Logged(const std::string& line) const {
        int n = 0;
        for (const auto& l : h->logs()) n += l.text == line;
        return n;
    }
    FlappyBeeHandler* handler = nullptr;
    PlayerController* bee = nullptr;
};

// Before the first tap on the bee it hangs still: no gravity, no tilt; a tap beside it starts
// nothing and moves nothing.
TEST_F(FlappyBeeTest, TapsThatMissTheBeeStartNothing) {
    const engine::Vector3 beeAt = bee->transform()->position();
    const engine::Vector3 tunnelAt = handler->tunnel->position();
    ASSERT_TRUE(h->tap("Background"));
    h->Advance(1.0f);
    EXPECT_FALSE(bee->inputEnabled);
    EXPECT_EQ(bee->transform()->position(), beeAt);
    EXPECT_EQ(Tilt(), 0.0f);
    EXPECT_EQ(handler->tunnel->position(), tunnelAt);
    EXPECT_TRUE(handler->tapToStart->activeSelf());
    EXPECT_FALSE(handler->flappyProgressBar->activeSelf());
    Start();
    EXPECT_FALSE(handler->tapToStart->activeSelf());
    EXPECT_TRUE(handler->flappyProgressBar->activeSelf());
    // Flying (the starting tap gave the first push), a tap beside the bee does not stop its fall.
    h->Advance(0.6f);
    const float falling = VelocityY();
    ASSERT_LT(falling, 0.0f);
    ASSERT_TRUE(h->tap("Background"));
    EXPECT_LT(VelocityY(), falling);
}

// The tunnel scrolls with the flight time and the bar follows it; the bee sinks by gravityScale
// world units per second squared of its own.
TEST_F(FlappyBeeTest, TheTunnelScrollsAndTheBeeSinksByItsOwnGravity) {
    const float startX = handler->tunnel->position().x;
    Start();
    h->Advance(0.5f);
    const float t = handler->elapsedTime / handler->duration;
    EXPECT_NEAR(handler->tunnel->position().x, startX + (-37.0f - startX) * t, 1e-3f);
    EXPECT_NEAR(handler->flappyProgress->fillAmount, t, 1e-5f);
    const float before = VelocityY();
    h->Advance(0.2f);
    EXPECT_NEAR(VelocityY() - before, -bee->gravityScale * 0.2f, 0.25f);
    EXPECT_LT(Tilt(), 0.0f) << "falling, it tilts down";
}

// Each push first stops the fall, then lifts once; a finger held on the bee pushes only once.
TEST_F(FlappyBeeTest, APushStopsTheFallAndAHeldFingerPushesOnce) {
    Start();
    h->Advance(0.6f);
    ASSERT_LT(VelocityY(), -2.0f);
    ASSERT_TRUE(h->press(bee->gameObject()));
    h->Step(2);  // the press frame, then the step the force acts in
    const float lifted = VelocityY();
    EXPECT_GT(lifted, 0.0f);
    EXPECT_LE(lifted, bee->maxUpwardVelocity);
    float last = lifted;
    for (int n = 0; n < 12; ++n) {
        h->Step(1);
        EXPECT_LE(VelocityY(), last) << "frame " << n << ": no second push while held";
        last = VelocityY();
    }
    ASSERT_TRUE(h->release());
}

// The no-network notice holds the flight: the bee neither falls nor takes a push, the tunnel
// stands; it all goes on when the notice goes.
TEST_F(FlappyBeeTest, TheNoNetworkNoticeHoldsTheFlight) {
    Start();
    h->Advance(0.3f);
    GameBase::isInternetPanel = true;
    h->Step(1);
    const float y = BeeY(), v = VelocityY(), x = handler->tunnel->position().x;
    ASSERT_TRUE(h->tap(bee->gameObject()));
    h->Advance(0.5f);
    EXPECT_NEAR(BeeY(), y + v * 0.55f, 0.1f) << "no gravity added, no push";
    EXPECT_EQ(VelocityY(), v);
    EXPECT_EQ(handler->tunnel->position().x, x);
    GameBase::isInternetPanel = false;
    h->Advance(0.2f);
    EXPECT_LT(VelocityY(), v);
    EXPECT_LT(handler->tunnel->position().x, x);
}

struct CrashRow {
    const char* name;
    /// Seconds of flight already behind the bee at the crash; below 0: it sinks into the ground
    /// early, else it touches the ground at once.
    float flownBefore;
};

class FlappyBeeCrash : public FlappyBeeTest, public ::testing::WithParamInterface<CrashRow> {};

// A crash early or 9.9 s into the flight: the bar goes at once, the body 0.25 s later, and the
// scene reloads once 2.5 s later though the bee touches more obstacles meanwhile.
TEST_P(FlappyBeeCrash, ACrashReloadsTheSceneOnce) {
    Start();
    if (GetParam().flownBefore >= 0.0f) {
        handler->elapsedTime = GetParam().flownBefore;
        bee->OnTriggerEnter2D(h->Find("Ground")->GetComponent<engine::Collider2D>());
    }
    ASSERT_TRUE(h->AdvanceUntil([&] { return bee->Finished(); }, 3.0f)) << "sinks into the ground";
    EXPECT_EQ(h->soundsPlayed("FlappyBeeCrash"), 1);
    EXPECT_FALSE(handler->flappyProgressBar->activeSelf());
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_FALSE(bee->inputEnabled);
    const engine::Ref<engine::GameObject> failed(h->levelObject());
    bee->OnTriggerEnter2D(handler->tunnel->Find("Gate1")->GetComponent<engine::Collider2D>());
    h->Advance(0.35f);
    EXPECT_FALSE(bee->_rb) << "the body is removed";
    h->Advance(1.5f);
    EXPECT_TRUE(failed) << "not before 2.5 s";
    ASSERT_TRUE(h->AdvanceUntil([&] { return !failed && h->levelObject(); }, 1.5f));
    h->Advance(3.0f);
    EXPECT_EQ(Logged(kLoaded), 2) << "reloaded once";
    EXPECT_EQ(completions, 0);
    Bind();
    EXPECT_TRUE(handler->tapToStart->activeSelf());
    EXPECT_FALSE(bee->inputEnabled);
}

INSTANTIATE_TEST_SUITE_P(Moments, FlappyBeeCrash,
                         ::testing::Values(CrashRow{"Early", -1.0f}, CrashRow{"Late", 9.9f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The reload belongs to the level: leaving during the wait reloads nothing.
TEST_F(FlappyBeeTest, LeavingAfterACrashReloadsNothing) {
    Start();
    ASSERT_TRUE(h->AdvanceUntil([&] { return bee->Finished(); }, 3.0f));
    engine::SceneManager::LoadScene("LevelSelection");
    h->Advance(3.0f);
    EXPECT_EQ(h->activeScene(), "LevelSelection");
    EXPECT_EQ(Logged(kLoaded), 1);
}

// The flight is the fixed step's: the taps the solver gave, replayed blind on the same frames
// (counted from the same phase of the physics step) in a fresh attempt, fly the bee along the
// same heights into the nest, and the level completes 2.5 s after it arrives.
TEST_F(FlappyBeeTest, TheSameTapsOnTheSameFramesFlyTheSameFlight) {
    auto fly = [&](const std::vector<int>* replay, std::vector<int>& taps, std::vector<float>& heights) {
        while (h->frame() % kPhaseFrames != 0) h->Step(1);
        const int start = h->frame();
        size_t next = 0;
        float last = BeeY();
        for (int f = 0; f < 12 * 60 && !bee->Finished(); ++f) {
            const int at = h->frame() - start;
            bool tap = false;
            if (replay) {
                tap = next < replay->size() && (*replay)[next] == at;
            } else {
                // The solver's rule, on what is seen: tap when sunk below the next gap's height.
                float aim = bee->beeInsideNest->transform()->position().y;
                for (const engine::Transform* gate : handler->tunnel->children())
                    if (const engine::Transform* gap = gate->Find("Gap"); gap && gap->position().x + 1.35f > bee->transform()->position().x) {
                        aim = gap->position().y;
                        break;
                    }
                tap = at == 0 || (BeeY() <= last && BeeY() < aim - 0.3f);
            }
            last = BeeY();
            heights.push_back(last);
            if (tap) {
                taps.push_back(at);
                ++next;
                ASSERT_TRUE(h->tap(bee->gameObject()));
                heights.push_back(BeeY());
                ++f;
            } else {
                h->Step(1);
            }
        }
    };
    std::vector<int> taps, replayed;
    std::vector<float> first, second;
    fly(nullptr, taps, first);
    ASSERT_TRUE(bee->Finished());
    ASSERT_GT(taps.size(), 5u);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 3.0f)) << "the first flight reaches the nest";

    Play("FlappyBee");
    Bind();
    fly(&taps, replayed, second);
    EXPECT_EQ(replayed, taps);
    ASSERT_EQ(second.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(second[i], first[i]) << "frame " << i;
    const float nested = Now();
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 1; }, 3.0f));
    EXPECT_NEAR(Now() - nested, 2.5f, 0.05f);
}

}  // namespace
