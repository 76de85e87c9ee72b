/*
 * Keeps the registered solutions in one list, built on first use so that files can register during
 * static initialisation in any order, and finds them by name.
 */
#include "tests/levels/LevelSolutions.h"

namespace levels {

namespace {

std::vector<Solution>& Registry() {
    static std::vector<Solution> solutions;
    return solutions;
}

}  // namespace

bool Add(Solution solution) {
    Registry().push_back(std::move(solution));
    return true;
}

// The first of two equal names wins. A later Add may move the list's storage, so don't keep the
// pointer across one.
const Solution* Find(const std::string& levelName) {
    for (const Solution& s : Registry())
        if (s.levelName == levelName) return &s;
    return nullptr;
}

const std::vector<Solution>& All() { return Registry(); }

}  // namespace levels
