// The slot-drag levels draw their first and solved frames without an art error. The PNGs land in
// the test temp folder (slotdrag_<level>_first.png, ..._solved.png) for a person to look at.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/gl/Device.h"
#include "levels/LevelTypes.h"
#include "tests/harness/GameplayHarness.h"
#include "tests/levels/LevelSolutions.h"

namespace {

struct Shot {
    int level;
    const char* name;
};
// Test names must not carry the name pointer's bytes: they would change from run to run.
void PrintTo(const Shot& shot, std::ostream* os) { *os << shot.name << " (level " << shot.level << ")"; }

class SlotDragPictures : public ::testing::TestWithParam<Shot> {};

TEST_P(SlotDragPictures, FirstAndSolvedFramesDrawWithoutErrors) {
    // The device comes before the harness and goes after it.
    std::unique_ptr<engine::gl::Device> device = engine::gl::Device::CreateHeadless(540, 960);
    if (!device) GTEST_SKIP() << "no OpenGL ES 3 context: run with SDL_VIDEODRIVER=offscreen";
    RegisterLevelTypes();
    harness::GameplayConfig config;
    config.harness.screenWidth = 540;
    config.harness.screenHeight = 960;
    auto h = std::make_unique<harness::GameplayHarness>(config);
    std::vector<std::string> paths;
    for (int n = 1; n <= 8; ++n) paths.push_back("Prefabs/Level" + std::to_string(n));
    h->SetLevels(paths);
    const Shot shot = GetParam();
    ASSERT_TRUE(h->PlayLevel(shot.level));
    h->Advance(0.5f);
    const std::string base = ::testing::TempDir() + "slotdrag_" + shot.name;
    ASSERT_TRUE(h->Screenshot(base + "_first.png"));
    const levels::Solution* solution = levels::Find(shot.name);
    ASSERT_NE(solution, nullptr);
    ASSERT_TRUE(solution->solve(*h));
    h->Advance(0.3f);
    ASSERT_TRUE(h->Screenshot(base + "_solved.png"));
    EXPECT_TRUE(h->errors().empty()) << h->errors().front();
    h.reset();
}

INSTANTIATE_TEST_SUITE_P(Levels, SlotDragPictures, ::testing::Values(Shot{1, "SpiderShoes"}, Shot{8, "NailPaint"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
