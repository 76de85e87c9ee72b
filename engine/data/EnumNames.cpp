/*
 * Keeps one table of member names per enumeration type and looks names and values up by linear
 * search, in declaration order within a table.
 */
#include "engine/data/EnumNames.h"

#include <memory>
#include <unordered_map>

namespace engine {

bool EnumTable::ValueOf(std::string_view name, long long& value) const {
    for (const auto& [n, v] : entries)
        if (n == name) {
            value = v;
            return true;
        }
    return false;
}

// When two members share a value, the one declared first gives the name: with A = 0 and B = 0,
// value 0 reads as "A".
const std::string* EnumTable::NameOf(long long value) const {
    for (const auto& [n, v] : entries)
        if (v == value) return &n;
    return nullptr;
}

namespace detail {
namespace {
// Registry of enumeration name tables; replaced tables keep their slot.
std::unordered_map<std::type_index, std::unique_ptr<EnumTable>>& Tables() {
    static std::unordered_map<std::type_index, std::unique_ptr<EnumTable>> tables;
    return tables;
}
}  // namespace

void SetEnumTable(std::type_index type, EnumTable table) {
    auto& slot = Tables()[type];
    // Assigning into the existing table keeps its address, so pointers from FindEnumTable stay
    // valid after a replacement.
    if (slot) *slot = std::move(table);
    else slot = std::make_unique<EnumTable>(std::move(table));
}

const EnumTable* FindEnumTable(std::type_index type) {
    auto& t = Tables();
    auto it = t.find(type);
    return it == t.end() ? nullptr : it->second.get();
}

const EnumTable* FindEnumTableNamed(std::string_view qualifiedName) {
    for (const auto& [type, table] : Tables())
        if (table && table->qualifiedName == qualifiedName) return table.get();
    return nullptr;
}
}  // namespace detail

}  // namespace engine
