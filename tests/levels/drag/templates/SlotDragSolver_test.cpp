// The slot-drag solver judges the goal, not just the completion: a level that completes with
// pieces loose or later than its code says fails, with one error naming what is wrong. (The
// unmutated level passes it in the level checker's run.)
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "levels/drag/PunchMonkey/PuzzleDragManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::PunchMonkey::PuzzleDragManager;

struct Mutation {
    const char* name;
    std::function<void(PuzzleDragManager&)> apply;
    const char* error;  // part of the solver's error line
};

void PrintTo(const Mutation& m, std::ostream* os) { *os << m.name; }

class SlotDragSolverTest : public level_test::GameplayLevelTest, public ::testing::WithParamInterface<Mutation> {};

TEST_P(SlotDragSolverTest, AMutatedLevelFailsItsSolverWithOneClearError) {
    Play("PunchMonkey");
    auto* manager = h->levelObject()->GetComponent<PuzzleDragManager>();
    ASSERT_NE(manager, nullptr);
    GetParam().apply(*manager);
    EXPECT_FALSE(Solve("PunchMonkey"));
    int matching = 0;
    for (const std::string& e : h->errors()) matching += e.find(GetParam().error) != std::string::npos ? 1 : 0;
    EXPECT_EQ(matching, 1) << ::testing::PrintToString(h->errors());
}

INSTANTIATE_TEST_SUITE_P(
    Mutations, SlotDragSolverTest,
    ::testing::Values(
        // The goal counts the list: one glove listed completes with the other still loose.
        Mutation{"ListCutToOne", [](PuzzleDragManager& m) { m.nailInfos.resize(1); }, "still loose"},
        Mutation{"ThirtySecondEndDelay", [](PuzzleDragManager& m) { m.endDelay = 30.0f; }, "no completion"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
