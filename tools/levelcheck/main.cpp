// levelcheck [--level N] [--shots DIR] [--size WxH] [--dpi N | --screen WxH[@DPI]...] [--results DIR]:
// plays the catalogued levels through their solutions (at each --screen in turn) and prints one
// JSON line per level and screen, then "N passed, M failed"; exits non-zero when any level fails
// (with --results, when a result file could not be written). levelcheck --lint checks every
// manifest level for its pieces; levelcheck --reward plays the reward-level set in the reward scene;
// levelcheck --layout [--level N] [--screen ...] loads every level at six screens (or the given
// ones) and measures its pieces against the view and the gameplay interface.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "tools/levelcheck/LayoutCheck.h"
#include "tools/levelcheck/LevelCheck.h"
#include "tools/levelcheck/RewardCheck.h"

int main(int argc, char** argv) {
    std::string error;
    const auto options = levelcheck::ParseArguments(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "levelcheck: " << error << "\nusage: levelcheck [--level N] [--shots DIR] [--size WxH] [--dpi N | --screen WxH[@DPI|@window]...] "
                     "[--results DIR] | levelcheck --lint | levelcheck --reward | levelcheck --layout\n";
        return 2;
    }
    if (options->lint) {
        levelcheck::LintOptions lint;
        lint.sourceRoot = TRICKSET_SOURCE_DIR;
        lint.manifest = lint.sourceRoot / "levels" / "manifest.txt";
        return levelcheck::Lint(lint, std::cout) == 0 ? 0 : 1;
    }
    levelcheck::Options play = *options;
    play.manifest = std::filesystem::path(TRICKSET_SOURCE_DIR) / "levels" / "manifest.txt";
    if (play.reward) return levelcheck::RunRewards(play, std::cout);
    if (play.layout) {
        play.openLayoutFaults = std::filesystem::path(TRICKSET_SOURCE_DIR) / "tools" / "levelcheck" / "OpenLayoutFaults.txt";
        return levelcheck::CheckLayout(play, std::cout);
    }
    return levelcheck::Run(play, std::cout);
}
