// The ice tray: each tap on it rattles it and slides every cube down 0.1 to 0.3, so one tap never
// frees a cube; a cube that has slid 0.5 from its start drops under gravity into the drink, where
// it splashes and stays under the level object. Input is closed while a tap's slides are tested.
// Every cube dropped completes the level 2.5 s after the releasing tap.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/events/GameBase.h"
#include "levels/tap/IceCubesShake/IceCubeInfo.h"
#include "levels/tap/IceCubesShake/IcecubesHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using namespace Velmora::Trickset::IceCubesShake;

class IceCubesShakeTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("IceCubesShake");
        level = h->levelObject()->GetComponent<IcecubesHandler>();
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->iceCubes.size(), 3u);
        cubes = level->iceCubes;
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    /// One tap on the tray, waited out until the tray takes taps again (or every cube is out).
    bool Shake() {
        if (!h->tapWhen(Obj("Tray"), [] { return !GameBase::isInputDisabled; }, 2.0f)) return false;
        return h->AdvanceUntil([this] { return !GameBase::isInputDisabled || level->iceCubes.empty(); }, 1.0f);
    }
    float Slid(size_t i) const {
        return glm::length(cubes[i]->transform()->localPosition() - level->initialPositions[i]);
    }

    IcecubesHandler* level = nullptr;
    std::vector<engine::Ref<engine::GameObject>> cubes;
};

TEST_F(IceCubesShakeTest, OneTapNeverFreesACube) {
    ASSERT_TRUE(h->tap(Obj("Tray")));
    EXPECT_TRUE(GameBase::isInputDisabled) << "closed while the slides are tested";
    EXPECT_EQ(h->soundsPlayed("icetrayshake"), 1);
    ASSERT_TRUE(h->AdvanceUntil([] { return !GameBase::isInputDisabled; }, 1.0f));
    h->Advance(0.5f);
    EXPECT_EQ(level->clickCount, 0);
    EXPECT_EQ(level->iceCubes.size(), 3u);
    EXPECT_EQ(h->soundsPlayed("icecuberelease"), 1) << "heard once per tap";
    for (size_t i = 0; i < cubes.size(); ++i) {
        EXPECT_GT(Slid(i), 0.0f);
        EXPECT_LE(Slid(i), 0.3f + 1e-4f);
    }
}

// Tap by tap, a cube stays in the tray while it has slid less than 0.5 and drops once it has.
TEST_F(IceCubesShakeTest, ACubeDropsOnceItHasSlidHalfAUnit) {
    for (int tap = 0; tap < 12 && !level->iceCubes.empty(); ++tap) {
        ASSERT_TRUE(Shake());
        for (size_t i = 0; i < cubes.size(); ++i) {
            const auto* info = cubes[i]->GetComponent<IceCubeInfo>();
            const bool inTray = std::find(level->iceCubes.begin(), level->iceCubes.end(), cubes[i]) !=
                                level->iceCubes.end();
            EXPECT_EQ(inTray, !info->isDisplaced);
            EXPECT_EQ(cubes[i]->GetComponent<engine::Rigidbody2D>() != nullptr, info->isDisplaced);
            if (inTray) EXPECT_LT(Slid(i), 0.5f + 0.3f) << "a cube in the tray has not passed a release";
        }
    }
    EXPECT_TRUE(level->iceCubes.empty());
    EXPECT_EQ(level->clickCount, 3);
}

TEST_F(IceCubesShakeTest, DroppedCubesSplashIntoTheDrinkAndCompleteOnce) {
    ASSERT_TRUE(Solve("IceCubesShake"));
    EXPECT_EQ(completions, 1);
    h->Advance(1.0f);
    EXPECT_EQ(h->soundsPlayed("icecubedrop"), 3);
    for (const auto& cube : cubes) {
        EXPECT_EQ(cube->transform()->parent(), h->levelObject()->transform()) << "out of the tray, in the level";
        EXPECT_LT(cube->transform()->position().y, Obj("Surface")->transform()->position().y);
    }
    int splashes = 0;
    for (int i = 0; i < h->levelObject()->transform()->childCount(); ++i)
        splashes += h->levelObject()->transform()->GetChild(i)->gameObject()->name.starts_with("Splash") ? 1 : 0;
    EXPECT_EQ(splashes, 3);
    EXPECT_TRUE(h->errors().empty()) << h->errors().front();
}

struct MissCase {
    const char* name;
    bool gated;
};

class IceCubesShakeMiss : public IceCubesShakeTest, public ::testing::WithParamInterface<MissCase> {};

// A tap beside the tray, or with input held, neither rattles the tray nor plays a sound.
TEST_P(IceCubesShakeMiss, DoesNothing) {
    GameBase::isInputDisabled = GetParam().gated;
    const harness::Target target =
        GetParam().gated ? harness::Target(Obj("Tray"))
                         : harness::Target::On(Obj("Background"), engine::Vector3(-4.0f, 0.0f, 0.0f));
    ASSERT_TRUE(h->tap(target));
    h->Advance(0.5f);
    EXPECT_TRUE(h->sounds().empty());
    for (size_t i = 0; i < cubes.size(); ++i) EXPECT_FLOAT_EQ(Slid(i), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, IceCubesShakeMiss,
                         ::testing::Values(MissCase{"BesideTheTray", false}, MissCase{"InputHeld", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
