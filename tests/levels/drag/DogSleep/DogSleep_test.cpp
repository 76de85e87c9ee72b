// DogSleep: a bone runs only on the segment from its start toward its target (or as long as its
// override says); let go within 0.35 of its target it slides on in 0.2 s and locks with the
// place clip and a medium pulse, farther it stays; a press during the slide takes it again;
// the earlier bone in the list wins an overlap; the last lock plays the snore, raises the event
// and completes 0.5 s later.
#include <cmath>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/drag/DogSleep/DopSleepHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tests/levels/drag/templates/HeldGesture.h"

namespace {

using namespace Velmora::Trickset::DogSleep;
using BoneData = DopSleepHandler::BoneData;
using V = engine::Vector3;

// Drives the bones of the DogSleep level with a held finger and reads the result from the
// handler's own bone data. Carry is the usual path: it grabs a bone where it is, moves it by a
// fraction of its remaining way and lets go, after which a test advances time to see whether the
// bone locks. The rail itself is checked on bones built by LoneBone, apart from the level's list.
class DogSleepTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("DogSleep");
        handler = h->levelObject()->GetComponent<DopSleepHandler>();
        ASSERT_NE(handler, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    BoneData& Bone(int i) { return handler->bones[static_cast<size_t>(i)]; }
    V At(int i) { return Bone(i).boneTf->position(); }
    V Target(int i) { return Bone(i).targetTf->position(); }
    /// Bone i held and carried `fraction` of its way (beyond 1: past it, below 0: back), then let go.
    void Carry(int i, float fraction) {
        // The way is measured from where the bone is now, not from its rail start, so the same
        // fraction means a different point once the bone has moved.
        const V from = At(i), to = from + (Target(i) - from) * fraction;
        ASSERT_TRUE(drag_test::HoldMove(*h, from, to));
        ASSERT_TRUE(h->touchUp(0));
        h->Step();
    }
    DopSleepHandler* handler = nullptr;
};

TEST_F(DogSleepTest, ABoneStaysOnItsSegmentAndLocksOnlyWhenLetGoNearItsTarget) {
    struct Case {
        const char* what;
        float fraction;
        bool locks;
    };
    const Case cases[] = {
        {"back past its start", -0.6f, false},
        {"halfway", 0.5f, false},
        {"far past its target", 1.8f, true},
    };
    // All cases use this one bone, each starting where the last left it: back at the rail start,
    // then halfway. From there 1.8 of the remaining half asks for 0.5 + 0.9 = 1.4 of the whole
    // way, well past the target.
    int bone = 0;
    for (const Case& c : cases) {
        const V from = At(bone), target = Target(bone);
        // The start is stored in the parent's space and has to be brought to world space to
        // compare with position(); without a parent the two are the same.
        const V railStart = Bone(bone).parentTf ? Bone(bone).parentTf->TransformPoint(Bone(bone).startLocalPos)
                                                : Bone(bone).startLocalPos;
        Carry(bone, c.fraction);
        if (!c.locks) {
            // A pull backwards ends at the rail start, however far it went. Halfway must leave
            // more than 0.35 to the target, or the release would lock the bone.
            const V expected = c.fraction < 0 ? railStart : from + (target - from) * c.fraction;
            EXPECT_NEAR(glm::distance(At(bone), expected), 0.0f, 0.05f) << c.what;
            // Longer than the 0.2 s slide, so a lock that should not happen would have happened by
            // now.
            h->Advance(0.5f);
            EXPECT_FALSE(Bone(bone).isPlaced) << c.what;
            continue;
        }
        const float released = Now();
        ASSERT_TRUE(h->AdvanceUntil([&] { return Bone(bone).isPlaced; }, 1.0f)) << c.what;
        // Carry has already run one step since the release, so the measured time can fall a little
        // short of 0.2 s; two frames at 60 per second, about 0.033 s, cover that.
        EXPECT_NEAR(Now() - released, 0.2f, 2.0f / 60.0f);
        EXPECT_NEAR(glm::distance(At(bone), target), 0.0f, 1e-4f);
        EXPECT_FALSE(Bone(bone).boneCol->enabled()) << "a locked bone is picked no more";
    }
    // Counted over the three releases together, so the two that must not lock are shown to be
    // silent too.
    EXPECT_EQ(h->soundsPlayed("DogSleepPlace"), 1);
    ASSERT_EQ(h->haptics().size(), 1u);
    EXPECT_EQ(h->haptics()[0].type, engine::HapticType::Medium);
    EXPECT_FALSE(Velmora::Core::ServiceManager::instance()->soundManager->isAudioPlaying(Velmora::Core::AudioSources::gameplaySounds)) << "the drag loop stops at every release";
    EXPECT_EQ(completions, 0);
}

TEST_F(DogSleepTest, APressDuringTheSlideTakesTheBoneAgain) {
    const V from = At(0), target = Target(0);
    // The remaining 5 % is within the 0.35 reach as long as the way is shorter than 7 units, so
    // this release starts the slide.
    Carry(0, 0.95f);
    h->Step();
    ASSERT_FALSE(Bone(0).isPlaced);
    // The bone is moving, so the finger goes down where it is at this moment, not where it was let
    // go.
    ASSERT_TRUE(h->touchDown(0, At(0)));
    h->Step();
    EXPECT_EQ(handler->activeBone, 0);
    // Carried back to 30 % of the way, out of the target's reach; otherwise the second release
    // would start a slide of its own and lock the bone.
    ASSERT_TRUE(h->touchMove(0, from + (target - from) * 0.3f));
    h->Step();
    ASSERT_TRUE(h->touchUp(0));
    h->Advance(0.5f);
    EXPECT_FALSE(Bone(0).isPlaced) << "the slide was killed and the bone carried back";
}

TEST_F(DogSleepTest, TheLastLockCompletesHalfASecondLater) {
    for (int i = 0; i < static_cast<int>(handler->bones.size()); ++i) {
        Carry(i, 1.0f);
        ASSERT_TRUE(h->AdvanceUntil([&] { return Bone(i).isPlaced; }, 1.0f));
    }
    // The checks up to the advance run with no time passing after the last lock, so the snore, the
    // event and Done must come with it, while the completion follows 0.5 s later.
    const float locked = Now();
    EXPECT_TRUE(handler->isLevelComplete);
    EXPECT_EQ(h->soundsPlayed("DogSleepSnore"), 1);
    EXPECT_EQ(h->raisedBy(handler, "onLevelCompleting"), 1);
    EXPECT_TRUE(h->Find("Done")->activeSelf());
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - locked, 0.5f, 2.0f / 60.0f);
    EXPECT_EQ(h->errors().size(), 0u);
}

/// A bone of its own, at the origin without a parent, aimed at `target`.
struct LoneBone {
    // The fields must be set before Init, which works out the direction and length of the rail
    // from them. A negative override leaves the length to the distance of the target. The struct
    // does not destroy the two objects it creates.
    explicit LoneBone(V target, float overrideLength = -1.0f) {
        bone = engine::GameObject::Create("Bone");
        bone->AddComponent<engine::BoxCollider2D>();
        goal = engine::GameObject::Create("Goal");
        goal->transform()->SetPosition(target);
        data.boneTf = bone->transform();
        data.boneCol = bone->GetComponent<engine::BoxCollider2D>();
        data.targetTf = goal->transform();
        data.maxTravelDistanceOverride = overrideLength;
        data.Init();
    }
    engine::GameObject* bone = nullptr;
    engine::GameObject* goal = nullptr;
    BoneData data;
};

TEST_F(DogSleepTest, TheRailComesFromTheTargetOrTheOverride) {
    struct Case {
        const char* what;
        V target;
        float override_;
        engine::Vector2 dir;
        float length;
    };
    // The target (3, 4) is 5 away in direction (0.6, 0.8). An override of 2 or 7 changes the
    // length but not the direction.
    const Case cases[] = {
        {"to its target", {3, 4, 0}, -1.0f, {0.6f, 0.8f}, 5.0f},
        {"shortened", {3, 4, 0}, 2.0f, {0.6f, 0.8f}, 2.0f},
        {"run past", {3, 4, 0}, 7.0f, {0.6f, 0.8f}, 7.0f},
        {"a target on its start", {0.005f, 0, 0}, -1.0f, {1.0f, 0.0f}, 0.005f},
    };
    for (const Case& c : cases) {
        LoneBone b(c.target, c.override_);
        EXPECT_NEAR(glm::distance(b.data.moveDir, c.dir), 0.0f, 1e-4f) << c.what;
        EXPECT_NEAR(b.data.maxTravelDistance, c.length, 1e-4f) << c.what;
        // Along (0.6, 0.8) the point (100, 100) lies 60 + 80 = 140 out, far beyond each rail here.
        // The bone starts at the origin, so the length of its position is the distance it
        // travelled.
        b.data.DragTo(V(100, 100, 0), V(0.0f));
        EXPECT_NEAR(glm::length(b.bone->transform()->position()), c.length, 1e-3f) << c.what << ": held at the rail's end";
    }
}

TEST_F(DogSleepTest, OfTwoBonesUnderThePointerTheEarlierIsTaken) {
    // The second bone laid over the first.
    Bone(1).boneTf->SetPosition(At(0));
    // The finger is now over both bones; activeBone is an index into the list, so 0 means the
    // first one won.
    ASSERT_TRUE(h->touchDown(0, At(0)));
    h->Step();
    EXPECT_EQ(handler->activeBone, 0);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
}

}  // namespace
