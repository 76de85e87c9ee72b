// The jam and juice films: the peel sound follows a finger that pressed a film's tab and stops
// after 0.1 s of rest; a press beside the tabs curls the film but plays nothing; each film turns
// once and flies up; the second film off hides the interface buttons, keeps input on, and
// completes 2 s later, once.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/PageCurl.h"
#include "framework/events/GameBase.h"
#include "levels/rub/JamWrapper/JamWrapperHandler.h"
#include "tests/levels/rub/RubFixture.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::JamWrapper::JamWrapperHandler;

class JamWrapperTest : public rub_test::RubLevelTest {
protected:
    void SetUp() override {
        RubLevelTest::SetUp();
        Play("JamWrapper");
        level = h->levelObject()->GetComponent<JamWrapperHandler>();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(level->BookJam && level->BookJuice);
    }
    engine::Vector3 At(const std::string& path) const { return Obj(path)->transform()->position(); }
    /// Presses `from` and drags `fraction` of the way to the film's arrow, over 20 frames; held.
    void Pull(const std::string& book, engine::Vector3 from, float fraction) {
        const engine::Vector3 to = from + (At("Canvas/" + book + "/Front/Arrow") - At("Canvas/" + book + "/Front/Tab")) * fraction;
        Down(from);
        for (int i = 1; i <= 20; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / 20.0f));
    }
    void Peel(const std::string& book) {
        Pull(book, At("Canvas/" + book + "/Front/Tab"), 1.0f);
        Up();
        h->Advance(0.5f);
    }
    int Peels() const { return h->soundsPlayed("protectorOff"); }

    JamWrapperHandler* level = nullptr;
};

TEST_F(JamWrapperTest, ThePeelSoundFollowsTheFingerAndStopsAtRest) {
    const engine::Vector3 tab = At("Canvas/BookJam/Front/Tab");
    const engine::Vector3 halfway = tab + (At("Canvas/BookJam/Front/Arrow") - tab) * 0.5f;
    Pull("BookJam", tab, 0.5f);
    EXPECT_GT(level->BookJam->progress(), 0.05f) << "the film follows the finger";
    EXPECT_EQ(Peels(), 1) << "one peel while it plays";
    engine::LogCapture log;
    MoveTo(halfway, 8);  // 0.13 s at rest
    EXPECT_TRUE(log.Contains("Stationary phase detected"));
    MoveTo(halfway + engine::Vector3(-0.3f, 0.0f, 0.0f));
    EXPECT_EQ(Peels(), 2) << "moving again peels again";
    Up();
}

TEST_F(JamWrapperTest, APressBesideTheTabsCurlsTheFilmButPlaysNoPeel) {
    Pull("BookJam", At("Canvas/BookJam/Front/Shine"), 0.6f);
    EXPECT_GT(level->BookJam->progress(), 0.05f);
    EXPECT_EQ(Peels(), 0);
    Up();
}

TEST_F(JamWrapperTest, EachFilmTurnsOnceFliesUpAndTheSecondCompletesTwoSecondsLater) {
    engine::Transform* back = Obj("Canvas/BookJam/Back")->transform();
    Peel("BookJam");
    EXPECT_EQ(level->counter, 1);
    EXPECT_EQ(level->BookJam->currentPaper(), 1);
    EXPECT_FALSE(level->BookJam->interactable);
    const float y = back->localPosition().y;
    h->Advance(1.3f);
    EXPECT_NEAR(back->localPosition().y - y, 1400.0f, 1400.0f * 0.7f) << "the film flies up";

    Peel("BookJam");
    EXPECT_EQ(level->counter, 1) << "a peeled film peels no more";

    Pull("BookJuice", At("Canvas/BookJuice/Front/Tab"), 1.0f);
    Up();
    for (int i = 0; i < 120 && level->counter < 2; ++i) h->Step();
    ASSERT_EQ(level->counter, 2);
    EXPECT_EQ(uiHidden, 1);
    EXPECT_FALSE(GameBase::isInputDisabled) << "input stays on while the buttons are hidden";
    h->Advance(1.9f);
    EXPECT_EQ(completions, 0);
    h->Advance(0.3f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
