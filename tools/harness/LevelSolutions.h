#pragma once
// How each catalogued level is played through input alone, keyed by its manifest name. A level's
// own solution lives in its folder (levels/<family>/<Level>/Solution.cpp defines
// `bool levels::solutions::<Level>(harness::Harness&)`); a family's solver in its templates folder
// (<Family>Solver.cpp defines `bool levels::families::<Family>(harness::Harness&)`) plays every
// level of that manifest family that has none of its own. The build generates the tables from
// the manifest and those files: no static registration, no shared list to edit. A level's
// Goal.cpp (`bool levels::goals::<Level>(harness::Harness&)`) says what its completed state shows
// beyond what its family's solver already checks.
#include <functional>
#include <string>
#include <vector>

namespace harness { class Harness; }

namespace levels {

/// How to play one level through input alone.
struct Solution {
    /// The manifest name ("SpiderShoes"), or for a family solver the family ("slotdrag").
    std::string levelName;
    /// Plays the level to its goal with gestures; returns false when a step could not be done
    /// (an object missing, a gesture refused, a family's goal state not reached). Completion
    /// itself is judged by the caller. Only the plain harness is used, so the same solution plays
    /// headless and in the game's window.
    std::function<bool(harness::Harness&)> solve;
};

/// The levels' own solutions, one per level folder holding a Solution.cpp (generated).
const std::vector<Solution>& OwnSolutions();
/// The family solvers, keyed by the lower-case family name of the manifest (generated).
const std::vector<Solution>& FamilySolvers();

/// The levels' goal checks, one per level folder holding a Goal.cpp (generated): run by the level
/// checker once the level has completed, each logs one error per thing its completed state lacks
/// and returns false when anything does.
const std::vector<Solution>& GoalChecks();
/// The goal check of a manifest level, or null.
const Solution* FindGoalCheck(const std::string& levelName);
/// For goal checks: logs "goal: <what>" as an error when `condition` is false; returns it.
bool Expect(bool condition, const std::string& what);

/// Adds a solution at run time (a test's own level); looked up before the generated ones.
void Add(Solution solution);
/// The solution of a manifest level: one added, then its own, then its family's; null when none.
const Solution* Find(const std::string& levelName, const std::string& family = {});

}  // namespace levels
