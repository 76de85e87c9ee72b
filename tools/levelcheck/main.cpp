// levelcheck [--level N] [--shots DIR] [--size WxH] [--dpi N]: plays the catalogued levels through their solutions and
// prints one JSON line per level, then "N passed, M failed"; exits non-zero when any level fails.
#include <iostream>
#include <string>
#include <vector>

#include "tools/levelcheck/LevelCheck.h"

int main(int argc, char** argv) {
    std::string error;
    const auto options = levelcheck::ParseArguments(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "levelcheck: " << error << "\nusage: levelcheck [--level N] [--shots DIR] [--size WxH] [--dpi N]\n";
        return 2;
    }
    return levelcheck::Run(*options, std::cout);
}
