// The star cut: a snap flag left by an earlier run is cleared at the start; the half star and the
// cutting lines are never picked and make no sound; dropped on the corner the scissors take the
// spot's pose, the clip takes the outline away piece by piece (extra events do nothing), stops
// the cutting loop when the star comes out, slides star and paper apart and completes once
// 0.05 s later, without hiding the interface.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/fx/Animator.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/AudioSources.h"
#include "framework/sound/SoundManager.h"
#include "levels/rub/StarPaperCutting/ScissorDragManager.h"
#include "levels/rub/StarPaperCutting/ScissorEventsHandler.h"
#include "levels/rub/StarPaperCutting/ScissorInfo.h"
#include "tests/levels/rub/RubFixture.h"

namespace {

namespace SP = Velmora::Trickset::StarPaperCutting;

float Signed(float degrees) { return std::remainder(degrees, 360.0f); }

class StarPaperCuttingTest : public rub_test::RubLevelTest {
protected:
    void SetUp() override {
        RubLevelTest::SetUp();
        SP::ScissorDragManager::isPlacable = true;  // left over from an earlier run
        Play("StarPaperCutting");
        manager = h->levelObject()->GetComponent<SP::ScissorDragManager>();
        ASSERT_NE(manager, nullptr);
        info = manager->scissorInfo.get();
        ASSERT_NE(info, nullptr);
        events = manager->scAnimation->gameObject()->GetComponent<SP::ScissorEventsHandler>();
        ASSERT_NE(events, nullptr);
        ASSERT_EQ(events->Outlines.size(), 5u);
    }
    engine::Vector3 Scissors() const { return info->transform()->position(); }
    engine::Vector3 Spot() const { return info->moveableScissor->transform()->position(); }
    bool CuttingLoopPlays() const {
        auto* service = Velmora::Core::ServiceManager::instance();
        auto* sound = service ? service->soundManager.get() : nullptr;
        return sound && sound->isAudioPlaying(Velmora::Core::AudioSources::gameplaySounds);
    }
    int Hidden() const {
        int n = 0;
        for (const auto& piece : events->Outlines) n += piece->activeSelf() ? 0 : 1;
        return n;
    }

    SP::ScissorDragManager* manager = nullptr;
    SP::ScissorInfo* info = nullptr;
    SP::ScissorEventsHandler* events = nullptr;
};

TEST_F(StarPaperCuttingTest, ASnapFlagLeftByAnEarlierRunIsClearedAtTheStart) {
    EXPECT_FALSE(SP::ScissorDragManager::isPlacable);
    Down(Scissors());
    Up();  // a press and release where the scissors lie: no snap
    h->Advance(1.0f);
    EXPECT_NE(info->GetComponent<engine::Collider2D>(), nullptr);
    EXPECT_EQ(manager->scAnimation->speed, 0.0f);
}

TEST_F(StarPaperCuttingTest, TheHalfStarIsNeverPickedAndPlaysNothing) {
    engine::GameObject* half = manager->halfStar.get();
    auto* box = half->AddComponent<engine::BoxCollider2D>();  // on the press layer, as a level might put it
    box->SetSize({1.0f, 1.0f});
    h->Step();
    const size_t before = h->sounds().size();
    engine::LogCapture capture;
    Down(half->transform()->position());
    MoveTo(Spot(), 5);
    Up();
    EXPECT_FALSE(manager->selectedObject);
    EXPECT_EQ(h->sounds().size(), before);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0) << "passed over quietly, not taken for scissors";
}

TEST_F(StarPaperCuttingTest, DroppedOnTheCornerTheClipCutsTheOutlineAndTheStarComesOutOnce) {
    const float spotTurn = manager->scissorMove->transform()->eulerAngles().z;
    Down(Scissors());
    MoveTo(Spot(), 10);
    Up();
    h->Advance(0.55f);
    EXPECT_NEAR(Signed(info->transform()->eulerAngles().z - spotTurn), 0.0f, 0.5f) << "the snap takes the spot's turn";
    EXPECT_TRUE(manager->scissorMove->activeSelf());
    EXPECT_FALSE(info->gameObject()->activeSelf());
    EXPECT_TRUE(CuttingLoopPlays());
    h->Advance(1.0f);
    EXPECT_EQ(Hidden(), events->outlineCounter);
    EXPECT_GE(events->outlineCounter, 1);
    EXPECT_LT(events->outlineCounter, 5);
    h->Advance(2.8f);  // past the last outline event and the star
    EXPECT_EQ(events->outlineCounter, 5);
    EXPECT_EQ(Hidden(), 5);
    EXPECT_FALSE(CuttingLoopPlays()) << "the star's coming out ends the cutting loop";
    EXPECT_FALSE(manager->halfStar->activeSelf());
    EXPECT_TRUE(manager->fullStar->activeSelf());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(uiHidden, 0);
    h->Advance(1.0f);
    EXPECT_NEAR(manager->fullStar->transform()->position().x, 1.9f, 1e-3f);
    EXPECT_NEAR(manager->halfStar->transform()->parent()->position().x, -2.2f, 1e-3f);
    events->OutlineDestroyed();
    EXPECT_EQ(events->outlineCounter, 5) << "an extra outline event does nothing";
    events->LevelCompleted();
    h->Advance(0.2f);
    EXPECT_EQ(completions, 1) << "completed once";
}

TEST_F(StarPaperCuttingTest, TheCompletionWaitsAShortMoment) {
    events->LevelCompleted();
    EXPECT_EQ(completions, 0);
    h->Advance(0.1f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
