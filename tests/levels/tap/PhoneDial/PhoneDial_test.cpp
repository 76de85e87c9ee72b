// The phone keypad: five digits are judged at once against "43241". Right: it rings and the
// level completes 1 s of real time later. Wrong: "wrong", the phone shakes 0.25 s later for
// 0.75 s, the display clears and 0.25 s later the hint panel opens again with the keypad no
// longer blocked behind it, so the next attempt can be dialled. Keys read no input gate but the
// no-network notice, and are thumb-sized on the phone.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/events/GameBase.h"
#include "levels/tap/PhoneDial/PhoneDialManager.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tests/levels/tap/templates/KeySize.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::PhoneDial::PhoneDialManager;

class PhoneDialTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("PhoneDial");
        phone = h->levelObject()->GetComponent<PhoneDialManager>();
        ASSERT_NE(phone, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        ASSERT_TRUE(phone->hintPanel->activeSelf()) << "the hint panel opens at the start";
        CloseHint();
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameBase::isInternetPanel = false;
        engine::Time::SetTimeScale(1.0f);
        GameplayLevelTest::TearDown();
    }
    void CloseHint() {
        ASSERT_TRUE(h->tap("Canvas/HintPanel/Card/OK"));
        ASSERT_FALSE(phone->hintPanel->activeSelf());
    }
    void Dial(const std::string& number) {
        for (char d : number) ASSERT_TRUE(h->tap(std::string("Canvas/Phone/Keypad/Key") + d)) << d;
    }
    const std::string& Display() const { return phone->dialText->text; }
    float PhoneTurn() const {
        float z = phone->PhoneObj->transform()->localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }

    PhoneDialManager* phone = nullptr;
};

TEST_F(PhoneDialTest, TheRightNumberRingsAndCompletesOneRealSecondLater) {
    Dial("4324");
    EXPECT_EQ(Display(), "4324");
    EXPECT_FALSE(phone->inputBlocker->activeSelf());
    engine::Time::SetTimeScale(0.0f);
    Dial("1");
    const float fifth = Now() - h->config().frameSeconds;
    EXPECT_TRUE(phone->inputBlocker->activeSelf());
    EXPECT_EQ(h->soundsPlayed("ringing"), 1);
    EXPECT_EQ(h->soundsPlayed("dial"), 5);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - fifth, 1.0f, 0.05f);
    EXPECT_NEAR(uiHiddenAt, fifth, 0.05f);
    EXPECT_EQ(phone->workingCanvas->renderMode, engine::RenderMode::WorldSpace);
    EXPECT_EQ(phone->workingCanvas->sortingLayerName, "Default");
    phone->getButtonName("9");  // a key pressed past the blocker changes nothing now
    h->Advance(1.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Display(), "43241");
}

TEST_F(PhoneDialTest, AWrongNumberShakesClearsAndReopensTheHintWithTheKeypadFree) {
    Dial("1234");
    ASSERT_TRUE(h->tap("Canvas/Phone/Keypad/Key5"));
    const float fifth = Now() - h->config().frameSeconds;
    EXPECT_EQ(h->soundsPlayed("wrong"), 1);
    EXPECT_TRUE(phone->inputBlocker->activeSelf());
    phone->getButtonName("4");  // a key while the attempt is answered waits
    EXPECT_EQ(Display(), "12345");
    h->Advance(0.2f);
    EXPECT_FLOAT_EQ(PhoneTurn(), 0.0f) << "no shake before 0.25 s";
    float shakeStart = -1, shakeEnd = -1;
    ASSERT_TRUE(h->AdvanceUntil([&] {
        const bool turned = std::abs(PhoneTurn()) > 1e-3f;
        if (turned && shakeStart < 0) shakeStart = Now();
        if (turned) shakeEnd = Now();
        return Display().empty();
    }, 2.0f));
    const float cleared = Now();
    EXPECT_NEAR(shakeStart - fifth, 0.25f, 0.05f);
    EXPECT_NEAR(shakeEnd - shakeStart, 0.75f, 0.08f);
    EXPECT_NEAR(cleared - fifth, 1.0f, 0.05f);
    EXPECT_FLOAT_EQ(PhoneTurn(), 0.0f) << "the shake ends where it started";
    EXPECT_FALSE(phone->hintPanel->activeSelf());
    ASSERT_TRUE(h->AdvanceUntil([&] { return phone->hintPanel->activeSelf(); }, 1.0f));
    EXPECT_NEAR(Now() - cleared, 0.25f, 0.05f);
    EXPECT_FALSE(phone->inputBlocker->activeSelf()) << "the keypad is not left blocked";
    EXPECT_EQ(completions, 0);
    CloseHint();
    Dial("43241");
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_EQ(h->soundsPlayed("wrong"), 1);
}

// A key may carry several characters: all are added, and the whole text is judged as soon as it
// holds five or more.
TEST_F(PhoneDialTest, KeysOfSeveralCharactersAreJudgedOnTheWholeText) {
    phone->getButtonName("432");
    EXPECT_FALSE(phone->inputBlocker->activeSelf());
    phone->getButtonName("411");
    EXPECT_EQ(Display(), "432411");
    EXPECT_TRUE(phone->inputBlocker->activeSelf());
    EXPECT_EQ(h->soundsPlayed("wrong"), 1);
    ASSERT_TRUE(h->AdvanceUntil([&] { return phone->hintPanel->activeSelf(); }, 2.0f));
    CloseHint();
    phone->getButtonName("432");
    phone->getButtonName("41");
    EXPECT_EQ(h->soundsPlayed("ringing"), 1);
}

TEST_F(PhoneDialTest, KeysReadNoInputGateButTheNoNetworkNotice) {
    GameBase::isInputDisabled = true;
    Dial("4");
    EXPECT_EQ(Display(), "4");
    GameBase::isInputDisabled = false;
    GameBase::isInternetPanel = true;
    phone->getButtonName("3");
    EXPECT_EQ(Display(), "4");
}

// Each key is at least 7 mm across on the 6-inch phone the harness plays on.
TEST_F(PhoneDialTest, EveryKeyIsThumbSized) {
    const engine::Camera* camera = phone->workingCanvas->worldCamera.get();
    ASSERT_NE(camera, nullptr);
    const auto keys = Obj("Canvas/Phone/Keypad")->GetComponentsInChildren<engine::Button>();
    ASSERT_EQ(keys.size(), 12u);
    for (const engine::Button* key : keys) {
        const engine::Vector2 mm =
            tap_test::KeyMillimetres(*camera, *key->GetComponent<engine::RectTransform>(), h->config().dpi);
        EXPECT_GE(mm.x, tap_test::kThumbMm) << key->gameObject()->name;
        EXPECT_GE(mm.y, tap_test::kThumbMm) << key->gameObject()->name;
    }
}

}  // namespace
