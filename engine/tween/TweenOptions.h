#pragma once
// Small option enumerations of tweens and paths, with parsing by name for scene data.
#include <optional>
#include <string_view>

namespace engine {

/// How a tween with several loops plays each loop after the first.
enum class LoopType {
    Restart,      ///< every loop plays from the start value to the end value
    Yoyo,         ///< loops alternate direction: start → end, end → start, …
    Incremental,  ///< every loop adds the difference again (0 → 1, 1 → 2, …)
};

/// How a rotation tween given in Euler angles turns.
enum class RotateMode {
    Shortest,        ///< the shortest way to the end rotation (never more than 180° per axis)
    FullDifference,  ///< the whole difference from the current angles, even beyond 360°
    Relative,        ///< adds the given angles to the current ones
};

/// How a path joins its points.
enum class PathType {
    Linear,      ///< straight segments
    CatmullRom,  ///< a smooth curve through every point
};

/// The value of that exact name ("Yoyo"), or nothing; likewise for the two below.
std::optional<LoopType> ParseLoopType(std::string_view name);
std::optional<RotateMode> ParseRotateMode(std::string_view name);
std::optional<PathType> ParsePathType(std::string_view name);

}  // namespace engine
