// Every catalogued level, brought up the way the game brings it up, loads without one error.
// The table is the catalog itself, so a level added later is covered here without a change.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/harness/GameplayHarness.h"

namespace {

std::vector<int> CatalogNumbers() {
    std::vector<int> numbers;
    std::ifstream in(std::string(TRICKSET_ASSETS_DIR) + "/Data/LevelCatalog.json");
    const nlohmann::json catalog = nlohmann::json::parse(in, nullptr, false);
    if (catalog.is_object() && catalog.contains("levels") && catalog["levels"].is_array())
        for (const auto& level : catalog["levels"])
            if (level.is_object() && level.contains("levelNumber") && level["levelNumber"].is_number_integer())
                numbers.push_back(level["levelNumber"].get<int>());
    return numbers;
}

class CatalogLevelLoads : public ::testing::TestWithParam<int> {};

TEST_P(CatalogLevelLoads, WithoutAnError) {
    harness::GameplayHarness h;  // the boot's own errors count too
    ASSERT_TRUE(h.PlayLevel(GetParam())) << "no level object was placed";
    h.Advance(0.5f);  // its Start and first frames
    for (const std::string& error : h.errors()) ADD_FAILURE() << error;
}

TEST(Catalog, IsReadableAndNotEmpty) { EXPECT_FALSE(CatalogNumbers().empty()); }

INSTANTIATE_TEST_SUITE_P(Catalog, CatalogLevelLoads, ::testing::ValuesIn(CatalogNumbers()),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
