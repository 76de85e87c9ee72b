// The move-object levels: the kit's release and rest watch on a controller's own fields, and every
// level of the family: a press beside its tool and a drag after it move nothing, a drag under the
// no-network notice is ignored, and its solver's drags complete it once.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/events/GameBase.h"
#include "levels/rub/templates/moveobject/MoveObjectSteps.h"
#include "levels/rub/templates/moveobject/MovePlan.h"
#include "tests/levels/rub/RubFixture.h"
#include "tools/harness/LevelSolutions.h"
#include "tools/harness/Manifest.h"

namespace {

using Velmora::Core::AudioSources;
using Velmora::Trickset::GameBase;
namespace MO = Velmora::Trickset::MoveObject;

// ---- the steps ----

TEST(MoveObjectSteps, TheReleaseClearsASelectionAndLeavesNoneAlone) {
    engine::Engine engine;
    engine::Ref<engine::GameObject> selection(engine::GameObject::Create("Tool"));
    bool isDragging = true;
    EXPECT_TRUE(MO::Release(selection, isDragging, AudioSources::gameplaySounds));
    EXPECT_FALSE(selection);
    EXPECT_FALSE(isDragging);
    isDragging = true;  // a drag flag without a selection is not the release's to clear
    EXPECT_FALSE(MO::Release(selection, isDragging, AudioSources::gameplaySounds));
    EXPECT_TRUE(isDragging);
}

struct RestCase {
    engine::Vector3 from, to;  // pixels
    float restedBefore;        // seconds
    bool moved;
};

TEST(MoveObjectSteps, AFingerPastTheThresholdMovedAndBeginsTheRestAgain) {
    engine::Engine engine;
    for (const RestCase c : {RestCase{{100, 100, 0}, {100.1f, 100, 0}, 0.5f, true},
                             {{100, 100, 0}, {100.05f, 100, 0}, 0.5f, false},
                             {{100, 100, 0}, {100, 100, 0}, 0.0f, false},
                             {{0, 0, 0}, {0, -30, 0}, 0.9f, true}}) {
        float rested = c.restedBefore;
        const bool moved =
            MO::RestStep({c.from, rested, 0.07f, 1.0f, AudioSources::gameplaySounds}, c.to);
        EXPECT_EQ(moved, c.moved) << c.to.x << ", " << c.to.y;
        if (c.moved) EXPECT_EQ(rested, 0.0f);
        else EXPECT_GE(rested, c.restedBefore);
    }
}

// ---- the family's levels ----

struct FamilyCase {
    const char* level;
    /// A world point of the level that shows none of its tools (a corner of the backdrop).
    engine::Vector3 beside;
};

void PrintTo(const FamilyCase& c, std::ostream* os) { *os << c.level; }

const FamilyCase kCases[] = {
    {"GrassCut", {-4.5f, -7.5f, 0.0f}},
    {"CatHairBrush", {-4.5f, -7.5f, 0.0f}},
    {"BagZipOpen", {-4.5f, -7.5f, 0.0f}},
    {"JamWrapper", {-4.5f, -7.5f, 0.0f}},
    {"PhoneFlip", {-4.5f, -7.5f, 0.0f}},
    {"CleaningGame", {-4.5f, -7.5f, 0.0f}},
    {"ChipsOpening", {-4.5f, -7.5f, 0.0f}},
    {"SheepWool", {-4.5f, -7.5f, 0.0f}},
    {"MatchBox", {-4.5f, -7.5f, 0.0f}},
};

std::vector<FamilyCase> ListedCases() {
    std::vector<FamilyCase> out;
    for (const std::string& level : harness::ProjectFamily("moveobject"))
        for (const FamilyCase& c : kCases)
            if (level == c.level) out.push_back(c);
    return out;
}

class MoveObjectFamilyTest : public rub_test::RubLevelTest, public ::testing::WithParamInterface<FamilyCase> {
protected:
    MO::MovePlan* Plan() const {
        for (engine::Component* c : h->levelObject()->GetComponentsInChildren<engine::Component>())
            if (auto* p = dynamic_cast<MO::MovePlan*>(c)) return p;
        return nullptr;
    }
    bool Solve(const std::string& level) {
        const auto entry = harness::ProjectLevel(level);
        const levels::Solution* s = entry ? levels::Find(entry->name, entry->family) : nullptr;
        return s && s->solve(*h);
    }
    /// Presses at `from` and drags the finger to `to` over a second.
    void Drag(engine::Vector3 from, engine::Vector3 to) {
        Down(from);
        for (int i = 1; i <= 60; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / 60.0f));
        Up();
    }
};

TEST_P(MoveObjectFamilyTest, DragsBesideTheToolOrUnderTheNoticeMoveNothingAndTheSolverCompletesOnce) {
    const FamilyCase& c = GetParam();
    Play(c.level);
    MO::MovePlan* plan = Plan();
    ASSERT_NE(plan, nullptr);
    const auto move = plan->NextMove();
    ASSERT_TRUE(move && move->tool && !move->over.empty() && move->over.front());
    engine::Transform* tool = move->tool->transform();
    const engine::Vector3 home = tool->position();
    const engine::Vector3 first = move->over.front()->transform()->position();

    Drag(c.beside, first);
    EXPECT_EQ(tool->position(), home) << "a press beside the tool moved it";

    GameBase::isInternetPanel = true;
    Drag(home, first);
    GameBase::isInternetPanel = false;
    h->Advance(1.0f);
    EXPECT_EQ(tool->position(), home) << "the no-network notice let a drag through";
    EXPECT_FALSE(plan->Completed());

    ASSERT_TRUE(Solve(c.level));
    EXPECT_TRUE(plan->Completed());
    h->Advance(2.0f);  // the level may be gone after this: the count tells
    EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(MoveObject, MoveObjectFamilyTest, ::testing::ValuesIn(ListedCases()),
                         [](const auto& info) { return std::string(info.param.level); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(MoveObjectFamilyTest);

TEST(MoveObjectFamily, EveryLevelOfTheFamilyIsInTheTable) {
    for (const std::string& level : harness::ProjectFamily("moveobject"))
        EXPECT_TRUE(std::any_of(std::begin(kCases), std::end(kCases), [&](const auto& c) { return level == c.level; }))
            << level;
}

}  // namespace
