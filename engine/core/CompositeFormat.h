#pragma once
// Numbered holes in authored text ("{0}/{1}"), filled by hand: the text is data, so it is never
// handed to a printf- or fmt-style formatter, where a stray brace or specifier would misbehave.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// `format` with each hole "{N}" replaced by args[N] and "{{" / "}}" read as single braces.
/// Nothing when the format is malformed: an unmatched brace, a hole that is not a plain index
/// (alignment and format parts are not taken), or an index past the arguments.
std::optional<std::string> FormatComposite(std::string_view format, std::span<const std::string> args);

}  // namespace engine
