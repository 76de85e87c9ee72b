#include "tools/harness/LevelSolutions.h"

#include <deque>

#include "engine/core/Log.h"

namespace levels {

namespace {

// A deque, so a pointer handed out by Find stays valid when a later Add grows the list.
std::deque<Solution>& Added() {
    static std::deque<Solution> solutions;
    return solutions;
}

template <typename List>
const Solution* Named(const List& list, const std::string& name) {
    for (const Solution& s : list)
        if (s.levelName == name) return &s;
    return nullptr;
}

}  // namespace

const Solution* FindGoalCheck(const std::string& levelName) { return Named(GoalChecks(), levelName); }

bool Expect(bool condition, const std::string& what) {
    if (!condition) engine::LogError("goal: {}", what);
    return condition;
}

void Add(Solution solution) { Added().push_back(std::move(solution)); }

const Solution* Find(const std::string& levelName, const std::string& family) {
    if (const Solution* s = Named(Added(), levelName)) return s;
    if (const Solution* s = Named(OwnSolutions(), levelName)) return s;
    return family.empty() ? nullptr : Named(FamilySolvers(), family);
}

}  // namespace levels
