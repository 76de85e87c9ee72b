#pragma once
#include <string>

namespace engine {

/// What RepairInvalidUtf8 changed.
struct Utf8Repairs {
    int values = 0;  // strings in value position replaced by null
    int keys = 0;    // object keys with U+FFFD in place of their bad bytes
};

/// Mends JSON text whose strings hold bytes that are not UTF-8, which the JSON parser would
/// refuse for the whole file: a string value with such bytes becomes `null` (its reader then
/// reports that one value), an object key keeps its good bytes with U+FFFD for each bad one.
/// Everything else is left alone.
Utf8Repairs RepairInvalidUtf8(std::string& text);

}  // namespace engine
