// Every level's goal check judges the finished state: run on the level as it first shows, before
// any move, it fails and names what is missing.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "levels/LevelTypes.h"
#include "tools/harness/GameplayHarness.h"
#include "tools/harness/LevelSolutions.h"

namespace {

std::vector<std::string> GoalCheckedLevels() {
    std::vector<std::string> names;
    for (const levels::Solution& s : levels::GoalChecks()) names.push_back(s.levelName);
    return names;
}

class GoalCheckTest : public ::testing::TestWithParam<std::string> {};

TEST_P(GoalCheckTest, FailsOnTheUnplayedLevelNamingWhatIsMissing) {
    RegisterLevelTypes();
    auto h = std::make_unique<harness::GameplayHarness>();
    ASSERT_TRUE(h->PlayLevel(GetParam()));
    ASSERT_TRUE(h->WaitForLevelReady());
    const levels::Solution* check = levels::FindGoalCheck(GetParam());
    ASSERT_NE(check, nullptr);
    EXPECT_FALSE(check->solve(*h));
    int goalLines = 0;
    for (const std::string& e : h->errors()) goalLines += e.find("goal: ") != std::string::npos ? 1 : 0;
    EXPECT_GE(goalLines, 1);
    EXPECT_EQ(goalLines, static_cast<int>(h->errors().size())) << ::testing::PrintToString(h->errors());
}

INSTANTIATE_TEST_SUITE_P(Levels, GoalCheckTest, ::testing::ValuesIn(GoalCheckedLevels()),
                         [](const auto& info) { return info.param; });

}  // namespace
