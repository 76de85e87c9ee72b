#pragma once
// Enumeration values from their member names at run time (a type read from a sprite's name).
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/data/EnumNames.h"

namespace engine {

/// Sets `out` to the member named `name` (exact spelling) and returns true; false, leaving `out`
/// as it was, when the enumeration has no such member or no registered names.
template <typename E>
bool TryParseEnum(std::string_view name, E& out) {
    const EnumTable* table = detail::FindEnumTable(typeid(E));
    long long value = 0;
    if (!table || !table->ValueOf(name, value)) return false;
    out = static_cast<E>(value);
    return true;
}

/// The member name of a value, or its number when it has no name.
template <typename E>
std::string EnumName(E value) {
    const EnumTable* table = detail::FindEnumTable(typeid(E));
    const std::string* name = table ? table->NameOf(static_cast<long long>(value)) : nullptr;
    return name ? *name : std::to_string(static_cast<long long>(value));
}

}  // namespace engine
