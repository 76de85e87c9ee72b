#pragma once
// Colours written as HTML colour strings in level data and code: "#rgb", "#rgba", "#rrggbb" or
// "#rrggbbaa" (hex digits in either case; alpha 1 when not given).
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

/// Parses an HTML colour string into `out` (components 0..1); false, leaving `out` unchanged,
/// when the text is not one of the four hex forms.
bool TryParseHtmlString(std::string_view text, Color& out);

}  // namespace engine
