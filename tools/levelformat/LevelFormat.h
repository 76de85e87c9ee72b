#pragma once
// The canonical form of a level object file: what it reads as, with nothing the reader would
// supply itself. Fields equal to a fresh component's, identity poses, empty lists, `"active": true`
// and the default tag and layer are left out, a reference's "component" goes where the field's own
// type picks that component anyway, keys stand in one order, and objects sit on one line when they
// fit the width.
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Json.h"
#include "tools/levelformat/JsonLayout.h"

namespace levelformat {

/// The canonical text of a prefab file, or nothing (after one logged error naming `file`) when the
/// text does not parse, reads with errors, or its compact form would read as something else.
/// Needs a running engine with the game's types registered and the project settings read.
std::optional<std::string> FormatLevel(std::string_view text, std::string_view file, int width = kWidth);

/// What a prefab reads as, written back by ObjectWriter; nothing when it reads with errors (they
/// are logged as usual).
std::optional<engine::Json> ReadBack(const engine::Json& prefab, std::string_view file);

}  // namespace levelformat
