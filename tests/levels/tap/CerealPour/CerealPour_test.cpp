// The cereal box: only a tap on the box tips it, and only the first; flakes landing while a clip
// still plays on the channel patter nothing, and none after the prize; the completion comes once,
// 3.5 s after the prize enters the bowl, with the box upright again.
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/events/GameBase.h"
#include "levels/tap/CerealPour/CerealCollision.h"
#include "levels/tap/CerealPour/CerealController.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::CerealPour::CerealCollision;
using Velmora::Trickset::CerealPour::CerealController;

// Pours the cereal level in simulated time and checks it through the box's angle, the sound log
// and the objects that end up under the level object. CerealController tips the box and runs the
// ending, while CerealCollision reacts to what lands in the bowl and raises playSound when the
// prize arrives. The pour tests start from one accepted tap on the box and then wait for the
// flakes and the prize to fall. The last test needs no level and runs bare components in an engine
// of its own.
constexpr float kPatterSeconds = 0.28f;  // the boxTap clip's length

class CerealPourTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("CerealPour");
        box = h->levelObject()->GetComponent<CerealController>();
        bowl = h->levelObject()->GetComponentInChildren<CerealCollision>();
        ASSERT_NE(box, nullptr);
        ASSERT_NE(bowl, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    // Degrees about z: 0 is upright, and the full tip is about 120.
    float BoxAngle() const { return box->stick->transform()->localEulerAngles().z; }
    /// The frames the patter started.
    std::vector<int> Patters() const {
        // Frames come in the order of the sound log; multiply a difference by frameSeconds to get
        // seconds.
        std::vector<int> out;
        for (const harness::SoundPlay& s : h->sounds())
            if (s.clip == "boxTap") out.push_back(s.frame);
        return out;
    }
    /// Flakes now kept with the bowl (moved under the level object).
    int FlakesInBowl() const {
        // Only direct children count, so a flake deeper in the hierarchy, such as one still with
        // the box, is left out.
        int n = 0;
        for (engine::Transform* child : h->levelObject()->transform()->children())
            n += child->gameObject()->CompareTag("CollisionObject") ? 1 : 0;
        return n;
    }
    CerealController* box = nullptr;
    CerealCollision* bowl = nullptr;
};

TEST_F(CerealPourTest, OnlyTheFirstTapOnTheBoxTipsIt) {
    GameBase::isInternetPanel = true;
    ASSERT_TRUE(h->tap(Obj("Front")));
    // The notice is lifted before time runs on, so a tap that had merely been put off would tip
    // the box in the next 0.3 s.
    GameBase::isInternetPanel = false;
    h->Advance(0.3f);
    EXPECT_NEAR(BoxAngle(), 0.0f, 1e-3f) << "the no-network notice holds the tap";
    struct Miss {
        const char* what;
        engine::Vector3 at;
    };
    // The misses run before the real tap on purpose: each must leave input open, which shows that
    // a miss does not use up the level's single tap.
    for (const Miss& m : {Miss{"the bowl", Pos("Bowl")}, Miss{"the sky", engine::Vector3(-3.0f, 2.0f, 0.0f)},
                          Miss{"the shelf", Pos("Shelf") + engine::Vector3(1.0f, 0.0f, 0.0f)}}) {
        ASSERT_TRUE(h->tap(m.at)) << m.what;
        h->Advance(0.5f);
        EXPECT_NEAR(BoxAngle(), 0.0f, 1e-3f) << m.what;
        EXPECT_EQ(h->soundsPlayed("cerealDrop"), 0) << m.what;
        EXPECT_FALSE(GameBase::isInputDisabled) << m.what;
    }
    ASSERT_TRUE(h->tap(Obj("Front")));
    EXPECT_TRUE(GameBase::isInputDisabled) << "one tap is all the level takes";
    // Long enough for the tip to reach its full angle, which the next check reads.
    h->Advance(1.1f);
    EXPECT_NEAR(BoxAngle(), 120.0f, 0.5f);
    EXPECT_EQ(h->soundsPlayed("cerealDrop"), 1);
    ASSERT_TRUE(h->tap(Obj("Front")));
    h->Advance(0.2f);
    EXPECT_EQ(h->soundsPlayed("cerealDrop"), 1);
}

TEST_F(CerealPourTest, ThePrizeCompletesOnce3Point5SecondsAfterItLandsAndSilencesThePatter) {
    ASSERT_TRUE(h->tap(Obj("Front")));
    // playSound serves as the signal that the prize has landed; time and frame are taken right
    // after it, one for the completion delay and one to compare with Patters.
    ASSERT_TRUE(h->AdvanceUntil([&] { return bowl->playSound; }, 6.0f)) << "the prize reaches the bowl";
    const float landed = Now();
    const int landedFrame = h->frame();
    EXPECT_EQ(Obj("Prize")->transform()->parent(), h->levelObject()->transform());
    h->Advance(0.5f);
    // Called half a second into the ending: a second run would bring a second completion, which
    // the count at the end of the test would show.
    box->onActivityComplete();  // a wired event meanwhile starts no second run
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 4.0f));
    EXPECT_NEAR(completedAt - landed, 3.5f, 0.05f);
    EXPECT_NEAR(uiHiddenAt - landed, 0.0f, 0.05f);
    EXPECT_NEAR(BoxAngle(), 0.0f, 0.5f) << "the box stands upright again";
    const int inBowl = FlakesInBowl();
    EXPECT_GE(inBowl, 8) << "most of the flakes poured into the bowl";
    const std::vector<int> patters = Patters();
    ASSERT_FALSE(patters.empty()) << "the first flakes patter";
    for (size_t i = 0; i < patters.size(); ++i) {
        // The landing frame itself is allowed, since a flake may patter in the same frame as the
        // prize.
        EXPECT_LE(patters[i], landedFrame) << "no patter after the prize";
        // The first patter has no predecessor. For the others the gap must be at least 0.28 - 0.02
        // = 0.26 s, the slack allowing for times that fall on whole frames.
        if (i > 0)
            EXPECT_GE(static_cast<float>(patters[i] - patters[i - 1]) * h->config().frameSeconds, kPatterSeconds - 0.02f)
                << "a flake landing while the patter plays stays silent";
    }
    // Fewer patters than flakes proves that some landings were silent; the gap check alone would
    // also pass if the flakes simply fell far apart.
    EXPECT_LT(static_cast<int>(patters.size()), inBowl);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
}

TEST(CerealPourData, MissingReferencesAreNamed) {
    // The engine is created before the objects that are to live in it.
    engine::Engine engine;
    engine::GameObject::Create("Level")->AddComponent<CerealController>();
    engine::GameObject::Create("Bowl")->AddComponent<CerealCollision>();
    // Capturing starts before the first step, in which both components report. Each message names
    // the object and the field, and one missing reference does not keep the other from being
    // reported.
    engine::LogCapture capture;
    engine.Step(0.02f);
    EXPECT_TRUE(capture.Contains("Level: CerealController.stick is missing", engine::LogLevel::Error));
    EXPECT_TRUE(capture.Contains("Bowl: CerealCollision.controller is missing", engine::LogLevel::Error));
}

}  // namespace
