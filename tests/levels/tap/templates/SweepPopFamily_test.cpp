// The sweep-pop levels, each against its own numbers: a held finger pops at most one object a
// frame, a stroke is sampled once a frame, a used-up object counts nothing, the gates hold input,
// the target completes once 1 s after the winning pop, and a shaken board always comes back to
// rest.
#include <algorithm>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TweenSystem.h"
#include "framework/events/GameBase.h"
#include "levels/tap/templates/sweeppop/SweepPopCounter.h"
#include "tests/levels/drag/templates/LevelDataEdit.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tools/harness/Manifest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::SweepPopCounter;

struct SweepPopCase {
    const char* level;
    int target;
    const char* clip;
    /// The frame object shaken at each hit; empty for none.
    const char* frame;
    /// Logs "switch clicked: {n}" per pop.
    bool logsCount;
};

void PrintTo(const SweepPopCase& c, std::ostream* os) { *os << c.level; }

const SweepPopCase kCases[] = {
    {"BubbleBlast", 49, "PoppitPop1", "BubbleSheet", false},
    {"Poppit", 10, "PoppitPop2", "PopIt", false},
    {"SwitchOff", 9, "swithDone", "", true},
};

/// The rows of the levels the manifest lists, in its order.
std::vector<SweepPopCase> ListedCases() {
    std::vector<SweepPopCase> out;
    for (const std::string& level : harness::ProjectFamily("sweeppop"))
        for (const SweepPopCase& c : kCases)
            if (level == c.level) out.push_back(c);
    return out;
}

class SweepPopFamilyTest : public level_test::GameplayLevelTest,
                           public ::testing::WithParamInterface<SweepPopCase> {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play(GetParam().level);
        counter = h->levelObject()->GetComponent<SweepPopCounter>();
        ASSERT_NE(counter, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        objects = counter->Countable();
        ASSERT_GE(static_cast<int>(objects.size()), GetParam().target);
    }
    static bool Popped(engine::GameObject* go) {
        return go->transform()->GetChild(0)->gameObject()->activeSelf() &&
               !go->transform()->GetChild(1)->gameObject()->activeSelf();
    }
    static bool HasCollider(engine::GameObject* go) { return go->GetComponent<engine::Collider2D>() != nullptr; }
    engine::Vector3 At(engine::GameObject* go) const { return go->transform()->position(); }
    engine::Transform* Frame() const {
        return *GetParam().frame ? h->Find(GetParam().frame)->transform() : nullptr;
    }
    int Pulses() const { return static_cast<int>(h->haptics().size()); }

    SweepPopCounter* counter = nullptr;
    std::vector<engine::GameObject*> objects;
};

TEST_P(SweepPopFamilyTest, AFingerHeldStillPopsItsObjectOnceInTheFirstFrame) {
    engine::GameObject* first = objects[0];
    ASSERT_TRUE(h->press(first));
    EXPECT_EQ(counter->counter, 1) << "the press frame pops";
    h->Step(10);
    ASSERT_TRUE(h->release());
    EXPECT_EQ(counter->counter, 1);
    EXPECT_TRUE(Popped(first));
    EXPECT_FALSE(HasCollider(first));
    EXPECT_EQ(h->soundsPlayed(GetParam().clip), 1);
    EXPECT_EQ(Pulses(), 1);
    EXPECT_EQ(h->haptics().back().type, engine::HapticType::Medium);
    const bool logged = std::any_of(h->logs().begin(), h->logs().end(),
                                    [](const auto& l) { return l.text.find("switch clicked: 1") != std::string::npos; });
    EXPECT_EQ(logged, GetParam().logsCount);
}

// Two objects under one point: the first frame takes one, the next frame the other.
TEST_P(SweepPopFamilyTest, AtMostOneObjectPopsAFrame) {
    engine::GameObject* a = objects[0];
    engine::GameObject* b = objects[1];
    b->transform()->SetPosition(At(a));
    h->Step();
    ASSERT_TRUE(h->press(At(a)));
    EXPECT_EQ(counter->counter, 1);
    h->Step();
    EXPECT_EQ(counter->counter, 2);
    h->Step();
    ASSERT_TRUE(h->release());
    EXPECT_EQ(counter->counter, 2);
    EXPECT_TRUE(Popped(a) && Popped(b));
}

// A stroke from the first to the third object of a row in one frame skips the second, which
// keeps its collider and pops on a later stroke.
TEST_P(SweepPopFamilyTest, AQuickStrokePopsOnlyWhatItsFramesLandOn) {
    engine::GameObject *a = objects[0], *b = objects[1], *c = objects[2];
    ASSERT_TRUE(h->sweep({a, c}, 1));
    EXPECT_EQ(counter->counter, 2);
    EXPECT_FALSE(Popped(b));
    EXPECT_TRUE(HasCollider(b));
    ASSERT_TRUE(h->sweep({a, b}, 4));
    EXPECT_TRUE(Popped(b));
    EXPECT_EQ(counter->counter, 3);
}

// An object without its unpopped look is used up silently; a shaken board still shakes.
TEST_P(SweepPopFamilyTest, AUsedUpObjectLosesItsColliderAndCountsNothing) {
    engine::GameObject* first = objects[0];
    first->transform()->GetChild(1)->gameObject()->SetActive(false);
    h->Step();
    ASSERT_TRUE(h->press(At(first)));
    EXPECT_FALSE(HasCollider(first));
    EXPECT_EQ(counter->counter, 0);
    EXPECT_EQ(h->soundsPlayed(GetParam().clip), 0);
    EXPECT_EQ(Pulses(), 0);
    if (engine::Transform* frame = Frame()) {
        EXPECT_TRUE(h->engine().GetSystem<engine::TweenSystem>().IsTweening(frame));
    }
    ASSERT_TRUE(h->release());
}

TEST_P(SweepPopFamilyTest, TheGatesHoldInput) {
    for (bool* gate : {&GameBase::isInputDisabled, &GameBase::isInternetPanel}) {
        *gate = true;
        ASSERT_TRUE(h->sweep({objects[0], objects[1]}, 2));
        *gate = false;
        EXPECT_EQ(counter->counter, 0);
        EXPECT_TRUE(HasCollider(objects[0]));
    }
}

// One short of the target never completes; the target completes once, 1 s after its pop.
TEST_P(SweepPopFamilyTest, TheTargetCompletesOnceOneSecondAfterTheWinningPop) {
    const int target = GetParam().target;
    for (int i = 0; i + 1 < target; ++i) ASSERT_TRUE(h->tap(objects[i])) << i;
    EXPECT_EQ(counter->counter, target - 1);
    h->Advance(2.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(GameBase::isInputDisabled);

    ASSERT_TRUE(h->press(objects[target - 1]));
    const float popped = Now();
    EXPECT_EQ(counter->counter, target);
    EXPECT_TRUE(GameBase::isInputDisabled);
    ASSERT_TRUE(h->release());
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - popped, 1.0f, 0.05f);
    EXPECT_NEAR(uiHiddenAt, popped, 0.02f);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(h->soundsPlayed(GetParam().clip), target);
}

// Each hit cuts the running shake short; the board still ends exactly where it rests.
TEST_P(SweepPopFamilyTest, AShakenBoardComesBackToRestAfterShakesCutShort) {
    engine::Transform* frame = Frame();
    if (!frame) GTEST_SKIP() << "no shaken board";
    const engine::Vector3 rest = frame->localPosition();
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(h->press(objects[i]));
        ASSERT_TRUE(h->release());
    }
    h->Advance(0.5f);
    EXPECT_LT(glm::distance(frame->localPosition(), rest), 1e-4f);
}

// A board that cannot reach its target is one error at start, naming the level and the field.
TEST_P(SweepPopFamilyTest, TooFewCountableObjectsIsOneErrorAtStart) {
    const auto entry = harness::ProjectLevel(GetParam().level);
    ASSERT_TRUE(entry);
    std::string json = controller_test::LevelJson("Level" + std::to_string(entry->number));
    const std::string name = objects[0]->name;
    ASSERT_TRUE(controller_test::Edit(json, "\"name\": \"" + name + "\"", "\"name\": \"" + name + "\", \"active\": false"));
    h.reset();
    const auto errors = controller_test::ErrorsAtStart(json, "edited level");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("componentsLayer"), std::string::npos) << errors[0];
}

INSTANTIATE_TEST_SUITE_P(SweepPop, SweepPopFamilyTest, ::testing::ValuesIn(ListedCases()),
                         [](const auto& info) { return std::string(info.param.level); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SweepPopFamilyTest);

// Every sweep-pop level of the manifest has its row in the table above.
TEST(SweepPopFamily, EveryLevelOfTheFamilyIsInTheTable) {
    for (const std::string& level : harness::ProjectFamily("sweeppop"))
        EXPECT_TRUE(std::any_of(std::begin(kCases), std::end(kCases), [&](const auto& c) { return level == c.level; }))
            << level;
}

}  // namespace
