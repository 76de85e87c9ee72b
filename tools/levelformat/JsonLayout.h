#pragma once
#include <string>

#include "engine/data/Json.h"

namespace levelformat {

/// Column limit of level files (characters, the indentation included).
inline constexpr int kWidth = 120;

/// JSON text where each object or list stands on one line when it fits in `width` columns (its
/// indentation, key and trailing comma included), else has one member per line, indented by two.
/// Ends with a newline.
std::string Layout(const engine::Json& value, int width = kWidth);

}  // namespace levelformat
