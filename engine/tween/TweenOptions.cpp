/*
 * Turns option names from scene data into tween enumerators by an exact, case-sensitive scan of
 * small constant tables. An unknown name gives an empty optional, so the caller chooses the
 * fallback: "Yoyo" is found, "yoyo" is not.
 */
#include "engine/tween/TweenOptions.h"

#include <array>
#include <utility>

namespace engine {
namespace {
template <typename E, size_t N>
std::optional<E> Lookup(const std::array<std::pair<std::string_view, E>, N>& table, std::string_view name) {
    for (const auto& [text, value] : table)
        if (text == name) return value;
    return std::nullopt;
}
}  // namespace

std::optional<LoopType> ParseLoopType(std::string_view name) {
    // The array size must equal the number of entries: a larger one would add a pair with an empty
    // name, which an empty input would then match.
    static constexpr std::array<std::pair<std::string_view, LoopType>, 3> table{{
        {"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}, {"Incremental", LoopType::Incremental}}};
    return Lookup(table, name);
}

std::optional<RotateMode> ParseRotateMode(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, RotateMode>, 3> table{{
        {"Shortest", RotateMode::Shortest}, {"FullDifference", RotateMode::FullDifference},
        {"Relative", RotateMode::Relative}}};
    return Lookup(table, name);
}

std::optional<PathType> ParsePathType(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, PathType>, 2> table{{
        {"Linear", PathType::Linear}, {"CatmullRom", PathType::CatmullRom}}};
    return Lookup(table, name);
}

}  // namespace engine
