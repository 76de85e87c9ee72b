#pragma once
// Every level's solution (and its wrong moves), written once and used by the level tests and the
// level checker. A solution file registers itself: the solutions are an object library, so every
// registration is linked in.
#include <functional>
#include <string>
#include <vector>

namespace harness { class Harness; }

namespace levels {

/// How to play one level through input alone.
struct Solution {
    /// The level's name as in its namespace ("SpiderShoes").
    std::string levelName;
    /// Plays the level to its goal with gestures; returns false when a step could not be done
    /// (an object missing, a gesture refused). Completion itself is judged by the caller. Only
    /// the plain harness is used, so the same solution plays headless and in the game's window.
    std::function<bool(harness::Harness&)> solve;
};

/// Adds a solution; returns true so a file can register with `static const bool r = Add({...});`.
bool Add(Solution solution);
/// The solution of a level name, or null.
const Solution* Find(const std::string& levelName);
/// Every registered solution.
const std::vector<Solution>& All();

}  // namespace levels
