// The swipe levels: the kit's start-up guard and four-condition swipe test, and every level of
// the family: a finger held down from the level's start, a swipe too short and a press beside
// the targets take nothing, and the family's solver completes the level once.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "levels/rub/templates/swipeguard/SwipeGuard.h"
#include "levels/rub/templates/swipeguard/SwipePlan.h"
#include "tests/levels/rub/RubFixture.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"
#include "tools/harness/Manifest.h"

namespace {

namespace SG = Velmora::Trickset::SwipeGuard;

// ---- the kit ----

struct RuleCase {
    const char* name;
    float measured;
    int samples;
    float displacement, elapsed;
    bool complete;
};

class SwipeRuleTable : public ::testing::TestWithParam<RuleCase> {};

TEST_P(SwipeRuleTable, AllFourConditionsMustHoldAtOnce) {
    const RuleCase& c = GetParam();
    EXPECT_EQ(SG::SwipeComplete(SG::SwipeRule{}, c.measured, c.samples, c.displacement, c.elapsed), c.complete);
}

INSTANTIATE_TEST_SUITE_P(Table, SwipeRuleTable,
                         ::testing::Values(RuleCase{"allHold", 90, 5, 80, 0.25f, true},
                                           RuleCase{"thresholdNotExceeded", 50, 9, 90, 1.0f, false},
                                           RuleCase{"tooFewSamples", 90, 4, 90, 1.0f, false},
                                           RuleCase{"tooShortAWay", 90, 9, 79, 1.0f, false},
                                           RuleCase{"tooQuick", 200, 9, 200, 0.24f, false},
                                           RuleCase{"wiggleInPlace", 400, 30, 10, 1.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A finger held from the start keeps the guard shut until it has been up 0.25 s, and nothing
// opens before 0.5 s have passed.
TEST(SwipeStartupGuard, OpensHalfASecondInAndAQuarterSecondAfterTheLastHold) {
    harness::Harness h;
    float allowed = 0.0f, lastHeld = 0.0f;
    bool settled = false;
    SG::BeginStartupGuard(allowed, lastHeld, 0.5f);
    const auto open = [&] { return SG::StartupGuardOpen(settled, lastHeld, allowed, 0.25f); };
    engine::Input::InjectTouchDown(0, engine::Vector2(100.0f, 100.0f));
    h.Step();
    float heldUntil = 0.0f;
    for (int i = 0; i < 60; ++i) {  // a second held
        h.Step();
        EXPECT_FALSE(open());
        heldUntil = engine::Time::time();
    }
    engine::Input::InjectTouchUp(0, engine::Vector2(100.0f, 100.0f));
    h.Step();
    float openedAt = -1.0f;
    for (int i = 0; i < 60 && openedAt < 0.0f; ++i) {
        if (open()) openedAt = engine::Time::time();
        h.Step();
    }
    ASSERT_GE(openedAt, 0.0f);
    EXPECT_GE(openedAt - heldUntil, 0.25f - 1e-3f);
    EXPECT_LT(openedAt - heldUntil, 0.25f + 0.05f);
    EXPECT_TRUE(open()) << "open stays open";

    float allowed2 = 0.0f, lastHeld2 = 0.0f;
    bool settled2 = false;
    SG::BeginStartupGuard(allowed2, lastHeld2, 0.5f);
    const float start = engine::Time::time();
    while (!SG::StartupGuardOpen(settled2, lastHeld2, allowed2, 0.25f)) h.Step();
    EXPECT_GE(engine::Time::time() - start, 0.5f - 1e-3f) << "never before the delay, finger up or not";
}

// ---- the family's levels ----

struct FamilyCase {
    const char* level;
    /// A world point of the level that touches none of its targets.
    engine::Vector3 beside;
};

void PrintTo(const FamilyCase& c, std::ostream* os) { *os << c.level; }

const FamilyCase kCases[] = {
    {"HairPluck", {-4.0f, -6.0f, 0.0f}},
    {"PantStealPullOff", {-4.0f, -3.0f, 0.0f}},
    {"FeetWoodWiggle", {-4.0f, 3.0f, 0.0f}},
};

std::vector<FamilyCase> ListedCases() {
    std::vector<FamilyCase> out;
    for (const std::string& level : harness::ProjectFamily("swipeguard"))
        for (const FamilyCase& c : kCases)
            if (level == c.level) out.push_back(c);
    return out;
}

class SwipeGuardFamilyTest : public rub_test::RubLevelTest, public ::testing::WithParamInterface<FamilyCase> {
protected:
    SG::SwipePlan* Plan() const {
        for (engine::Component* c : h->levelObject()->GetComponentsInChildren<engine::Component>())
            if (auto* p = dynamic_cast<SG::SwipePlan*>(c)) return p;
        return nullptr;
    }
    bool Solve(const std::string& level) {
        const auto entry = harness::ProjectLevel(level);
        const levels::Solution* s = entry ? levels::Find(entry->name, entry->family) : nullptr;
        return s && s->solve(*h);
    }
    /// A held mouse stroke from `from` by `by` (world units) over `frames` frames.
    void Stroke(engine::Vector3 from, engine::Vector3 by, int frames) {
        Down(from);
        for (int i = 1; i <= frames; ++i) MoveTo(from + by * (static_cast<float>(i) / static_cast<float>(frames)));
        Up();
    }
    static engine::Vector3 At(engine::GameObject* go) { return go->transform()->position(); }
};

TEST_P(SwipeGuardFamilyTest, AHeldStartAShortSwipeAndAPressBesideTakeNothingAndTheSolverCompletesOnce) {
    const FamilyCase& c = GetParam();
    ASSERT_TRUE(h->PlayLevel(c.level));
    SG::SwipePlan* plan = Plan();
    ASSERT_NE(plan, nullptr);
    const auto first = plan->NextSwipe();
    ASSERT_TRUE(first && first->target);
    engine::GameObject* target = first->target.get();
    const engine::Vector3 rest = At(target);

    // A finger already down when the level appears, swiping at once, takes nothing.
    Stroke(rest, {0.0f, 3.0f, 0.0f}, 20);
    h->Advance(0.5f);
    EXPECT_EQ(plan->NextSwipe()->target.get(), target) << "grabbed before the start-up guard opened";
    h->Advance(0.5f);

    // A swipe too short (well under 80 pixels) and a press beside the targets take nothing.
    Stroke(rest, {0.0f, 0.3f, 0.0f}, 10);
    h->Advance(0.4f);
    Stroke(c.beside, {0.0f, 3.0f, 0.0f}, 20);
    h->Advance(0.4f);
    ASSERT_TRUE(plan->NextSwipe());
    EXPECT_EQ(plan->NextSwipe()->target.get(), target);
    EXPECT_NEAR(glm::distance(At(target), rest), 0.0f, 0.05f);
    EXPECT_FALSE(plan->Completed());

    ASSERT_TRUE(Solve(c.level));
    EXPECT_TRUE(plan->Completed());
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(uiHidden, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, SwipeGuardFamilyTest, ::testing::ValuesIn(ListedCases()),
                         [](const auto& info) { return std::string(info.param.level); });

TEST(SwipeGuardFamilyTable, HoldsEveryLevelOfTheFamily) {
    EXPECT_EQ(ListedCases().size(), harness::ProjectFamily("swipeguard").size());
}

}  // namespace
