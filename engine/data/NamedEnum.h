#pragma once
// An enumeration declared with its member names for data, in one place:
//   TRICKSET_ENUM(SFX, shoeDrop, needleCushion)
// engine::RegisterTypes (engine/data/TypeList.h) reads the names back.
#include <string_view>

/// Declares `enum class Name { members... }` together with its member names. Members may carry
/// values ("None = 0"); the others count on from the one before, as in C++.
#define TRICKSET_ENUM(Name, ...)       \
    enum class Name { __VA_ARGS__ };   \
    [[maybe_unused]] inline constexpr std::string_view TricksetEnumMembers(Name) { return #__VA_ARGS__; }
