// The sheep wool: a tuft counts once, and only while the trimmer is held; the 35th tuft completes
// the level 2.25 s later even with the finger still down, the trimmer going home on its own.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "framework/events/GameBase.h"
#include "levels/rub/SheepWool/SheepWoolManager.h"
#include "tests/levels/rub/RubFixture.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::SheepWool::SheepWoolManager;
using Velmora::Trickset::SheepWool::sheepHair;

class SheepWoolTest : public rub_test::RubLevelTest {
protected:
    void SetUp() override {
        RubLevelTest::SetUp();
        Play("SheepWool");
        wool = h->levelObject()->GetComponent<SheepWoolManager>();
        ASSERT_NE(wool, nullptr);
        trimmer = Obj("Trimmer")->transform();
        tufts = h->levelObject()->GetComponentsInChildren<sheepHair>();
        ASSERT_GE(tufts.size(), 35u);
    }
    engine::Vector3 At(int i) const { return tufts[i]->transform()->position(); }
    SheepWoolManager* wool = nullptr;
    engine::Transform* trimmer = nullptr;
    std::vector<sheepHair*> tufts;
};

TEST_F(SheepWoolTest, ATuftCountsOnceHoweverOftenTheTrimmerPasses) {
    Down(trimmer->position());
    for (int pass = 0; pass < 3; ++pass) {
        MoveTo(At(0), 4);
        MoveTo(At(0) + engine::Vector3(0.0f, -3.0f, 0.0f), 4);
    }
    EXPECT_TRUE(tufts[0]->triggeredOnce);
    EXPECT_EQ(tufts[0]->GetComponent<engine::Collider2D>(), nullptr) << "a cut tuft keeps its collider";
    const int cut = wool->counter;
    EXPECT_GE(cut, 1);
    MoveTo(At(0), 4);
    EXPECT_EQ(wool->counter, cut);
    Up();
}

TEST_F(SheepWoolTest, ATuftTouchedByTheTrimmerNotHeldDoesNotCount) {
    // The trimmer laid on the wool by hand, and carried there on its way home: nobody holds it.
    trimmer->SetPosition(At(5));
    h->Advance(0.2f);
    EXPECT_EQ(wool->counter, 0);
    EXPECT_FALSE(tufts[5]->triggeredOnce);
    trimmer->SetPosition({0.0f, -6.0f, 0.0f});
    h->Advance(0.1f);
    Down(trimmer->position());
    MoveTo(At(5), 4);
    Up();  // it tweens home across the wool below
    h->Advance(0.5f);
    const int whileHeld = wool->counter;
    EXPECT_GE(whileHeld, 1);
    h->Advance(1.0f);
    EXPECT_EQ(wool->counter, whileHeld);
}

TEST_F(SheepWoolTest, The35thTuftCompletesWithTheFingerDownAndTheTrimmerGoesHome) {
    const engine::Vector3 home = trimmer->position();
    Down(home);
    // One frame at a time over the wool: short of 35 nothing completes, at 35 the next frame does.
    for (int i = 0; i < static_cast<int>(tufts.size()) && wool->counter <= 34; ++i)
        for (int f = 0; f < 4 && wool->counter <= 34; ++f) {
            MoveTo(At(i));
            if (wool->counter <= 34) EXPECT_FALSE(wool->Completed()) << wool->counter << " tufts";
        }
    ASSERT_GE(wool->counter, 35);
    MoveTo(trimmer->position());
    EXPECT_TRUE(wool->Completed());
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_EQ(uiHidden, 1);
    h->Advance(0.4f);
    EXPECT_NEAR(glm::distance(trimmer->position(), home), 0.0f, 1e-3f) << "the trimmer did not go home";
    h->Advance(1.6f);
    EXPECT_EQ(completions, 0);
    h->Advance(0.4f);
    EXPECT_EQ(completions, 1);
    Up();
    h->Advance(2.0f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
