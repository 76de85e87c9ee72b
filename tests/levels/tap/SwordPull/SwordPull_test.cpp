// The sword in the rock: held, it stays; let go, it slides back; a tap at 3.5 lifts it to 4.5 and
// the next tap, at 3.6 or more, pulls it out and completes the level 2 s later, once; the clicks
// alternate 0, 1, 0, ... on every tap on the sword, the last too; a press beside it still shakes
// (with its buzz) but raises no shake event and plays no click; what shook is at rest when the
// level ends.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/events/ShakeBehaviour.h"
#include "levels/common/StepCamera.h"
#include "levels/tap/SwordPull/ShakeBehaviour.h"
#include "levels/tap/SwordPull/TapTapController.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::EventsManager;
using Velmora::Trickset::GameBase;
using namespace Velmora::Trickset::SwordPull;

class SwordPullTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("SwordPull");
        sword = h->levelObject()->GetComponentInChildren<TapTapController>();
        ASSERT_NE(sword, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        EventsManager::shakeCamera.Add(this, [this] { ++shakes; });
        start = Height();
    }
    // Both shakes (the level's and the camera's own, which the shake event starts) keep the
    // camera still, so a tap lands exactly where it is aimed.
    void StillCamera() {
        h->levelObject()->GetComponent<ShakeBehaviour>()->shakeMagnitude = 0.0f;
        engine::GameObject* camera = Velmora::Trickset::Common::StepCamera()->gameObject();
        if (auto* own = camera->GetComponent<Velmora::Core::ShakeBehaviour>()) own->shakeMagnitude = 0.0f;
    }
    void TearDown() override {
        EventsManager::shakeCamera.Remove(this);
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    float Height() const { return sword->transform()->localPosition().y; }
    void SetHeight(float y) {
        engine::Vector3 p = sword->transform()->localPosition();
        p.y = y;
        sword->transform()->SetLocalPosition(p);
    }
    // Aimed at the sword's hilt, which stays out of the rock.
    engine::Vector3 Hilt() const { return sword->transform()->position() + engine::Vector3(0.0f, 2.2f, 0.0f); }

    TapTapController* sword = nullptr;
    float start = 0.0f;
    int shakes = 0;
};

TEST_F(SwordPullTest, HeldItStaysLetGoItSlidesBack) {
    StillCamera();
    ASSERT_TRUE(h->press(Hilt()));
    EXPECT_NEAR(Height(), start + 1.0f, 1e-4f);
    h->Advance(0.5f);
    EXPECT_NEAR(Height(), start + 1.0f, 1e-4f) << "held";
    ASSERT_TRUE(h->release());
    h->Advance(0.5f);
    const float back = Height() - start;
    EXPECT_GT(back, 0.3f);
    EXPECT_LT(back, 0.45f) << "about e^-1 of the step is left after half a second";
    h->Advance(3.0f);
    EXPECT_NEAR(Height(), start, 0.01f);
}

TEST_F(SwordPullTest, ATapAtThreeAndAHalfLiftsItAndTheNextPullsItOut) {
    StillCamera();
    ASSERT_TRUE(h->press(Hilt()));  // held, so the height set below stays
    ASSERT_TRUE(h->release());
    SetHeight(3.5f);
    ASSERT_TRUE(h->press(Hilt()));
    EXPECT_NEAR(Height(), 4.5f, 1e-4f);
    EXPECT_FALSE(GameBase::isInputDisabled);
    ASSERT_TRUE(h->release());
    const float pressed = Now() + h->config().frameSeconds;
    ASSERT_TRUE(h->press(Hilt()));
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_EQ(h->soundsPlayed("swordOut"), 1);
    h->Advance(0.4f);
    EXPECT_NEAR(Height(), 5.0f, 0.01f);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 3.0f));
    EXPECT_NEAR(completedAt - pressed, 2.0f, 0.04f);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(SwordPullTest, TheClicksAlternateOnEveryTapOnTheSwordTheLastToo) {
    StillCamera();
    std::string clicks;
    for (int i = 0; i < 40 && !GameBase::isInputDisabled; ++i) ASSERT_TRUE(h->tap(Hilt()));
    ASSERT_TRUE(GameBase::isInputDisabled);
    for (const auto& s : h->sounds())
        if (s.clip.starts_with("swordClick")) clicks += s.clip.back();
    ASSERT_GE(clicks.size(), 4u);
    for (size_t i = 0; i < clicks.size(); ++i) EXPECT_EQ(clicks[i], i % 2 ? '1' : '0') << i;
    EXPECT_EQ(static_cast<int>(clicks.size()), shakes) << "one click and one shake event per tap, the last too";
}

TEST_F(SwordPullTest, APressBesideTheSwordShakesButNeitherClicksNorRaisesTheEvent) {
    const size_t pulses = h->haptics().size();
    ASSERT_TRUE(h->tap(engine::Vector3(-4.0f, 3.0f, 0.0f)));
    EXPECT_EQ(h->haptics().size() - pulses, 1u);
    EXPECT_GT(Obj("SwordPull")->GetComponent<ShakeBehaviour>()->shakeDuration, 0.0f);
    EXPECT_EQ(shakes, 0);
    EXPECT_EQ(h->soundsPlayed("swordClick0"), 0);
    EXPECT_NEAR(Height(), start, 1e-4f);
}

TEST_F(SwordPullTest, WhatShookIsAtRestWhenTheLevelEnds) {
    auto* shake = h->levelObject()->GetComponent<ShakeBehaviour>();
    ASSERT_NE(shake, nullptr);
    engine::GameObject* outside = engine::GameObject::Create("Outside");
    outside->transform()->SetLocalPosition({1.0f, 2.0f, -10.0f});
    shake->shakeObjectTransform = outside->transform();
    shake->initialPosition = outside->transform()->localPosition();
    ASSERT_TRUE(h->tap(Hilt()));
    EXPECT_NE(outside->transform()->localPosition().x, 1.0f) << "it shakes";
    GameBase::isInputDisabled = true;  // as once the sword is out: the shake freezes off rest
    h->Step();
    engine::Destroy(h->levelObject());
    h->Step(2);
    const engine::Vector3 after = outside->transform()->localPosition();
    EXPECT_FLOAT_EQ(after.x, 1.0f);
    EXPECT_FLOAT_EQ(after.y, 2.0f);
    EXPECT_FLOAT_EQ(after.z, -10.0f);
    engine::Destroy(outside);
}

TEST_F(SwordPullTest, TheSolutionPullsItOut) {
    EXPECT_TRUE(Solve("SwordPull"));
    EXPECT_EQ(completions, 1);
}

}  // namespace
