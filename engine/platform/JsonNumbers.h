#pragma once
#include <string>

namespace engine {

/// Replaces each number in JSON text that no double can hold (1e400, a 400-digit integer) with
/// `null`, leaving strings and every other byte alone. The JSON parser stops at such a number and
/// throws the whole file away; after this the rest of the file reads and its reader reports the
/// one field (a null where a number belongs). Returns how many numbers were replaced.
int NullOverflowingNumbers(std::string& text);

}  // namespace engine
