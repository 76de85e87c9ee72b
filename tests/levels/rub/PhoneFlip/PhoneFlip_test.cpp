// The phone's screen protector: its three peel sounds take turns across the whole level, not per
// drag, and stop at a release or after 0.125 s of rest; the protector off holds input, slides
// away 2000 units over 2 s and completes 2 s later, once; a peel sound index out of range is one
// error and starts at 0.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/PageCurl.h"
#include "framework/events/GameBase.h"
#include "levels/common/ChannelState.h"
#include "levels/rub/PhoneFlip/PhoneFlipManager.h"
#include "tests/levels/rub/RubFixture.h"

namespace {

using Velmora::Core::AudioSources;
using Velmora::Trickset::GameBase;
using Velmora::Trickset::PhoneFlip::PhoneFlipManager;

class PhoneFlipTest : public rub_test::RubLevelTest {
protected:
    void SetUp() override {
        RubLevelTest::SetUp();
        Play("PhoneFlip");
        level = h->levelObject()->GetComponent<PhoneFlipManager>();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(level->book);
        tab = At("Canvas/Phone/Protector/Front/Tab");
        arrow = At("Canvas/Phone/Protector/Front/Arrow");
    }
    engine::Vector3 At(const std::string& path) const { return Obj(path)->transform()->position(); }
    /// From the tab `fraction` of the way to the arrow over `frames` frames; held there.
    void Pull(float fraction, int frames = 20) {
        Down(tab);
        for (int i = 1; i <= frames; ++i) MoveTo(tab + (arrow - tab) * (fraction * i / frames));
    }
    std::vector<std::string> Peels() const {
        std::vector<std::string> out;
        for (const auto& s : h->sounds())
            if (s.clip.rfind("protectorOff", 0) == 0) out.push_back(s.clip);
        return out;
    }

    PhoneFlipManager* level = nullptr;
    engine::Vector3 tab{0.0f}, arrow{0.0f};
};

TEST_F(PhoneFlipTest, ThePeelSoundsTakeTurnsAcrossDragsAndStopAtRestOrRelease) {
    Pull(0.2f, 6);
    const engine::Vector3 held = tab + (arrow - tab) * 0.2f;
    engine::LogCapture log;
    MoveTo(held, 9);  // 0.15 s at rest
    EXPECT_TRUE(log.Contains("Stationary phase detected"));
    EXPECT_FALSE(Velmora::Trickset::Common::GameplayChannelPlaying(AudioSources::gameplaySounds));
    MoveTo(held + (arrow - tab) * 0.05f);
    Up();
    EXPECT_FALSE(Velmora::Trickset::Common::GameplayChannelPlaying(AudioSources::gameplaySounds))
        << "the release stops the peel";
    h->Advance(1.0f);  // the protector falls back flat
    Pull(0.1f, 4);
    Up();
    EXPECT_EQ(Peels(), (std::vector<std::string>{"protectorOff0", "protectorOff1", "protectorOff2"}));
    EXPECT_EQ(level->soundIndex, 0);
}

TEST_F(PhoneFlipTest, TheProtectorOffHoldsInputSlidesAwayAndCompletesTwoSecondsLater) {
    engine::Transform* page = level->page1->transform();
    Pull(1.0f);
    Up();
    for (int i = 0; i < 120 && !level->Completed(); ++i) h->Step();
    ASSERT_TRUE(level->Completed());
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_FALSE(level->book->interactable);
    EXPECT_EQ(uiHidden, 1);
    const float y = page->localPosition().y;
    h->Advance(1.9f);
    EXPECT_EQ(completions, 0);
    h->Advance(0.3f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(y - page->localPosition().y, 2000.0f, 80.0f) << "the protector slides down its 2000 units";
}

TEST_F(PhoneFlipTest, APeelSoundIndexOutOfRangeIsOneErrorAndStartsAtZero) {
    engine::LogCapture log;
    auto* other = engine::GameObject::Create("Other", h->levelObject()->transform())->AddComponent<PhoneFlipManager>();
    other->soundIndex = 7;
    h->Step();
    EXPECT_TRUE(log.Contains("PhoneFlipManager.soundIndex 7 is not a peel sound", engine::LogLevel::Error));
    EXPECT_EQ(other->soundIndex, 0);
}

}  // namespace
