#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/config/GameConfigurationManager.h"

/// Reading remote-configuration text, which is untrusted: ordinary decimal notation whatever the
/// locale, surrounding blanks ignored, a leading "+" allowed, no overflow (a number out of range
/// does not parse), no exceptions. Every reader answers nothing for text that does not parse;
/// the JSON readers also give the parser's reason.
namespace remote_values {

/// Longest value text any reader looks at (characters).
constexpr size_t kMaxTextLength = 8 * 1024;
/// Most records or elements a JSON list may hold.
constexpr size_t kMaxListLength = 1000;

std::optional<int> ParseInt(std::string_view text);
/// Finite values only.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

/// A JSON array of level-based delay records; null reads as an empty list. A record that is
/// null is kept as absent (nullopt) so the policy drops it; a missing field keeps its default.
std::optional<std::vector<std::optional<LevelBasedAdDelay>>> ParseLevelDelays(std::string_view text, std::string& error);
/// A JSON array of integers; null reads as an empty list.
std::optional<std::vector<int>> ParseIntArray(std::string_view text, std::string& error);

/// "0.###": at most three decimals, no trailing zeros, a full stop ("20", "2.5", "0.125").
std::string FormatDelay(float seconds);

}  // namespace remote_values
