#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/data/DataText.h"

namespace engine {

/// Names of an enumeration's members, declared once so data can name values ("OutBounce").
struct EnumTable {
    /// Readable type name for messages.
    std::string typeName;
    /// The full name in the data layer's spelling ("Velmora.Trickset.NailPaint.SFX").
    std::string qualifiedName;
    /// Member names and their values, in declaration order.
    std::vector<std::pair<std::string, long long>> entries;

    /// The value of a name, or false when no member has it.
    bool ValueOf(std::string_view name, long long& value) const;
    /// The name of a value, or null when no member has it.
    const std::string* NameOf(long long value) const;
};

namespace detail {
void SetEnumTable(std::type_index type, EnumTable table);
/// The table registered for an enumeration, or null.
const EnumTable* FindEnumTable(std::type_index type);
/// The table of the enumeration with that full name, or null.
const EnumTable* FindEnumTableNamed(std::string_view qualifiedName);
}  // namespace detail

/// Declares the member names of an enumeration:
///   engine::RegisterEnum<Ease>({{"Linear", Ease::Linear}, {"OutQuad", Ease::OutQuad}});
/// Registering again replaces the table.
template <typename E>
void RegisterEnum(std::initializer_list<std::pair<const char*, E>> members) {
    static_assert(std::is_enum_v<E>, "RegisterEnum needs an enumeration type");
    EnumTable table;
    table.qualifiedName = detail::DemangledName(typeid(E));
    table.typeName = detail::ShortTypeName(table.qualifiedName);
    for (const auto& [name, value] : members) table.entries.emplace_back(name, static_cast<long long>(value));
    detail::SetEnumTable(typeid(E), std::move(table));
}

}  // namespace engine
