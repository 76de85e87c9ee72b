// The needle-thread level: the thread's end is drawn behind the needle while it touches the eye
// and in front elsewhere; a release on the eye threads it, anywhere else sends it back. The
// static placeable flag starts every run cleared and is cleared again once threaded.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/GameBase.h"
#include "levels/drag/NeedleThread/ThreadManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::NeedleThread::ThreadManager;

class NeedleThreadTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Start();
    }
    void Start() {
        Play("NeedleThread");
        manager = h->levelObject()->GetComponent<ThreadManager>();
        ASSERT_NE(manager, nullptr);
        home = Obj("ThreadEnd")->transform()->localPosition();
    }
    int Order() const { return Obj("ThreadEnd")->GetComponent<engine::SpriteRenderer>()->sortingOrder; }
    float DistanceHome() const { return glm::distance(Obj("ThreadEnd")->transform()->localPosition(), home); }
    ThreadManager* manager = nullptr;
    engine::Vector3 home{0.0f};
};

// A flag left set by an earlier run (the end touching the eye as it ended) is cleared when the
// level starts: a release far from the eye is a miss.
TEST_F(NeedleThreadTest, TheFlagStartsClearedEachRun) {
    ThreadManager::isPlacable = true;
    Start();
    EXPECT_FALSE(ThreadManager::isPlacable);
    ASSERT_TRUE(h->drag("ThreadEnd", engine::Vector3(-3.0f, 5.0f, 0.0f), 0.3f));
    EXPECT_FALSE(GameBase::isInputDisabled);
    h->Advance(0.55f);
    EXPECT_NEAR(DistanceHome(), 0.0f, 1e-3f);
}

// x is held to [-5, 3.25]; y follows freely.
TEST_F(NeedleThreadTest, TheEndIsHeldToItsBand) {
    struct Case { engine::Vector3 to; float x; };
    for (const Case c : {Case{{-6.0f, -6.0f, 0.0f}, -5.0f}, Case{{5.5f, -6.0f, 0.0f}, 3.25f}}) {
        SCOPED_TRACE(c.x);
        ASSERT_TRUE(h->touchDown(0, "ThreadEnd"));
        h->Step();
        ASSERT_TRUE(h->touchMove(0, c.to));
        h->Step(2);
        EXPECT_NEAR(Pos("ThreadEnd").x, c.x, 1e-3f);
        EXPECT_NEAR(Pos("ThreadEnd").y, c.to.y, 0.02f);
        ASSERT_TRUE(h->touchUp(0));
        h->Advance(0.6f);
        EXPECT_NEAR(DistanceHome(), 0.0f, 1e-3f);
    }
}

// Over the eye the end goes behind the needle; once it has left again it is in front and a
// release sends it back.
TEST_F(NeedleThreadTest, AGrazedEyeIsNoThreading) {
    ASSERT_TRUE(h->touchDown(0, "ThreadEnd"));
    h->Step();
    ASSERT_TRUE(h->touchMove(0, "Needle/Eye"));
    h->Step(3);
    EXPECT_TRUE(ThreadManager::isPlacable);
    EXPECT_EQ(Order(), 5);
    ASSERT_TRUE(h->touchMove(0, engine::Vector3(-2.5f, 3.9f, 0.0f)));
    h->Step(3);
    EXPECT_FALSE(ThreadManager::isPlacable);
    EXPECT_EQ(Order(), 10);
    ASSERT_TRUE(h->touchUp(0));
    h->Advance(0.55f);
    EXPECT_NEAR(DistanceHome(), 0.0f, 1e-3f);
    EXPECT_FALSE(GameBase::isInputDisabled);
    EXPECT_EQ(h->soundsPlayed("threadApply"), 0);
}

// A release on the eye threads it: behind the needle, slid to its place, the clip once, the flag
// cleared, the completion 2 s and a frame after the release.
TEST_F(NeedleThreadTest, AReleaseOnTheEyeThreadsTheNeedle) {
    ASSERT_TRUE(h->drag("ThreadEnd", "Needle/Eye", 0.4f));
    const float released = Now();
    EXPECT_TRUE(GameBase::isInputDisabled);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 3.0f));
    EXPECT_NEAR(completedAt - released, 2.0f, 0.05f);
    EXPECT_EQ(Order(), 5);
    EXPECT_NEAR(glm::distance(Obj("ThreadEnd")->transform()->localPosition(), engine::Vector3(2.0f, 3.9f, 0.0f)), 0.0f,
                1e-3f);
    EXPECT_FALSE(ThreadManager::isPlacable);
    EXPECT_EQ(h->soundsPlayed("threadApply"), 1);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
